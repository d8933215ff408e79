# Episode 12: Doyun's dated negatives prove Hemline came first; the darkroom.
bgm st_night
bg bg61_2
title: 12화 — 필름은 거짓말을 안 해 // Episode 12 — Film Doesn't Lie
-: 도윤의 스튜디오, 밤. 하람과 함께 문을 두드렸다. // Doyun's studio, at night. She knocks on the door with Haram.
L 4_5
R <1_1
D1: 태오한테 들었습니다. 필름이 필요하다고. // Theo told me. You need film.
N4: 태오 씨가 도윤 씨한테 연락을 했어요? 둘이 사이 안 좋은 것 같던데. // Theo called you? I thought you two didn't get along.
D8: 대학 동기입니다. 사이가 안 좋은 건 맞습니다. // We were at university together. And no, we don't get along.
H4: 네?! // What?!
D2: 그래도 저 녀석이 "부탁한다"는 말을 한 건 처음이라서. // But it's the first time that guy ever said "please" to me.
fx 6#item_usb
D1: 옥상 첫 촬영부터 봄 컬렉션까지. 전부 필름으로도 찍어 뒀습니다. 필름 가장자리에 날짜가 찍혀 있어요. // From the first rooftop shoot to the spring collection. I shot everything on film as well. The date is printed on the edge of every frame.
H4: 날짜가... 라인앤코가 옷을 올린 날보다 두 달이나 빨라요! // The dates... they're two months before Line & Co. posted their dress!
N3: 도윤 씨, 이걸 왜 필름으로도 찍었어요? // Doyun, why did you shoot on film too?
D8: 디지털은 지울 수 있지만, 필름은 남으니까요. 좋은 건 남겨 두는 편입니다. // Digital can be deleted. Film stays. I like to keep the good things.
N7b~: 좋은 거... 우리 옷 얘기지? 그렇지? // The good things... he means our clothes. Right?
D1: 한 장 더 뽑아야 합니다. 암실로 오세요. // I need to print one more. Come to the darkroom.
H2: 저는 여기서 날짜 정리하고 있을게요! 두 분 다녀오세요! // I'll stay here and sort the dates! You two go ahead!
N4: 하람 씨? // Haram?
H3: 어서요! // Go on!
clear
bg bg62_2
fx 16#0
sfx heartbeat
-: 붉은 안전등만 켜진 좁은 암실. 약품 냄새와 물소리. // A narrow darkroom lit only by a red safelight. The smell of chemicals, the sound of water.
C 1_8
D8: 인화지를 여기 넣고... 30초. 숨 쉬어도 됩니다. // Put the paper in here... thirty seconds. You can breathe, you know.
N7b: 수, 숨 쉬고 있어요. // I, I am breathing.
-: 하얀 인화지 위로 천천히 상이 떠오른다. 바람 쪽을 보고 웃는 그녀의 얼굴이다. // Slowly an image rises on the white paper. Her face, laughing into the wind.
N4: 이거... 저잖아요. 표지로 안 쓴 사진. // That's... me. The shot we didn't use for the cover.
D7b: 표지로는 안 썼습니다. 제가 가지려고. // We didn't use it for the cover. I wanted to keep it.
gate 1#20 no_confess
D5: 처음 카페에서 당신 사진을 봤을 때. 빛이 다 틀렸는데, 옷이 웃고 있었어요. // When I first saw your photo at the cafe, the light was all wrong, but the clothes were smiling.
D1: 그런 사진은 오랜만이었습니다. 저는 한동안 아무것도 웃게 하지 못했거든요. // I hadn't seen that in a long time. For a while, I couldn't make anything smile.
N5: 도윤 씨... // Doyun...
voice vo_d_02
D2: 당신 덕분에 다시 찍고 싶어졌습니다. 그게 고맙다는 말을, 계속 못 했네요. // Because of you, I wanted to shoot again. I never managed to say thank you for that.
= no_confess
? "그 사진, 저 주면 안 돼요?" // "Could I have that photo?" -> ask_photo
? "도윤 씨가 가지고 있어요" // "You keep it, Doyun." -> keep_photo
= ask_photo
N7b: 그 사진... 저 주면 안 돼요? // That photo... could I have it?
D8: 안 됩니다. 한 장뿐이라서. // No. There's only one.
D7b: ...대신 다음 사진은 드리죠. 둘이 같이 나온 걸로. // ...I'll give you the next one instead. One with both of us in it.
goto after_photo
= keep_photo
N2: 도윤 씨가 가지고 있어요. 좋은 건 남겨 두는 편이라면서요. // You keep it. You said you like to keep the good things.
D4: ...네. 잘 남겨 두겠습니다. // ...Yes. I'll keep it safe.
= after_photo
sfx knock
H7: (문 너머로) 저, 저기! 날짜 정리 끝났어요! 들어가도 돼요?! // (through the door) U-um! I'm done with the dates! Can I come in?!
fx 7#0
N4!: 아, 안 돼요! 빛 들어가요! // N-no! You'll let the light in!
D3: 하하. // Ha ha.
clear
bg bg61_2
L 4_2
R 1_1
chat open
fx 9#talk_proof
N: - // -
N: 태오 씨, 날짜 찍힌 필름 사진이에요. 두 달 빨라요 // Theo, here are the dated film photos. Two months earlier
T: 완벽합니다. 내일 아침 변호사에게 넘기죠 // Perfect. I'll hand them to the lawyers in the morning
T: 서도윤에게 고맙다고 전해 주세요. 제가 했다고 하지 말고 // Tell Doyun Seo thank you. Don't say it came from me
chat close
N3: 도윤 씨, 태오 씨가 고맙대요. 자기가 했다고 하지 말래요. // Doyun, Theo says thank you. He said not to tell you it was from him.
D2: ...그 녀석답군요. // ...Typical of him.
H3: 이걸로 이길 수 있어요. 필름은 거짓말을 안 하니까! // We can win with this. Film doesn't lie!

# Episode 8: the spring collection; the team chat; a video call with Doyun.
bgm st_daily
bg bg10_2
title: 8화 — 첫 번째 컬렉션 // Episode 8 — The First Collection
-: 석 달 뒤 봄. 작업실 벽 한 면이 하람의 패턴지로 덮였다. // Spring, three months later. One whole wall of the studio is covered in Haram's patterns.
L 4_8
H8: 원피스 셋, 블라우스 둘, 스커트 둘. 봄 컬렉션은 일곱 벌이에요. // Three dresses, two blouses, two skirts. Seven pieces for the spring collection.
N3: 일곱 벌! 우리 첫 컬렉션! 이름은 뭐로 하지? // Seven pieces! Our first collection! What shall we call it?
H7: 그건... 사장님이 정해 주세요. 저는 이름 짓는 거 못해요. 다 "원피스 1", "원피스 2"예요. // That's... for you to decide, Boss. I'm hopeless with names. Everything's "Dress 1," "Dress 2."
? "언덕 위의 봄" // "Spring on the Hill" -> hill
? "빨래가 마르는 날" // "Laundry Day" -> laundry
= hill
N2: "언덕 위의 봄". 우리 골목이 언덕이니까. // "Spring on the Hill." Because our street climbs a hill.
H2: 예뻐요. 언덕을 올라오는 사람한테 보여 주는 옷 같아요. // It's lovely. Like clothes you'd show someone walking up the hill.
goto named
= laundry
N3: "빨래가 마르는 날"! 도윤 씨가 옥상 빨래가 이 동네 색이라고 했잖아요. // "Laundry Day"! Doyun said the rooftop laundry was the colour of this neighbourhood.
H3: 하하, 좋아요. 햇빛 냄새 나는 이름이에요. // Ha ha, I like it. It's a name that smells of sunshine.
= named
L -
sfx notify
chat open
I: [헴라인 팀방] 여러분 저 방금 라테에 사장님 간판 그렸어요 // [Team Hemline] Everyone, I just drew the Boss's sign in a latte
fx 9#talk_latte
I: - // -
H: 귀여워요! 간판 글씨체까지 똑같아요 // So cute! Even the lettering matches
N: 이안 씨 일하세요 // Ian, get back to work
I: 이게 일이에요 홍보부장이니까 // This IS work. I'm head of promotion
N: 그런 직함 준 적 없는데요? // I never gave you that title?
fx 9#talk_sketch
H: 마지막 원피스 스케치예요. 소매를 풍선처럼 하면 어떨까요 // The last dress sketch. What if the sleeves were a bit like balloons?
D: 풍선 소매는 역광에서 예쁩니다 // Balloon sleeves look good against backlight
I: 도윤 씨 채팅방에 있었어요?! 한 번도 말 안 하길래 // Doyun, you're in this chat?! You've never said a word
D: 읽고는 있었습니다 // I've been reading
D: 촬영 장소 얘기는 전화로 하죠 // Let's talk location on a call
chat close
N4: 전화요? 지금? // A call? Now?
sfx phone_vibe
video 1_1 open
-: 도윤에게서 영상통화가 걸려 왔다. // Doyun is video calling.
D1: 들립니까. // Can you hear me?
N2: 네! 잘 보여요. 도윤 씨 뒤에... 그거 암실이에요? // Yes! I can see you. Behind you... is that a darkroom?
D8: 필름 현상 중입니다. 중요한 건 그게 아니고요. // Developing film. That's not the point.
D1: 봄 컬렉션 촬영은 공원에서 하죠. 아침 일곱 시, 안개가 걷힐 때. // Let's shoot the spring collection in the park. Seven in the morning, as the mist lifts.
N4: 일곱 시요?! 모델들이 일어날까요... // Seven?! Will the models even be awake...
D2: 이번엔 두 명 섭외했겠죠. 한 명은 취소하니까. // You booked two this time, I assume. One always cancels.
N3: 기억하고 있었어요? // You remembered?
gate 1#20 no_darkroom
D7b: ...그리고, 그 컬렉션 첫 장은 제가 고르고 싶습니다. // ...And I'd like to choose the first page of the lookbook myself.
D8: 당신 옷을 제일 처음 본 사람으로서. // As the first person who ever really looked at your clothes.
N7b: ...네. 도윤 씨가 골라 줘요. // ...Okay. You choose it, Doyun.
= no_darkroom
D1: 그럼 일곱 시에. 늦지 마세요. // Seven o'clock, then. Don't be late.
video close
R <4_2
H4: 사장님, 얼굴이 빨개요. 혹시 열나요? // Boss, your face is all red. Do you have a fever?
N7b: 아, 아니에요! 작업실이 더워서 그래요! // N-no! It's just hot in here!
H8: 창문 열려 있는데요...? // But the window's open...?
N6: 하람 씨, 패턴! 패턴 봐요, 패턴! // Haram, the patterns! Look at the patterns!
H2: 네, 네. 사장님 얼굴은 안 볼게요. // Okay, okay. I won't look at your face, Boss.
fx 11#sparkle
N2: 자! 하람 씨, 일곱 벌 완성하러 가요! // Right! Haram, let's go finish those seven pieces!

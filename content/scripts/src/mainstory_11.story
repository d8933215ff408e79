# Episode 11: pride against pride at Theo's office at night; he tries to apologise.
bgm st_night
bg bg51_13
title: 11화 — 자존심의 값 // Episode 11 — The Price of Pride
-: 밤 열한 시, 강 텍스타일 32층. 불이 켜진 방은 하나뿐이다. // Eleven at night, 32nd floor of Kang Textiles. Only one room still has its lights on.
C 3_8
T8: 그 공장, 확인했습니다. 라인앤코 주문서에 언덕 원피스 패턴이 그대로 있어요. // I've checked that factory. Line & Co.'s order sheet has the Hill Dress pattern on it, unchanged.
N4: 그걸 어떻게 구했어요? // How did you get hold of that?
T1: 물어보지 않는 게 좋습니다. 합법이긴 합니다. 아슬아슬하게. // Better not to ask. It's legal. Just about.
T2: 저희 변호사를 붙여 드리죠. 석 달이면 라인앤코는 문을 닫습니다. // I'll lend you our lawyers. In three months Line & Co. will be shut down.
N8: ...고마워요. 그런데 변호사비는요? // ...Thank you. But what about the legal fees?
T1: 필요 없습니다. // Not necessary.
N6: 그럼 안 돼요. 저는 태오 씨한테 빚지고 싶지 않아요. // Then no. I don't want to owe you.
T6: 빚이 아니라 호의입니다. // It isn't a debt. It's a favour.
N6: 호의는 갚을 수가 없잖아요! 그게 더 무서워요. // You can't pay back a favour! That's even scarier.
T6: 왜 그렇게까지 고집을 부립니까? // Why are you being this stubborn?
N8: 처음 만났을 때 태오 씨가 그랬잖아요. 헴라인 이름을 바꾸면 다 주겠다고. // When we first met, you said you'd give me everything if I changed Hemline's name.
N5: 또 그런 조건이 붙을까 봐. 헴라인이 태오 씨 것이 될까 봐. // I'm scared there's another condition like that. That Hemline will end up yours.
T5: ... // ...
fx 15#0
C -3_5
-: 태오가 창밖을 본다. 저 아래, 그녀의 골목이 작은 불빛 한 줄로 보인다. // Theo looks out of the window. Far below, her street is a single thin line of lights.
T5: 그날 일은... // About that day...
T5: 그 계약서는... 제가... // That contract... I...
T6: ...젠장. 이런 말은 해 본 적이 없어서. // ...Damn it. I've never said this kind of thing before.
N4~: 설마 지금... 사과하려는 거야? // Wait... is he trying to apologise?
? 끝까지 기다려 준다 // Wait for him to finish -> wait
? "사과 받을게요" 하고 먼저 웃어 준다 // Smile first: "Apology accepted" -> accept
= wait
N1: ... // ...
T7b: ...미안했습니다. 당신 할머니의 말을, 감상이라고 해서. // ...I'm sorry. For calling your grandmother's words "sentiment."
N2: 들었어요. 한 글자도 안 빼고. // Heard it. Every single word.
goto apology
= accept
N2: 사과 받을게요. 아직 다 안 했지만. // Apology accepted. Even though you haven't finished it.
T4: 아직 아무 말도 안 했는데. // I haven't even said anything yet.
N3: 얼굴에 다 쓰여 있어요. 이안 씨한테 배웠어요. // It's written all over your face. Ian taught me that one.
T7b: ...한이안. 그 사람 정말 성가시군요. // ...Ian. That man is truly a nuisance.
= apology
clear
bg illust_3_1
fx 10#illust_3_1
-: 넥타이를 느슨하게 푼 태오가 창가에 기대 웃는다. 사무실의 차가운 불빛이 조금 따뜻해 보인다. // Tie loosened, Theo leans against the window and smiles. The cold office light looks a little warmer.
bg bg51_2
C 3_2
T1: 조건을 다시 말하죠. 변호사비는 헴라인 가을 컬렉션의 첫 벌로 받겠습니다. // Let me restate my terms. I'll take the legal fees as the first piece of Hemline's autumn collection.
N4: 그게 조건이에요? // That's your condition?
T2: 제 치수로. 바이어스 재단으로. 유하람한테 그렇게 전하세요. // In my size. Bias cut. Tell Haram Yoo that.
N3: ...좋아요. 계약 성립! // ...Deal. Contract agreed!
gate 3#20 no_elevator
sfx footsteps
T8: 데려다주죠. 이 시간엔 택시가 안 잡힙니다. // I'll drive you home. You won't get a taxi at this hour.
N4: 태오 씨가요? 직접요? // You? Yourself?
T7b: 운전 정도는 합니다. 잘하는 편이고요. // I can drive. Quite well, in fact.
voice vo_t_01
T1: 그리고... 헴라인이라는 이름, 이제는 좋아합니다. 처음부터 좋았는지도 모르고. // And... I like the name Hemline now. Maybe I liked it from the start.
= no_elevator
C -
sfx phone_vibe
N3~: 하람 씨한테 문자 보내야지. "태오 씨 치수 재러 가야 해요. 바이어스로." // I'd better text Haram. "We need to measure Theo. Bias cut."
N2~: 자존심 센 사람의 사과는 생각보다 따뜻했다. // An apology from a proud man turned out warmer than I expected.
N8~: 이제 남은 건, 우리가 먼저였다는 증거. // All that's left is the proof that we were first.

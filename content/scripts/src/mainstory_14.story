# Episode 14: packing and delivering until dawn; who she rides with.
bgm st_night
bg bg11_2
title: 14화 — 밤샘 포장 // Episode 14 — Packing Till Dawn
-: 새벽 두 시, 작업실. 이백 개의 상자가 바닥을 점령했다. // Two in the morning, the studio. Two hundred boxes have taken over the floor.
L 2_1
C 4_8
R 1_8
D8: 송장 사진 180번. 이상 없습니다. // Label photo number 180. All good.
I5: 테이프가... 테이프가 손에 붙어서 안 떨어져요... // The tape... the tape is stuck to my hand and won't come off...
H1: 이안 씨, 그건 포장이 아니라 이안 씨를 포장하는 거예요. // Ian, you're not packing the parcel. You're packing yourself.
N3: 하하! 손님들한테 편지도 한 장씩 넣어요. "늦어서 미안해요"라고. // Ha ha! Let's put a note in each one too. "Sorry we're late."
sfx paper
-: 손으로 쓴 쪽지가 상자마다 한 장씩 들어간다. 글씨가 조금씩 삐뚤어져 간다. // A handwritten note goes into every box. The handwriting slowly gets wobblier.
gate 4#20 no_skirt
H8: 사장님. 저 그 스커트 산 거, 제 인생에서 제일 잘한 쇼핑이에요. // Boss. Buying that skirt was the best shopping I've ever done.
N2: 밑단 보려고 산 거잖아요. // You bought it to look at the hem.
H7b: 밑단 보러 갔다가... 사장님을 만났으니까요. // I went to see a hem... and I met you.
= no_skirt
R 3_5
sfx knock
T5: ...이것밖에 못 구했습니다. // ...This is all I could find.
N4: 태오 씨? 이건... 김밥이잖아요? 서른 줄? // Theo? Are these... gimbap rolls? Thirty of them?
T7b: 편의점에 있는 걸 다 샀습니다. 밤새 일하는 사람들은 이런 걸 먹는다고 들어서. // I bought out the convenience store. I heard people who work through the night eat this kind of thing.
I3: 재벌 2세가 김밥 서른 줄! 역사적인 날이다! // The heir of an empire with thirty gimbap rolls! A historic day!
T6: 한이안, 먹지 마십시오. // Ian, you don't get any.
fx 13#0
bg bg12_2
-: 새벽 다섯 시. 창밖이 푸르스름해진다. // Five in the morning. The sky outside turns pale blue.
clear
bg illust_4_1
fx 10#illust_4_1
-: 원단 더미 위에서 하람이 안경을 쓴 채 잠들어 있다. 손에는 아직 바늘을 쥐고서. // Haram has fallen asleep on a pile of fabric, glasses still on, needle still in her hand.
N7b~: 하람 씨... 고마워요. 조금만 자요. // Haram... thank you. Sleep a little.
bg bg30_2
bgm st_daily
sfx van_engine
fx 5#minicut_van
L 2_2
C 3_1
R 1_1
I2: 자, 상자는 다 실었어요. 조수석은 하나! 누가 사장님이랑 타요? // Right, all the boxes are loaded. One passenger seat! Who's riding with the Boss?
D8: 사진은 차 안에서 찍을 수 있습니다. // I can take photos from inside the van.
T1: 내 차도 있습니다. 상자가 안 들어가지만. // I have a car too. The boxes don't fit in it, though.
N1~: 다들 나를 보고 있어. 조수석... 누구랑 갈까? // They're all looking at me. The passenger seat... who do I go with?
? 이안의 밴에 탄다 // Ride in Ian's van -> ride_i
? 도윤과 함께 걸어서 골목을 돈다 // Walk the street with Doyun -> ride_d
? 태오의 차로 먼 주소를 맡는다 // Take the far addresses in Theo's car -> ride_t
? 남아서 하람과 남은 상자를 싼다 // Stay and pack the rest with Haram -> ride_h
= ride_i
L ^2_3
I3: 역시! 안전벨트 매요, 사장님. 이 차는 안전벨트가 제일 튼튼해요. 나머지는 장담 못 하고. // Yes! Buckle up, Boss. The seatbelts are the sturdiest part of this van. I can't promise anything else.
-: 덜컹거리는 밴 안에서 이안은 새벽 내내 노래를 흥얼거렸다. 엉망인 가사로. // All through the dawn, Ian hums in the rattling van. With all the words wrong.
goto delivered
= ride_d
R ^1_2
D2: 걷는 쪽이 좋습니다. 새벽 골목은 빛이 좋으니까. // Walking is better. The street has good light at dawn.
-: 둘은 상자를 나눠 들고 언덕을 올랐다. 도윤은 대문 앞마다 한 장씩 셔터를 눌렀다. // They split the boxes and climb the hill. At every front door, Doyun presses the shutter once.
goto delivered
= ride_t
C ^3_7_1
T7b: ...타십시오. 가죽 시트에 테이프가 붙어도 괜찮습니다. 오늘만. // ...Get in. It's fine if the tape sticks to the leather. Just today.
-: 태오의 차는 조용했다. 신호에 걸릴 때마다, 태오는 무언가 말하려다 그만두었다. // Theo's car is quiet. Every time they stop at a light, he starts to say something and stops.
goto delivered
= ride_h
clear
C <4_99
H99: 음냐... 사장님... 그 밑단은... 다시... // Mmf... Boss... that hem... again...
N2: 잠꼬대도 밑단이야. 하람 씨는 못 말려. // Even her sleep talk is about hems. There's no stopping her.
C 4_7_1
H7b: 어... 제가 잤어요? 사장님이 남았어요? 배달은요? // Oh... did I fall asleep? You stayed? What about the deliveries?
N3: 다들 갔어요. 우리는 여기서 마지막 상자 싸요. 둘이서. // The others went. We're packing the last boxes here. Just us two.
= delivered
fx 13#0
bg bg80_13
bgm st_romance
clear
fx 12#petals
-: 아침 일곱 시. 마지막 상자까지 모두 주인에게 닿았다. 언덕 공원에서 모두가 다시 모였다. // Seven in the morning. The last box has reached its owner. Everyone meets again in the hill park.
L 2_2
C 4_2
R 1_1
N3: 다들... 진짜 고마워요. 헴라인은 혼자였으면 여기까지 못 왔어요. // Everyone... thank you. Hemline would never have come this far on my own.
I3: 사장님, 그 말 녹음해 둘걸. // Boss, I should've recorded that.
D2: 찍어 뒀습니다. // I got a picture.
T8: 한이안. 김밥은... 남은 거 드십시오. // Ian. The gimbap... have the leftovers.
I4: 와, 오늘 해가 서쪽에서 떴나? // Whoa, did the sun rise in the west today?
fx 12#0
N2~: 아침 햇살 속, 다섯 명의 그림자가 언덕 아래로 길게 늘어졌다. // In the morning sun, five shadows stretch long down the hill.

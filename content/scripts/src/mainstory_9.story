# Episode 9: launch night; sold out; a rooftop party; who she toasts with.
npc shop 헴라인 알림 / Hemline Alerts 87
bgm st_tension
bg bg11_2
title: 9화 — 완판 // Episode 9 — Sold Out
-: 봄 컬렉션 오픈 당일, 밤 아홉 시 오십구 분. 네 사람이 노트북 하나를 둘러싸고 있다. // Launch day of the spring collection, 9:59 p.m. Four people crowd around one laptop.
L 2_3
C 4_7
R 1_1
I3: 카운트다운 갑니다! 십, 구, 팔... // Countdown! Ten, nine, eight...
H7: 떨려서 못 보겠어요... // I'm too nervous to look...
D1: 눈 뜨세요. 구경은 공짜입니다. // Open your eyes. Watching is free.
N8: 삼, 이, 일... 오픈! // Three, two, one... open!
sfx notify
chat open
shop: [헴라인] 새 주문 3건 // [Hemline] 3 new orders
shop: [헴라인] 새 주문 12건 // [Hemline] 12 new orders
shop: [헴라인] 새 주문 41건 // [Hemline] 41 new orders
shop: [헴라인] "언덕 원피스 1" 품절 // [Hemline] "Hill Dress 1" sold out
chat close
fx 7#0
N4!: 어... 어어? 이거 뭐야?! // Wha... what? What is this?!
fx 5#minicut_soldout
-: 오픈 17분 만에, 일곱 벌 전부가 품절되었다. // Seventeen minutes after opening, all seven pieces are sold out.
I3!: 완판이다아아! // SOLD OOOUT!
H5: 흐앙... 제 옷을 사람들이 샀어요... // Waah... people bought my clothes...
D2: 첫 장을 잘 골랐군요. 제가. // Good choice of first page. Mine, I mean.
N3: 다들... 다들 진짜 고마워요! // Everyone... thank you, all of you!
sfx knock
N4: 이 시간에 누구지? // Who'd come by at this hour?
clear
C <3_2
T2: 축하 인사 정도는 해야 할 것 같아서. // I thought a word of congratulations was in order.
I6: 강 텍스타일이 여긴 웬일이에요? // What's Kang Textiles doing here?
T1: 린넨 원피스가 17분 만에 품절됐다더군요. 그 원단 공급처로서 기분이 나쁘지 않습니다. // I hear the linen dress sold out in seventeen minutes. As the supplier of that linen, I don't mind.
N2: 들어와요, 태오 씨. 오늘은 다 같이 축하해요! // Come in, Theo. Tonight we celebrate together!
fx 13#0
bg bg91_2
bgm st_cafe
fx 12#confetti
L 2_3
C 4_2
R 1_2
-: 옥상의 전구 아래, 이안이 가져온 사과주스와 태오가 가져온 비싼 샴페인이 나란히 놓였다. // Under the rooftop bulbs, Ian's apple juice and Theo's expensive champagne stand side by side.
I2: 사장님이 건배사 해야죠! // The Boss has to give the toast!
N7b: 건배사라니... 그럼, 저는 이 사람 옆에서 잔을 들래요. // A toast... Then I'll raise my glass standing next to...
? 도윤 옆에서 잔을 든다 // Stand next to Doyun -> toast_d
? 이안 옆에서 잔을 든다 // Stand next to Ian -> toast_i
? 태오 옆에서 잔을 든다 // Stand next to Theo -> toast_t
? 하람 옆에서 잔을 든다 // Stand next to Haram -> toast_h
= toast_d
R ^1_7_1
D7b: ...저요? 사진 찍는 사람은 보통 사진 밖에 있는데. // ...Me? The photographer usually stays out of the picture.
N2: 오늘은 사진 안에 있어요. 헴라인의 첫 장이니까. // Tonight you're in it. You're Hemline's first page.
goto toasted
= toast_i
L ^2_3
I3: 역시 사장님은 뭘 아네! 제가 첫 번째 단골이잖아요. // The Boss knows what's what! I was your very first regular, after all.
N3: 커피값은 계속 받으면서! // While still charging me for coffee!
goto toasted
= toast_t
clear
L 2_1
C <3_7_1
R 1_1
T7b: 나 말입니까? 난... 여기 제일 늦게 왔는데. // Me? I... was the last to arrive.
N2: 린넨 없었으면 완판도 없었어요. 고마워요, 태오 씨. // No linen, no sell-out. Thank you, Theo.
goto toasted
= toast_h
C ^4_3
H7b: 저, 저요? 저는 그냥 패턴만... // M-me? I only did the patterns...
N2: 그 패턴이 전부예요. 라벨에 이름 들어간 디자이너님! // The patterns are everything. My designer, whose name is on the label!
= toasted
N3!: 헴라인 첫 완판을 위하여! // To Hemline's first sell-out!
sfx cup_clink
I3: 우리 사장님 Name(을)를 위하여! // And to our Boss, Name!
T1: 이 샴페인은 사과주스랑 같이 마시는 술이 아닌데. // This champagne is not meant to be drunk alongside apple juice.
I2: 그럼 태오 씨는 사과주스 드세요. 제가 샴페인 희생할게요. // Then you have the apple juice, Theo. I'll sacrifice myself for the champagne.
D8: 둘 다 움직이지 마세요. 지금 구도가 좋습니다. // Neither of you move. The composition is perfect right now.
sfx shutter
-: 잔이 부딪히는 소리 위로, 골목 어딘가에서 개가 짖었다. 모두가 웃음을 터뜨렸다. // Over the clink of glasses, a dog barks somewhere down the street. Everyone bursts out laughing.
fx 12#0
N2~: 이 밤을 잊지 못할 거야. 헴라인이 처음으로 웃은 밤. // I'll never forget this night. The night Hemline smiled for the first time.

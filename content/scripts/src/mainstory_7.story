# Episode 7: a storm on delivery day; Ian and the yellow umbrella; a memory of Grandma.
npc courier 택배 기사 / Courier 89
bgm st_sad
bg bg120_13
fx 12#rain
sfx thunder
title: 7화 — 비 오는 날의 배달 // Episode 7 — Deliveries in the Rain
-: 발송 마감 30분 전. 하늘이 뚫린 것처럼 비가 쏟아진다. // Thirty minutes before the shipping deadline, the sky opens up.
N6: 하필 오늘! 택배 스무 개를 편의점까지 옮겨야 하는데! // Why today! I have to get twenty parcels to the convenience store!
courier: 오늘 여섯 시까지 안 오면 내일 출발이에요! // If they're not here by six, they go out tomorrow!
N5~: 내일이면 약속한 날짜를 넘겨. 첫 단골들한테 그럴 순 없어. // Tomorrow breaks the date I promised. I can't do that to my first regulars.
fx 17#0
N8: 상자를 비닐로 싸서... 두 번 왕복하면 돼. 할 수 있어! // Wrap the boxes in plastic... two trips. I can do this!
sfx footsteps
-: 첫 번째 왕복. 운동화는 이미 물웅덩이가 되었다. // First trip. Her trainers have already turned into puddles.
N5: 으... 상자 하나가 젖었어. 안에 든 건 하람 씨가 제일 아끼는 블라우스인데. // Ugh... one box got wet. That's the blouse Haram's proudest of.
sepia on
bg bg10_2
focus 4
-: 어릴 적, 할머니의 재봉틀 옆. 비 오는 날이면 할머니는 꼭 이렇게 말했다. // Long ago, beside Grandma's sewing machine. On rainy days she always said the same thing.
N1~: "옷은 사람보다 먼저 젖으면 안 된다. 그러니 우산은 옷한테 씌워라." // "Clothes must never get wet before people do. So hold the umbrella over the clothes."
N2~: 그래서 할머니는 늘 비를 맞고 왔었지. 보따리만 보송보송하게. // And so Grandma always came home soaked, with her bundle bone dry.
sepia off
bg bg120_2
N8: ...좋아. 나는 젖어도 돼. 옷만 지키면 돼! // ...Right. I can get wet. As long as the clothes stay dry!
fx 15#0
-: 그때, 머리 위로 떨어지던 빗소리가 갑자기 멈췄다. // Then the rain drumming on her head suddenly stops.
C +2_5
I5: 사장님. 우산은 사람이 쓰는 거예요. // Boss. Umbrellas are for people.
N4: 이안 씨?! 가게는요? // Ian?! What about the cafe?
I1: 창문으로 보니까 누가 상자를 들고 물속을 헤엄치길래. 잠깐 닫고 왔어요. // I looked out the window and someone was swimming through the rain with boxes. So I closed up for a bit.
fx 6#item_umbrella
I3: 이건 제 우산. 노란색이라 멀리서도 잘 보여요. 배달용으로 딱이죠. // My umbrella. It's yellow, so you can see it from miles away. Perfect for deliveries.
? 우산을 같이 쓰고 걷는다 // Share the umbrella and walk together -> share
? "상자만 씌워 줘요!" 하고 달린다 // "Just cover the boxes!" and run -> run
= share
N7b: ...고마워요. 같이 가요. // ...Thank you. Let's go together.
I2: 천천히 가도 돼요. 아직 이십오 분 남았어요. // We can walk slowly. We still have twenty-five minutes.
goto umbrella
= run
N3: 그럼 상자만 씌워 줘요! 저는 괜찮아요! // Then just cover the boxes! I'm fine!
I6: 안 괜찮거든요! 사장님 감기 걸리면 제 단골 매출이 떨어져요! // You are not fine! If you catch a cold, my regulars' sales drop!
I2: 자, 우산은 사장님이 들어요. 상자는 제가 들게요. 이러면 둘 다 지켜지잖아요. // Here, you hold the umbrella. I'll carry the boxes. That way everything stays safe.
= umbrella
clear
bg illust_2_1
fx 10#illust_2_1
-: 노란 우산 아래, 상자 스무 개와 두 사람. 이안의 어깨 한쪽이 흠뻑 젖어 간다. // Under a yellow umbrella: twenty boxes and two people. One of Ian's shoulders is getting soaked through.
N7b~: 우산이... 자꾸 내 쪽으로 기울어. // The umbrella... keeps tilting my way.
bg bg31_2
bgm st_cafe
C 2_2
courier: 다섯 시 오십팔 분! 아슬아슬하네요. 전부 오늘 출발합니다! // Five fifty-eight! Cutting it close. They all go out today!
fx 11#sparkle
N3: 해냈다! 이안 씨, 진짜 고마워요! // We did it! Ian, thank you so much!
I3: 뭘요. 대신 커피 열 잔 도장 찍어 드릴게요. 사장님이 손님이니까. // Don't mention it. I'll stamp ten coffees on your card. You're a customer, after all.
N6: 그건 제가 돈을 내야 찍는 거잖아요! // I have to pay to get those stamps!
I3: 들켰다. // Busted.
gate 2#10 no_hoodie
I1: ...잠깐만요. 이거 입어요. // ...Hang on. Put this on.
-: 이안이 후드 집업을 벗어 그녀의 어깨에 걸쳐 준다. 따뜻하고, 커피 냄새가 난다. // Ian pulls off his hoodie and drapes it over her shoulders. It's warm, and it smells of coffee.
voice vo_i_02
I7b: 옷 가게 사장님한테 옷 빌려주는 건 좀 웃기지만... 오늘은 제 옷이 더 따뜻할 거예요. // Lending clothes to the owner of a clothes shop is a bit funny... but tonight mine's warmer.
N7b: ...내일 빨아서 돌려줄게요. // ...I'll wash it and bring it back tomorrow.
I2: 천천히요. 되도록 천천히. // No rush. The slower the better.
= no_hoodie
fx 12#0
-: 비가 그쳤다. 골목 끝에서 카페 간판이 다시 켜진다. // The rain stops. At the end of the street, the cafe sign flickers back on.
I8: 사장님. 다음엔 혼자 하지 마요. 부르면 와요, 저. // Boss. Next time, don't do it alone. Call me, and I'll come.
N2: ...응. 고마워, 이안. // ...Okay. Thanks, Ian.
I4: 어? 방금 반말했어요? // Huh? Did you just drop the formalities?
N7b: 비 때문에 잘못 들은 거예요! // You misheard because of the rain!

# Theo side story 1: his suit tears and she mends it.
bgm ch3
bg bg10_2
title: 태오 이야기 — 정장 수선 // Theo's Story — Mending a Suit
sfx knock
-: 밤 아홉 시. 문을 두드린 사람은 소매가 찢어진 정장 차림의 태오였다. // Nine at night. The person at the door is Theo, in a suit with a torn sleeve.
C <3_6
T6: ...아무것도 묻지 마십시오. // ...Don't ask.
N4: 소매가 왜 그래요? 싸웠어요? // What happened to your sleeve? Did you get into a fight?
T6: 묻지 말라고 했습니다. // I said don't ask.
T7b: ...세탁소 앞 계단에서 넘어졌습니다. 그 계단, 성질이 있더군요. // ...I tripped on the stairs by the laundrette. Those stairs have a temper.
N3: 하하! 세탁소 사장님이 그랬잖아요! // Ha ha! Mrs. Bae did warn everyone!
T1: 내일 아침 이사회가 있습니다. 이 정장은 할아버지가 맞춰 주신 겁니다. 버릴 수 없어요. // I have a board meeting tomorrow morning. My grandfather had this suit made for me. I can't throw it away.
? "벗어요. 고쳐 줄게요" // "Take it off. I'll fix it." -> fix
? "수선비는 비싸요" 하고 놀린다 // Tease him: "Repairs are expensive." -> tease
= fix
N8: 벗어요. 고쳐 줄게요. 한 시간이면 돼요. // Take it off. I'll mend it. One hour.
T4: 여기서 말입니까? // Here?
N6: 재킷만요! // Just the jacket!
goto mend
= tease
N3: 수선비는 비싸요. 강 텍스타일 가격으로 받을 거예요. // Repairs are expensive. I'll be charging Kang Textiles prices.
T2: 얼마든지. 계약서를 쓸까요? // Name your price. Shall I draw up a contract?
N2: 농담이에요. 김밥 한 줄이면 돼요. // I'm kidding. One gimbap roll will do.
= mend
sfx sewing
-: 재봉틀 소리가 작업실을 채운다. 태오는 셔츠 차림으로 어색하게 의자에 앉아 있다. // The sewing machine fills the studio. Theo sits stiffly on a chair in his shirtsleeves.
T5: 할아버지는 작은 양복점에서 시작하셨습니다. 이 골목 같은 곳에서. // My grandfather started with a little tailor's shop. On a street just like this one.
T1: 당신 작업실에 오면, 가끔 그 가게 냄새가 납니다. 실과 다림질 냄새. // When I come to your studio, sometimes it smells like his shop. Thread and pressing steam.
N2: 그래서 자꾸 오는 거예요? // Is that why you keep coming by?
T7b: ...그런 것도 있습니다. // ...That's part of it.
N3: 다 됐어요. 티도 안 나죠? // Done. You can't even tell, can you?
T2: ...할아버지가 보셨으면 칭찬하셨을 솜씨군요. 고맙습니다. // ...Grandfather would have praised that work. Thank you.
title: 태오 이야기 1 — 끝 // Theo's Story 1 — The End

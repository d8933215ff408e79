# Ian's ending.
bgm st_cafe
bg bg21_2
title: 이안 엔딩 — 우리 동네 노래 // Ian's Ending — Our Street's Song
-: 쇼가 끝난 주말 밤, 마감한 카페. 의자 위로 올린 테이블 사이에 기타 하나. // The weekend after the show. The cafe is closed, chairs up on the tables, and one guitar between them.
C <2_2
I2: 사장님, 새 노래 생겼어요. 제목은 "창문 건너편". // Boss, I've got a new song. It's called "Across the Window."
N3: 제목부터 수상한데요. // The title alone is suspicious.
I3: 가사 1절: "매일 아침 간판에 불이 켜지면, 나는 라테에 하트를 그린다. 조금 찌그러진." // Verse one: "Every morning when her sign lights up, I draw a heart in the latte. A slightly lopsided one."
N4: 그 찌그러진 하트, 일부러였어요?! // That lopsided heart was on purpose?!
I7b: 처음엔 실수였고요. 그다음부턴 일부러. 사장님이 매번 웃으니까. // The first time it was a mistake. After that, on purpose. Because you laughed every time.
fx 6#item_umbrella
I1: 그리고 이거, 그 노란 우산. 사장님 가게에 두고 가요. // And this, the yellow umbrella. I'm leaving it at your shop.
N1: 이안 씨 우산이잖아요. // But it's yours.
gate 2#200 i_plain
I8: 그러니까요. 비 오는 날마다 제가 가지러 가야 하잖아요. 평생. // Exactly. So every rainy day, I have to come and get it. Forever.
voice vo_i_05
I7b: 사장님. 나 이제 사장님 창문 말고, 사장님 옆에서 노래하고 싶어요. 사장님이라는 말 말고, 이름 부르면서. // Boss. I don't want to sing across from your window any more. I want to sing next to you. And call you by your name instead of "Boss."
N7b: ...불러 봐요. 이름. // ...Go on, then. Say my name.
I2: Name. // Name.
goto i_end
= i_plain
I2: 그러니까요. 비 올 때마다 제가 배달 갈게요. 헴라인 전속 배달원으로! // Exactly. Every time it rains, I'll do the deliveries. Hemline's official delivery man!
N3: 커피값은 계속 받을 거죠? // And you'll still charge me for coffee?
I3: 당연하죠! 단골 가격으로! // Of course! At the regulars' price!
= i_end
clear
bg illust_2_2
fx 10#illust_2_2
-: 카페 창가 자리, 두 사람만의 작은 공연. 창밖 간판들이 박자에 맞춰 깜빡인다. // At the cafe's window table, a tiny concert for two. The signs outside blink along to the beat.
title: 이안 엔딩 — 끝 // Ian's Ending — The End

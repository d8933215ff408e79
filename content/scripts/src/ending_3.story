# Theo's ending.
bgm st_romance
bg bg50_2
title: 태오 엔딩 — 계약 없는 약속 // Theo's Ending — A Promise Without a Contract
-: 강 텍스타일 32층. 책상 위에 서류 한 장이 놓여 있다. // The 32nd floor of Kang Textiles. A single sheet of paper lies on the desk.
C <3_1
T1: 앉으세요. 중요한 계약입니다. // Have a seat. This is an important contract.
N6: 또 계약서예요? 이번엔 무슨 조건인데요. // Another contract? What's the condition this time?
fx 5#minicut_contract
T8: 읽어 보세요. // Read it.
N4: "갑 강태오는 을 헴라인에 원단을 공급한다. 조건: 없음." ...조건이 없어요? // "Party A, Theo Kang, shall supply fabric to Party B, Hemline. Conditions: none." ...There are no conditions?
T7b: 변호사들이 기절할 뻔했습니다. 조건 없는 계약서는 처음 만들어 본다고. // The lawyers nearly fainted. They'd never drafted a contract without conditions.
T5: 당신을 처음 만났을 때, 나는 모든 걸 돈으로 사려고 했습니다. 이름까지. // When I first met you, I tried to buy everything with money. Even a name.
T1: 이제는 압니다. 제일 갖고 싶은 건, 살 수 없다는 걸. // Now I know. The thing I want most can't be bought.
gate 3#200 t_plain
T7b: 그래서 계약 대신 약속을 하려고 합니다. 서명도 도장도 없이. // So instead of a contract, I'd like to make a promise. No signature, no seal.
voice vo_t_03
T2: 평생 당신 옆에서, 당신 이름을 지키겠습니다. 헴라인이라는 이름도, 당신 이름도. // For the rest of my life, beside you, I will protect your name. Hemline's name, and your own.
N7b: ...사과는 못하면서 고백은 잘하네요. // ...You can't apologise, but you're good at confessions.
T6: 둘 다 연습했습니다. 당신 덕분에. // I practised both. Thanks to you.
goto t_end
= t_plain
T2: 원단은 무제한입니다. 이번엔 진짜로. 대신 헴라인 가을 컬렉션 첫 벌은 매년 제 치수로. // Unlimited fabric. For real this time. In return, the first piece of every autumn collection, in my size.
N3: 그건 조건이잖아요! // That's a condition!
T7b: ...계약서에는 안 적었습니다. // ...It isn't written in the contract.
= t_end
clear
bg illust_3_2
fx 10#illust_3_2
-: 노을 진 32층 창가. 태오가 처음으로 넥타이를 그녀에게 골라 달라고 했다. // By the sunset window on the 32nd floor, Theo asks her for the first time to choose his tie.
title: 태오 엔딩 — 끝 // Theo's Ending — The End

# Haram's ending.
bgm st_romance
bg bg70_2
title: 하람 엔딩 — 마지막 한 땀 // Haram's Ending — The Last Stitch
-: 디자인 학교 졸업 작품전 날. 하람의 작품 앞에 사람들이 모여 있다. // Graduation show day at the design school. A crowd has gathered around Haram's piece.
C <4_7_1
H7b: 사장님, 와 주셨어요! // Boss, you came!
N2: 당연하죠. 우리 디자이너님 졸업 작품인데. // Of course. It's my designer's graduation piece.
fx 6#item_pin
-: 마네킹에 입혀진 산호색 드레스. 밑단 안쪽에 작은 글씨가 수놓여 있다. // A coral dress on a dress form. Tiny letters are embroidered inside the hem.
N4: "끝이 예뻐야 옷이 웃는다"... 이거 할머니 말이잖아요. // "When the edge is pretty, the dress smiles"... that's Grandma's saying.
H8: 네. 사장님이 처음 가르쳐 준 밑단 박는 법으로 만들었어요. 실을 먼저 당겨서 곡선을 잡는 거. // Yes. I made it with the first hem you ever showed me. Pull the thread first to set the curve.
H5: 교수님이 그러셨어요. 고집이 장점이자 단점이라고. 그런데 사장님은 그 고집을 한 번도 꺾으려고 안 했어요. // My professor said my stubbornness was a strength and a weakness. But you never once tried to break it.
gate 4#200 h_plain
H7b: 그래서... 졸업하면, 아르바이트 말고 진짜로 헴라인에 있고 싶어요. 사장님 옆에. 평생. // So... after I graduate, I want to stay at Hemline for real, not part-time. Beside you. For good.
voice vo_h_03
H2: 사장님 옷의 마지막 한 땀은 제가 할게요. 그리고 제 마지막 한 땀은... 사장님한테 드릴게요. // I'll sew the last stitch of every piece you make. And my own last stitch... that one's yours.
N7b: ...하람 씨, 그건 반칙이에요. 거절을 못 하잖아요. // ...Haram, that's cheating. Now I can't say no.
H3: 사장님한테 배운 거예요! // I learned it from you!
goto h_end
= h_plain
H2: 졸업하면 헴라인 정식 디자이너로 받아 주세요. 월급은... 밑단 공부할 시간이면 돼요. // When I graduate, please hire me as Hemline's official designer. For pay... time to study hems is enough.
N3: 그건 안 돼요. 월급은 제대로 줄 거예요. 사장님이니까! // No way. You'll get a proper salary. I'm the boss, after all!
= h_end
clear
bg illust_4_2
fx 10#illust_4_2
-: 작품전의 조명 아래, 두 사람이 드레스 밑단을 나란히 들여다본다. 1밀리미터도 틀리지 않았다. // Under the exhibition lights, the two of them study the hem side by side. Not one millimetre out of place.
title: 하람 엔딩 — 끝 // Haram's Ending — The End

# Episode 5: Theo's office and his contract; she refuses; Ian calls.
npc sec 비서 / Secretary 89
bgm st_tension
bg bg50_13
title: 5화 — 달콤한 계약서 // Episode 5 — A Sweet Contract
-: 강 텍스타일 본사, 32층. 창문 너머로 그녀의 작은 골목이 장난감처럼 보인다. // Kang Textiles headquarters, 32nd floor. Through the window her little street looks like a toy.
sec: 대표님께서 기다리고 계십니다. 들어가시죠. // The director is expecting you. Please go in.
C <3_1
T1: FullName 대표님. 시간 정확하군요. 좋습니다. // FullName of Hemline. Right on time. Good.
N1: 린넨 얘기를 하자고 하셨죠. // You said you wanted to talk about linen.
T8: 린넨보다 큰 얘기를 하죠. 헴라인의 카탈로그, 봤습니다. // Let's talk about something bigger than linen. I've seen Hemline's catalogue.
T2: 사진은 서도윤이 찍었더군요. 옷은... 나쁘지 않았습니다. // Doyun Seo took the photos, I see. And the clothes... weren't bad.
N4~: 나쁘지 않았다... 이 사람 입에서 나온 말 중 제일 칭찬 같은데? // "Weren't bad"... that might be the nicest thing this man has ever said.
fx 5#minicut_contract
T1: 투자 제안입니다. 원단은 무제한, 공장도, 유통도 우리가 맡죠. // An investment offer. Unlimited fabric, our factories, our distribution.
N4: 무제한...이요? // Unlimited...?
T8: 조건은 하나. 브랜드 이름을 "강 바이 헴라인"으로 바꾸는 겁니다. // One condition. The brand becomes "Kang by Hemline."
N6: 그건 헴라인이 아니잖아요. // Then it isn't Hemline any more.
T1: 이름이 뭐가 중요합니까. 옷이 팔리는 게 중요하지. // What does a name matter? What matters is that the clothes sell.
N8: 중요해요. 그 이름은 할머니의 말에서 온 거예요. 끝이 예뻐야 옷이 웃는다고. // It matters. That name comes from something my grandmother said. When the edge is pretty, the dress smiles.
T4: ...할머니. // ...Your grandmother.
T6: 감상으로 사업을 하면 석 달을 못 버팁니다. // Run a business on sentiment and you won't last three months.
? 계약서를 그 자리에서 돌려준다 // Hand the contract back on the spot -> giveback
? 가져가서 생각해 보겠다고 한다 // Say you'll take it home and think -> think
= giveback
N6: 그럼 석 달 뒤에 다시 보죠. 헴라인이라는 이름 그대로. // Then let's meet again in three months. Still called Hemline.
T4: ...계약서를 돌려받은 건 처음입니다. // ...No one has ever handed a contract back to me.
T6: 후회할 겁니다. // You'll regret it.
N2: 그건 석 달 뒤에 얘기해요. // Let's talk about that in three months.
goto office_end
= think
N1: 가져가서 생각해 볼게요. // I'll take it home and think about it.
T2: 현명하군요. 답은 결국 같을 테지만. // Sensible. Though the answer will be the same in the end.
N8~: 맞아. 답은 같아. 당신이 생각하는 답이랑은 다르겠지만. // Right. The answer's the same. Just not the one you're thinking of.
= office_end
T8: 린넨은 선물로 드리죠. 샘플 원단이 남았으니까. // The linen is yours, as a gift. There's sample fabric left over.
N4: 네? 방금까지 안 준다고... // What? A minute ago you wouldn't...
T1: 좋은 원단이 나쁜 손에 가는 게 싫었을 뿐입니다. 이제 아니라는 걸 알았고. // I just didn't want good cloth going to bad hands. Now I know yours aren't.
C -
N7b~: ...저 사람, 칭찬을 꼭 저렇게 해야 해? // ...Does he have to pay compliments like that?
fx 13#0
bg bg31_2
bgm st_night
-: 돌아오는 길. 골목엔 벌써 불이 켜져 있다. // On the way home. The street lamps are already lit.
N5~: 무제한 원단이라니... 솔직히 조금은 흔들렸어. // Unlimited fabric... honestly, I was tempted. A little.
sfx phone_vibe
call 2_2 open
-: 이안에게서 전화가 왔다. // Ian is calling.
I2: 사장님! 강 텍스타일 갔다면서요? 살아 있어요? // Boss! I heard you went to Kang Textiles. Are you still alive?
N3: 살아 있어요. 계약서도 안 썼고요. // Alive. And I didn't sign anything.
I3: 오! 역시 우리 사장님. 그 사람들 말 잘하잖아요. // Oh! That's my boss. Those people are smooth talkers.
N5: 무제한 원단을 준대요. 이름만 바꾸면. // They'd give me unlimited fabric. If I changed the name.
I8: 헴라인을요? 말도 안 돼. 그 간판 칠하는 거 제가 창문으로 다 봤는데. // Hemline? No way. I watched you paint that sign through my window.
voice vo_i_01
I1: 사장님, 배고프죠? 가게 문 닫았는데 빵 남았어요. 내려와요. // Boss, you're hungry, right? I've closed up, but there's bread left. Come down.
N2: ...이안 씨는 왜 항상 제가 배고픈 걸 알아요? // ...How do you always know when I'm hungry?
I3: 사장님 얼굴이 배고픈 얼굴이라서요. 창문으로 다 보여요. // You have a hungry face. I can see it from my window.
N6: 보지 마요! // Stop looking!
call close
N3~: ...오늘은 빵 먹고, 내일 또 열심히 하자. 헴라인 그대로. // ...Bread tonight, and tomorrow I work hard again. Still Hemline.

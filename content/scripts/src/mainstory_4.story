# Episode 4: the fabric market; Theo buys the whole roll of her linen.
npc oh 원단집 사장님 / Mr. Oh 89
bgm st_daily
bg bg40_13
title: 4화 — 원단 시장의 왕자님 // Episode 4 — The Prince of the Fabric Market
-: 카탈로그가 올라가자 주문이 조금씩 늘었다. 그리고 원단이 떨어졌다. // Once the catalogue went up, orders began to trickle in. And then the fabric ran out.
L <4_2
H2: 원단 시장은 처음이에요. 천 냄새가 좋아요. // I've never been to the fabric market. I love the smell of cloth.
N3: 하람 씨가 같이 와 줘서 든든해요. 오늘 목표는 오트밀색 린넨 한 롤! // I'm glad you came along. Today's mission: one roll of oatmeal linen!
oh: 아이고, 헴라인 아가씨! 마침 딱 한 롤 남았어. 그런데... // Ah, the Hemline girl! I've got exactly one roll left. Only...
R >3_1
T1: 그 린넨, 전부 사겠습니다. // I'll take that linen. All of it.
N4: 네? 잠깐만요, 그거 제가 먼저... // What? Hold on, I was here first...
T8: 값은 두 배로 드리죠. 배송은 오늘 오후까지. // I'll pay double. Delivery by this afternoon.
oh: 어, 어어... 이러면 곤란한데... // Er, well... this is awkward...
N6: 사장님! 저 석 달째 여기서 원단 샀잖아요! // Mr. Oh! I've been buying here for three months!
T1: 석 달이라. 저희 회사는 이 시장과 30년째 거래 중입니다. // Three months. My company has traded with this market for thirty years.
H4~: (저 정장... 원단이 최고급 울이야. 솔기 처리가... 말도 안 돼.) // (That suit... it's the finest wool. And the seam work... unbelievable.)
N6: 그쪽은 누구신데요? // And who exactly are you?
T2: 강태오. 강 텍스타일. 이름은 들어 봤겠죠. // Theo Kang. Kang Textiles. You'll have heard the name.
N1~: 강 텍스타일... 이 시장 원단의 반은 거기서 나온다는 그 회사? // Kang Textiles... the company half this market's fabric comes from?
fx 6#item_linen
T8: 이 린넨은 다음 시즌 샘플용입니다. 작은 쇼핑몰 원피스에 쓰기엔 아깝죠. // This linen is for next season's samples. It would be wasted on some little shop's dresses.
fx 7#0
N6!: 아깝다고요?! // Wasted?!
? 정면으로 따진다 // Argue head-on -> argue
? 절반만 나눠 달라고 협상한다 // Negotiate for half the roll -> half
? 미련 없이 돌아선다 // Walk away without looking back -> leave
= argue
N6: 원단이 아깝다는 건 옷을 못 만드는 사람이 하는 말이에요. 저는 이걸로 제일 예쁜 옷을 만들 수 있어요! // "Wasted" is what people say when they can't make clothes. I can make the prettiest dress in the world with this!
T4: ...허. // ...Huh.
T8: 말은 잘하는군요. 증명할 수 있으면 좋겠네요. // You talk a good game. I hope you can prove it.
goto linen_end
= half
N8: 그럼 반 롤만 나눠 주세요. 값은 제가 원가대로 드릴게요. // Then split it with me. Half a roll. I'll pay cost price.
T1: 저는 나눠 쓰는 데 익숙하지 않습니다. // I'm not used to sharing.
N2: 그럼 오늘 배우면 되겠네요. // Then today's a good day to learn.
T6: ...생각해 보죠. 물론 대답은 아니오입니다. // ...I'll consider it. The answer, of course, is no.
goto linen_end
= leave
N1: 됐어요. 하람 씨, 가요. 린넨은 여기만 있는 거 아니니까. // Forget it. Haram, let's go. This isn't the only linen in the world.
T4: ...가는 겁니까? 정말로? // ...You're leaving? Just like that?
H7: 저, 저기... Name 씨, 저 사람 표정이 좀... 당황한 것 같은데요. // U-um... Name, his face looks kind of... flustered?
= linen_end
R -
-: 강태오는 린넨 롤을 싣고 시장을 떠났다. 비싼 향수 냄새만 남기고. // Theo Kang leaves the market with the roll of linen, leaving only a trail of expensive cologne.
N5: 하아... 다음 주문 원피스, 어쩌지. // Sigh... what do I do about the dresses people ordered?
H8: Name 씨. 저 사람 정장 봤어요? 어깨선이 한 땀도 안 틀렸어요. // Name. Did you see his suit? Not one stitch out of place on the shoulder line.
N6: 하람 씨는 지금 그게 중요해요?! // Is that really what matters right now?!
H7b: 죄송해요... 그래도 사실이라서. // Sorry... it's true though.
gate 3#10 no_card
oh: 아, 참. 그 양반이 이거 아가씨 주라던데. // Oh, right. That gentleman told me to give you this.
-: 검은 명함 한 장. 뒷면에 만년필로 한 줄이 적혀 있다. // A black business card. On the back, one line in fountain pen.
T8: (내일 오후 3시. 제 사무실. 린넨 얘기를 하죠.) // (Tomorrow, 3 p.m. My office. Let's talk linen.)
N4: ...이 사람, 뭐야? // ...What is with this man?
goto card_end
= no_card
sfx phone_vibe
oh: 아, 참. 아까 그 양반 비서가 전화했어. 아가씨 연락처를 묻던데. // Oh, right. His secretary just called. Asked for your number.
N4: 제 번호를요? 왜요? // My number? Why?
= card_end
L 4_2
H1: 그 사람... 또 만나게 될 것 같아요. // I have a feeling... we'll meet him again.
N8~: 강 텍스타일의 강태오. 린넨 값은 꼭 받아 내고 말겠어. // Theo Kang of Kang Textiles. I'm getting that linen out of him one way or another.

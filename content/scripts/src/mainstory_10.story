# Episode 10: Line & Co. copies Haram's designs; Theo recognises the factory.
npc cust 손님 / Customer 88
bgm st_tension
bg bg10_2
title: 10화 — 낯익은 디자인 // Episode 10 — A Familiar Design
-: 완판 2주 뒤. 재입고 공지를 올린 아침, 낯선 메시지가 도착했다. // Two weeks after the sell-out. On the morning she posts the restock notice, a strange message arrives.
sfx notify
chat open
cust: 헴라인 언덕 원피스요, 라인앤코에서 반값에 팔던데 같은 옷인가요? // About your Hill Dress: Line & Co. is selling it for half price. Is it the same one?
N: 네? 라인앤코요? // Sorry? Line & Co.?
cust: 링크 보내 드릴게요 // I'll send you the link
chat close
fx 5#minicut_copycat
-: 화면 속에는 언덕 원피스가 있었다. 소매 풍선도, 산호색도, 밑단 곡선까지. // There on the screen is the Hill Dress. The balloon sleeves, the coral, even the curve of the hem.
N4: 이거... 하람 씨 옷이잖아. // This... this is Haram's dress.
N6: 아니, 자세히 보면 달라. 밑단이 일자 재단이야. 흐르지 않아. // No, look closer. It's different. The hem is cut on the straight. It doesn't flow.
sfx door_bell
L <4_5
H5: 사장님... 보셨어요? // Boss... did you see it?
N5: 하람 씨... // Haram...
H5: 제가 작업 과정을 SNS에 올려서 그래요. 스케치도, 패턴도... 제가 바보같이... // It's because I posted my process online. The sketches, the patterns... I was such an idiot...
fx 14#0
N8: 하람 씨 잘못 아니에요. 훔쳐 간 사람 잘못이지. // It's not your fault. It's the fault of whoever stole them.
H6: 그래도 사람들이 우리 옷을 짝퉁이라고 하면요? 먼저 만든 건 우린데! // But what if people call OUR clothes the copies? We made them first!
gate 4#20 no_resolve
N1: 하람 씨, 손 줘 봐요. // Haram, give me your hand.
H4: 네...? // What...?
N2: 이 손이 밑단을 1밀리미터 때문에 다섯 번 뜯었어요. 그건 아무도 못 베껴요. // These hands unpicked a hem five times over one millimetre. Nobody can copy that.
H7b: ...사장님은 가끔 너무 멋있는 말을 해요. 울고 싶게. // ...Sometimes you say things that are way too cool, Boss. It makes me want to cry.
H8: 울지 않을게요. 대신 다음 옷은 더 잘 만들게요. 아무도 못 따라오게. // I won't cry. I'll make the next one even better instead. So no one can keep up.
= no_resolve
sfx knock
R >3_8
T8: 문이 열려 있길래. // The door was open.
N4: 태오 씨? 지금은 좀... // Theo? This isn't a great time...
T1: 라인앤코 때문에 왔습니다. 그 옷, 원단 봤습니까. // I'm here about Line & Co. Have you seen the fabric on that dress?
N6: 원단이요? // The fabric?
T8: 린넨이 아니라 폴리 혼방입니다. 그리고 저 봉제 방식... 저희 회사가 3년 전에 계약을 끊은 공장이에요. // It's not linen, it's a poly blend. And that sewing... it's a factory my company cut ties with three years ago.
H4: 그걸 사진만 보고 알아요? // You can tell from a photo?
T2: 원단 회사 아들로 30년을 살면 압니다. // Thirty years as a textile company's son will do that.
? 라인앤코에 공개적으로 항의한다 // Call out Line & Co. publicly -> public
? 증거부터 조용히 모은다 // Quietly gather evidence first -> quiet
= public
N6: 당장 SNS에 올릴 거예요. 저 옷은 우리 걸 베낀 거라고! // I'm posting it right now. That dress is a copy of ours!
T6: 그러면 그쪽은 "작은 쇼핑몰이 억지 부린다"고 할 겁니다. 증거 없이 싸우면 집니다. // Then they'll say "some tiny shop is throwing a tantrum." Fight without proof and you lose.
N5: ...그럼 어떡해요. 가만히 있어요? // ...Then what? Just sit here?
goto plan
= quiet
N8: 증거부터 모아요. 우리가 먼저였다는 증거. // We gather evidence first. Proof that we were first.
T2: 의외로 침착하군요. 좋습니다. // Surprisingly calm. Good.
= plan
T1: 증거가 필요합니다. 날짜가 찍힌, 누구도 부정할 수 없는 것. // You need evidence. Something dated, something nobody can deny.
H8: 날짜가 찍힌... 아. // Something dated... oh.
N4: 도윤 씨 필름! 도윤 씨는 필름으로도 찍잖아요! // Doyun's film! He shoots on film too!
T6: ...서도윤. 하필. // ...Doyun Seo. Of all people.
N3~: 태오 씨, 도윤 씨랑 무슨 사이지? 표정이 왜 저래? // What's between Theo and Doyun? Why is he pulling that face?
T1: 공장 쪽은 제가 알아보죠. 그 대신... // I'll look into the factory. In return...
N8: 대신이요? 또 계약서예요? // In return? Another contract?
T7: ...아닙니다. 됐습니다. 그냥 돕겠다는 말이었습니다. // ...No. Forget it. I was just saying I'll help.
H4~: (강태오 씨가... 귀가 빨개졌어.) // (Theo Kang's... ears have gone red.)

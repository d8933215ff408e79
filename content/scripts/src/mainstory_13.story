# Episode 13: the courier company collapses; two hundred parcels stuck at the station.
npc courier 택배 기사 / Courier 89
npc cust 손님 / Customer 88
bgm st_tension
bg bg110_13
title: 13화 — 멈춰 버린 택배 // Episode 13 — The Parcels That Stopped
-: 라인앤코와의 싸움이 끝나 갈 무렵, 또 다른 문제가 터졌다. // Just as the fight with Line & Co. is nearly over, another problem explodes.
courier: 미안해요, 사장님. 저희 택배 회사가... 어젯밤에 문을 닫았어요. // I'm sorry, boss. Our courier company... shut down last night.
N4: 문을 닫아요? 그럼 어제 보낸 택배는요? // Shut down? Then what about the parcels I sent yesterday?
courier: 전부 저 창고에 있어요. 이백 개 조금 넘게. 언제 나갈지 아무도 몰라요. // All in that warehouse. A little over two hundred. Nobody knows when they'll go out.
fx 17#0
N5: 이백 개... 가을 컬렉션 첫 주문 전부잖아. // Two hundred... that's every first order of the autumn collection.
sfx notify
chat open
cust: 배송 언제 와요? 주말에 입으려고 샀는데 // When will my order arrive? I bought it for the weekend
cust: 헴라인 배송 사고 났다던데 사실이에요? // I heard Hemline had a delivery disaster, is that true?
cust: 환불해 주세요 // I want a refund
cust: 라인앤코랑 싸우더니 이제 배송도 못 하네 // Fighting with Line & Co. and now they can't even deliver
chat close
N5~: 손이 떨린다. 하나하나가 다 내 옷을 기다리는 사람인데. // My hands are shaking. Every one of them is a person waiting for my clothes.
? 전부 환불하고 사과문을 쓴다 // Refund everyone and write an apology -> refund
? 어떻게든 직접 배송할 방법을 찾는다 // Find a way to deliver them yourself -> deliver
= refund
N5: ...전부 환불할게요. 그게 맞아요. // ...I'll refund everyone. It's the right thing.
N8~: 그런데 환불하면, 옷은 창고에 갇혀 있고... 손님들은 옷을 못 입어. 그게 맞는 걸까. // But if I refund them, the clothes stay locked in there... and nobody gets to wear them. Is that really right?
goto stuck
= deliver
N8: 아뇨. 직접 배달할 거예요. 이 동네 사람들이 반은 넘으니까! // No. I'll deliver them myself. More than half are in this neighbourhood anyway!
courier: 창고 문이 잠겨 있어서... 회사 허락 없이는 못 꺼내요. // The warehouse is locked... you can't take them out without the company's say-so.
= stuck
N6: 창고 열쇠는 누가 가지고 있는데요? // Who has the keys to the warehouse?
courier: 물류 회사 쪽이요. 큰 회사라 연락도 잘 안 돼요. // The logistics company. It's a big firm, they hardly ever answer the phone.
N1~: 큰 회사... 큰 회사라면. // A big firm... a big firm, huh.
sfx phone_vibe
call 3_8 open
-: 태오에게서 전화가 왔다. 마치 기다렸다는 듯이. // Theo is calling. As if he'd been waiting.
T8: 소식 들었습니다. 창고 이름을 불러 보세요. // I heard. Tell me the name of the warehouse.
N4: 어떻게 알았어요? // How did you know?
T1: 물류 업계가 좁습니다. 그 회사 사장이 저희 아버지 골프 친구예요. // Logistics is a small world. That company's boss plays golf with my father.
T6: ...아버지한테 부탁하는 건 싫지만. 이번만. // ...I hate asking my father for anything. Just this once.
N5: 태오 씨, 그렇게까지 안 해도... // Theo, you don't have to go that far...
T7: 빚이라고 생각하지 마세요. 가을 컬렉션 첫 벌, 제 치수로 만들고 있잖습니까. 그거 배송 안 되면 곤란해서 그럽니다. // Don't think of it as a debt. You're making the first autumn piece in my size, aren't you? I'd be in trouble if it weren't delivered.
N3: ...풋. 그 옷은 작업실에 있거든요? // ...Pfft. That one's in the studio, you know.
T6: 시끄럽습니다. 한 시간 뒤에 창고 문 열립니다. // Be quiet. The warehouse opens in an hour.
call close
bg bg111_2
bgm st_daily
sfx van_engine
-: 한 시간 뒤, 밤의 화물 플랫폼. 낡은 승합차 한 대가 경적을 울리며 들어온다. // An hour later, the freight platform at night. A battered van rolls in, honking.
R >2_3
I3: 배달 부르셨죠, 사장님? 밴드 장비 다 뺐어요! // Somebody order a delivery, Boss? I've cleared out all the band gear!
N4: 이안 씨! 그 차... 바퀴 네 개 다 붙어 있는 거 맞죠? // Ian! That van... it does still have all four wheels, right?
I2: 세 개 반이요. 걱정 마요, 지금까지 한 번도 안 섰어요. 두 번밖에. // Three and a half. Don't worry, it's never broken down. Only twice.
L <4_8
H8: 사장님, 주소 정리는 제가 할게요. 동네별로 나누면 밤새면 돼요. // Boss, I'll sort the addresses. If we split them by area we can do it overnight.
N2: 하람 씨까지... // Haram, you too...
H2: 도윤 씨도 오고 있어요. 송장 사진 찍어 둔대요. 증거는 남겨 둬야 한다고. // Doyun's on his way as well. He'll photograph every label. He says you always keep proof.
N7b~: 눈물 날 것 같아. 아니, 지금 울면 안 돼. 상자 옮겨야 돼. // I think I'm going to cry. No, not now. There are boxes to move.
gate 2#20 no_van_talk
I1: 사장님. 이 차, 밴드 하려고 산 건데요. // Boss. I bought this van for the band.
I8: 한 번도 공연장까지 간 적이 없어요. 늘 중간에 섰거든. // It's never made it all the way to a gig. It always broke down halfway.
voice vo_i_03
I2: 근데 오늘은 끝까지 갈 것 같아요. 사장님 옷을 싣고 가니까. // But tonight I think it'll make it. Because it's carrying your clothes.
= no_van_talk
N3!: 좋아요! 헴라인 배송팀, 출동! // Okay! Team Hemline Delivery, move out!

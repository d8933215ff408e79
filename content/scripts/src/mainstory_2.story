# Episode 2: bad photos; Ian points her to Doyun; she talks him into one shoot.
bgm st_comic
bg bg10_2
title: 2화 — 카탈로그가 필요해 // Episode 2 — We Need a Catalogue
-: 첫 주문 이후 일주일. 주문은 딱 두 건이 더 들어왔다. 둘 다 하람이었다. // A week after the first order, two more came in. Both from Haram.
N5: 하람 씨 말고 다른 손님도 좀 와 줬으면... // I wish someone other than Haram would order too...
fx 5#minicut_badphoto
N6: 문제는 이거야. 내가 찍은 상품 사진. // Here's the problem. My own product photos.
N5~: 형광등 아래 누런 원피스, 흔들린 초점, 배경엔 빨래 건조대... 내가 손님이어도 안 사. // A yellowish dress under strip lights, shaky focus, a drying rack in the background... I wouldn't buy it either.
fx 13#0
bg bg20_2
bgm st_cafe
R 2_1
I4: 으악. 이 사진 뭐예요? 원피스가 감기 걸린 것 같은데. // Yikes. What's this photo? The dress looks like it caught a cold.
N6: 그러니까요! 전문가가 필요해요. 그런데 돈이... // Exactly! I need a professional. But the money...
I8: 사진이라면... 있어요. 저기 구석 자리. 매일 아침 아홉 시, 에스프레소 더블. // If it's photos... there is someone. Corner seat over there. Every morning at nine, double espresso.
L <1_1
-: 구석 자리에 검은 코트를 입은 남자가 노트북을 보고 있다. 표정이 하나도 없다. // In the corner sits a man in a black coat, looking at a laptop. There's no expression on his face at all.
I2: 서도윤. 패션 잡지 사진 찍는 사람이에요. 실력은 최고, 말수는 최저. // Doyun Seo. Shoots for fashion magazines. Top skill, lowest word count.
N4: 잡지요? 그런 분이 저 같은 쇼핑몰 사진을... // Magazines? Someone like that would never shoot for a tiny shop like...
I3: 물어보는 건 공짜예요. 제 커피랑 달리. // Asking is free. Unlike my coffee.
R -
N1: ...저기요. 실례합니다. // ...Excuse me. Sorry to bother you.
D1: 네. // Yes.
N2: 저는 헴라인이라는 옷 쇼핑몰을 하는 Name(이)라고 하는데요, 혹시 카탈로그 촬영을... // I'm Name, I run an online clothing shop called Hemline, and I was wondering about a catalogue shoot...
D8: 예산은요? // Budget?
N5: ...그게, 아직 많지는 않은데요. // ...Well, it isn't much yet.
D1: 그럼 어렵겠네요. // Then it'll be difficult.
N6~: 대화가 3초 만에 끝났어! // That conversation lasted three seconds!
D8: 그 사진은 누가 찍었습니까. // Who took that photo?
N7b: 제, 제가요. // I, I did.
D1: 빛이 전부 틀렸습니다. 그런데 옷은 틀리지 않았네요. 밑단이 좋습니다. // The light is all wrong. The clothes aren't, though. The hem is good.
N4~: 밑단? 다들 왜 밑단만 봐? // The hem? Why does everyone only look at the hem?
? 옷을 직접 보여 주겠다고 한다 // Offer to show him the clothes in person -> clothes
? 나눠서 갚겠다고 조른다 // Beg to pay in instalments -> instal
? 이안의 커피 한 달 치를 걸겠다고 한다 // Offer a month of Ian's coffee -> coffee
= clothes
N8: 사진은 엉망이어도 옷은 자신 있어요. 한 번만 직접 보고 결정해 주세요. // The photos are a mess, but I believe in the clothes. Just see them once and then decide.
D8: ...내일 오후 두 시. 제 스튜디오로 가져오세요. // ...Tomorrow, two p.m. Bring them to my studio.
goto studio
= instal
N5: 열두 달 할부로 갚을게요! 아니, 스물네 달! // I'll pay in twelve instalments! No, twenty-four!
D6: 저는 카드 회사가 아닙니다. // I'm not a credit card company.
D1: ...옷을 가져와 보세요. 내일 오후 두 시, 제 스튜디오. // ...Bring the clothes. Tomorrow at two, my studio.
goto studio
= coffee
N3: 대신 이안 씨 커피 한 달 치를 드릴게요! // I'll give you a month of Ian's coffee instead!
R >2_4
I4!: 제 커피를 왜 사장님이 걸어요?! // Why are you betting MY coffee?!
D2: ...풋. // ...Heh.
N4~: 방금... 웃었어? // Did he just... laugh?
D1: 커피는 됐고, 옷이나 가져오세요. 내일 두 시. // Forget the coffee. Bring the clothes. Tomorrow, two o'clock.
R -
= studio
fx 13#0
bg bg60_2
bgm st_daily
L 1_1
-: 다음 날. 하얀 벽이 끝없이 휘어진 촬영 스튜디오. // The next day. A photo studio whose white wall curves away without a corner.
D8: ...이 원피스. 안쪽 솔기를 전부 손으로 마무리했군요. // ...This dress. You finished every inside seam by hand.
N2: 보이지 않는 데가 예뻐야 입는 사람이 편하거든요. // If the parts you can't see are pretty, the person wearing it feels comfortable.
D1: 그렇게 말하는 사람은 많습니다. 실제로 하는 사람은 적고요. // Plenty of people say that. Few actually do it.
voice vo_d_01
D2: 한 번 찍겠습니다. 다음 주 토요일, 해 질 무렵. 장소는 당신 작업실 옥상. // I'll shoot once. Next Saturday, at sunset. Location: the roof of your studio.
N4: 정말요?! 그런데 왜 옥상이요? // Really?! But why the roof?
D8: 그 동네 빨래 건조대가 사진에 그렇게 자주 나오는 걸 보면, 옥상 빛이 좋다는 뜻이니까요. // Judging by how often that drying rack shows up in your photos, the light up there must be good.
N7b: 그걸 다 봤어요...? // You noticed all that...?
D1: 사진 보는 게 일입니다. // Looking at photos is my job.
L -
fx 11#sparkle
N3: 해냈다! 헴라인 첫 카탈로그! // I did it! Hemline's first catalogue!
N1~: ...그런데 저 사람, 웃으면 어떤 얼굴일까. // ...I wonder what that man's face looks like when he smiles.

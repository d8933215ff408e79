# Episode 1: no orders, Ian's window table, the first customer is Haram.
npc shop 헴라인 알림 / Hemline Alerts 87
bgm st_daily
bg bg10_2
# 0#0 is the empty effect: it stages nothing and keeps the row in the effect step.
fx 0#0
title: 1화 — 첫 손님 // Episode 1 — The First Customer
-: 쇼핑몰을 연 지 사흘째. 주문 알림은 한 번도 울리지 않았다. // Day three of the online shop. The order alert hasn't rung once.
N5: 새로고침... 새로고침... 혹시 고장 난 거 아냐? // Refresh... refresh... Is it broken or something?
N1~: 방문자 수 12명. 그중 9명은 나고, 2명은 엄마고... 1명은 누구지? // Twelve visitors. Nine of them are me, two are Mom... who's the twelfth?
N6: 안 되겠다. 여기 앉아 있으면 화면만 노려보게 돼. 나가자! // That's it. If I sit here I'll just glare at the screen. Out we go!
fx 13#0
bg bg20_2
bgm st_cafe
sfx door_bell
R >2_2
I2: 어서 오세요, 사장님! 단골 가격 첫 개시네요. // Welcome, Boss! First time at the regulars' price.
N1: 따뜻한 라테 하나요. 그리고... 창가 자리, 오래 앉아 있어도 돼요? // One hot latte. And... is it okay if I sit at the window table for a while?
I3: 저 자리요? 원래 월세 받는 자린데. // That table? I usually charge rent for that one.
N6: 이안 씨! // Ian!
I2: 농담이에요. 노트북 충전기도 저기 꽂으면 돼요. 무선 인터넷 비밀번호는 "커피는밥이아니다". // Kidding. You can plug your charger in over there. The wifi password is "coffeeisnotfood".
N4: ...그거 우리 엄마가 한 말인데요? // ...That's what my mom said?
I3: 세상 모든 엄마들의 명언이죠. // Every mother in the world says it.
-: 라테 위에 하트가 하나 그려져 있다. 조금 찌그러진. // There's a heart drawn in the latte foam. A slightly lopsided one.
I1: 주문이 안 들어와요? 얼굴에 다 쓰여 있는데. // No orders yet? It's written all over your face.
N5: 사흘째 0건이에요. 옷은 자신 있는데... 아무도 몰라요, 헴라인이 있는지. // Zero for three days. I believe in the clothes... but nobody even knows Hemline exists.
I8: 흠. 그럼 사장님, 뭐부터 할래요? // Hm. So, Boss, where do you start?
? 전단지를 만들어 골목에 붙인다 // Make flyers and put them up on the street -> flyer
? 이안의 카페에 옷을 한 벌 걸어 둔다 // Hang one dress in Ian's cafe -> cafe_dress
= flyer
N2: 전단지요! 동네 사람들부터 알아야 하니까. // Flyers! The neighbours should be the first to know.
I3: 오, 아날로그. 좋아요, 우리 게시판 제일 좋은 자리 줄게요. // Ooh, old school. Fine, you get the best spot on our noticeboard.
goto ordered
= cafe_dress
N3: 이안 씨, 저 벽에 원피스 한 벌만 걸어 두면 안 돼요? 손님들 눈에 띄게! // Ian, could I hang one dress on that wall? Where customers can see it!
I4: 우리 카페를 쇼룸으로 쓰겠다고요? // You want to turn my cafe into a showroom?
I2: ...좋아요. 대신 잘 팔리면 커피값 평생 할인 없어요. // ...Fine. But if it sells, you still don't get a lifetime discount.
= ordered
sfx notify
fx 5#minicut_order
shop: [헴라인] 새 주문이 도착했습니다. 린넨 A라인 스커트 1벌. // [Hemline] A new order has arrived. Linen A-line skirt, 1 piece.
N4!: 주문이다! 진짜 주문! // An order! A real order!
fx 7#0
I4: 와악! 사장님, 라테! 라테 쏟아요! // Whoa! Boss, the latte! You're spilling it!
N3: 배송지가... 어? 바로 이 동네네? 직접 가지러 오겠대요! // The address is... huh? Right here in the neighbourhood? She wants to pick it up in person!
R -
fx 13#0
bg bg10_2
bgm st_romance
sfx knock
-: 오후 다섯 시. 작업실 문을 두드리는 소리는 아주 작았다. // Five in the afternoon. The knock on the studio door is very small.
L <4_7
H7: 저, 저기... 스커트 주문한 사람인데요. 유하람이라고 합니다. // Um, h-hello... I ordered the skirt. My name's Haram Yoo.
N2: 어서 와요! 첫 손님이에요. 진짜 고마워요! // Come in! You're my very first customer. Thank you so much!
H4: 첫, 첫 손님이요? 제가요? // F-first customer? Me?
H1: 사실... 입으려고 산 게 아니라서 죄송해요. 이 스커트 밑단을 보고 싶었어요. // Actually... I'm sorry, I didn't buy it to wear. I wanted to look at the hem.
voice vo_h_01
H8: 사진으로 봤는데, 밑단 곡선이 이상할 정도로 예뻐요. 어떻게 박았는지 도저히 모르겠어서. // I saw it in the photos. The curve of the hem is unreasonably pretty. I couldn't work out how it was sewn.
N4: 밑단을 보러 스커트를 샀다고요? // You bought a skirt to look at its hem?
H7b: 패턴 전공이라서요... 이상하죠. // I study pattern making... It's weird, isn't it.
N3: 아뇨, 최고예요! 그 밑단, 할머니한테 배운 방법이거든요. // No, it's the best! I learned that hem from my grandmother.
H4: 할머니요...? // Your grandmother...?
? 밑단 박는 법을 보여 준다 // Show her how the hem is sewn -> show
? "그건 영업 비밀이에요" 하고 웃는다 // Laugh: "That's a trade secret" -> secret
= show
N2: 이리 와 봐요. 재봉틀 앞에서 보면 금방이에요. // Come here. It's easy once you see it at the machine.
sfx sewing
H3: 아...! 실을 먼저 당겨서 곡선을 잡는 거구나. 천재예요! // Oh...! You pull the thread first to set the curve. That's genius!
N7b: 천재는 우리 할머니고요. // The genius was my grandma.
goto met
= secret
N2: 그건 영업 비밀이에요. 단골이 되면 알려 줄게요. // That's a trade secret. Become a regular and I'll tell you.
H8: ...그럼 단골 할게요. 다음 주에 또 올게요. // ...Then I'll be a regular. I'll come again next week.
N3: 진짜 오는 거죠? // You'll really come?
H2: 네. 밑단이 궁금해서 잠이 안 올 것 같으니까요. // Yes. I won't be able to sleep wondering about that hem.
= met
H2: 오늘 고마웠어요, Name 씨. 헴라인... 이름도 예뻐요. // Thank you for today, Name. Hemline... it's a pretty name too.
L -
N2~: 첫 손님은 옷을 입으러 온 게 아니라, 옷을 배우러 왔다. // My first customer didn't come to wear the clothes. She came to learn from them.
N3: 이상하게 기분 좋다. 헴라인, 첫 주문 축하해! // Strangely, that feels great. Congratulations on your first order, Hemline!

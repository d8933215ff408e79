# Episode 6: she asks Haram to design; they fight over a hem; Doyun weighs in.
npc prof 교수님 / Professor Min 89
bgm st_daily
bg bg70_2
title: 6화 — 바늘과 고집 // Episode 6 — Needles and Stubbornness
-: 디자인 학교 작업실. 마네킹들 사이로 패턴지가 바다처럼 깔려 있다. // The design school workroom. Pattern paper spreads like a sea between the dress forms.
prof: 유하람 학생, 이번 과제도 또 밑단만 다시 했다며? // Haram, I hear you redid only the hem on this assignment. Again.
L <4_5
H5: 네... 1밀리미터가 마음에 안 들어서요. // Yes... one millimetre was bothering me.
prof: 재능은 있는데 고집이 너무 세. 그게 장점이자 단점이야. // Talented, but too stubborn. It's your strength and your weakness.
sfx knock
N2: 하람 씨! // Haram!
H4: Name 씨? 여기까지 어떻게... // Name? How did you get in here...
fx 6#item_sketchbook
N3: 부탁이 있어서 왔어요. 헴라인 옷, 같이 디자인해 줄래요? 아르바이트로! // I came to ask you something. Will you design Hemline's clothes with me? Part-time!
H7b: 제, 제가요? 저는 아직 학생인데... // M-me? I'm still a student...
N2: 학생이 밑단을 보려고 스커트를 사요? 하람 씨는 이미 디자이너예요. // Do students buy skirts just to study their hems? You're already a designer.
H8: ...조건이 있어요. // ...I have conditions.
H1: 제 디자인은 제 방식대로 재단해요. 바이어스로요. // I cut my designs my way. On the bias.
N8: 바이어스는 원단이 두 배로 들잖아요. 일자 재단으로 하면... // Bias cutting uses twice the fabric. If we cut on the straight grain...
H6: 그럼 밑단이 흐르지 않아요. 헴라인인데, 밑단이 안 예쁘면 어떡해요. // Then the hem won't flow. It's called Hemline. What's the point if the hem isn't pretty?
N6: 원단값은 누가 내는데요! // And who's paying for all that fabric?!
H6: 그건... 사장님이 생각할 일이죠! // That's... for the boss to worry about!
fx 17#0
-: 작업실에 침묵이 내려앉았다. 교수님이 슬그머니 자리를 피한다. // Silence falls over the workroom. The professor quietly slips away.
R >1_1
D1: ...복도까지 다 들립니다. // ...We can hear you from the corridor.
N4: 도윤 씨? 여긴 웬일이에요? // Doyun? What are you doing here?
D8: 이 학교 졸업 작품전 사진을 찍습니다. 매년. // I shoot this school's graduation show. Every year.
D1: 유하람. 작년 작품전에서 밑단 때문에 제 셔터를 세 번 누르게 한 학생이죠. // Haram Yoo. Last year her hem made me press the shutter three times.
H7b: 기, 기억하세요? // Y-you remember?
D8: 사진 찍는 사람 입장에서 말하자면, 바이어스 쪽이 빛을 잘 받습니다. // Speaking as the person with the camera: bias cuts catch the light better.
N5: 도윤 씨까지...! // You too, Doyun...!
D2: 원단값 대신 제 촬영비를 깎아 드리죠. 계산은 그쪽이 맞추세요. // I'll knock my shooting fee down to cover the fabric. You two work out the sums.
R -
gate 4#10 no_sketch
H8: Name 씨. 이거... 보여 드릴게요. 아무한테도 안 보여 준 거예요. // Name. This... I'll show you. I've never shown it to anyone.
fx 6#item_sketchbook
-: 스케치북 마지막 장. 헴라인 간판을 닮은 산호색 원피스가 그려져 있다. // The last page of the sketchbook: a coral dress that looks a lot like the Hemline sign.
N4: 이거... 우리 간판이잖아요. // This... it's our sign.
H7b: 그 간판 보고 첫날 밤에 그렸어요. 헴라인 옷은 이래야 할 것 같아서. // I drew it the first night I saw the sign. I thought this is what Hemline should look like.
= no_sketch
? 하람의 조건을 모두 받아들인다 // Accept all of Haram's conditions -> accept
? 라벨에 하람의 이름을 넣자고 역제안한다 // Counter: put Haram's name on the label -> label
= accept
N2: 좋아요. 바이어스로 가요. 원단값은 제가 어떻게든 할게요. // All right. Bias it is. I'll find the money for the fabric somehow.
H3: 정말요? 사장님, 최고예요! // Really? Boss, you're the best!
goto hired
= label
N3: 조건 다 받을게요. 대신 제 조건도 하나. 라벨에 하람 씨 이름도 넣어요. // I accept them all. But I have one too. Your name goes on the label.
H4: 제 이름을요...? 옷에요? // My name...? On the clothes?
H7b: ...그건 반칙이에요. 그럼 거절을 못 하잖아요. // ...That's cheating. Now I can't say no.
= hired
H2: 앞으로 잘 부탁드려요, 사장님. // I'm in your hands from now on, Boss.
N6: 하람 씨까지 사장님이라고 하지 마요! // Not you too with the "Boss"!
H3: 이안 씨가 그렇게 부르던데요? // That's what Ian calls you, isn't it?
H1: 그리고 사장님, 그 린넨 원피스 밑단... 제가 다시 뜯어도 돼요? // And Boss, the hem on that linen dress... may I unpick it and redo it?
N3: 벌써요?! // Already?!
N2~: 헴라인에 디자이너가 생겼다. 고집이 아주 센 디자이너가. // Hemline has a designer now. A very stubborn one.

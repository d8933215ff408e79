"""The cast: the four leads, the heroine and the extras, with their speeches.

Every text here is written twice, Korean first, English second.
"""

# id -> profile. Names are the ones the story scripts use in their speaker
# columns ("name" on the Korean server, "name_en" on the global one): the
# story player maps them back to character ids, so they must match exactly.
CHARACTERS = [
    dict(id=1, name=("도윤", "Doyun"), branch=("도윤", "Doyun"), nick=("doyun.frame", "doyun.frame"),
         intro=("빛이 좋은 날만 셔터를 누릅니다. 의뢰는 메시지로.",
                "I only press the shutter when the light is right. Bookings by message."),
         phone=("010-2417-0831", "+44 7700 900831"), follower="12.4K", following="87",
         happy=300),
    dict(id=2, name=("이안", "Ian"), branch=("이안", "Ian"), nick=("ian_brews", "ian_brews"),
         intro=("건너편 카페 바리스타. 주말엔 기타 치는 사람. 라떼 아트 주문 받아요!",
                "Barista across the street. Guitarist on weekends. Latte art on request!"),
         phone=("010-5582-1204", "+44 7700 901204"), follower="3,218", following="1,045",
         happy=300),
    dict(id=3, name=("태오", "Theo"), branch=("태오", "Theo"), nick=("theo.kang", "theo.kang"),
         intro=("강림텍스타일. 좋은 원단은 거짓말을 하지 않는다.",
                "Kangrim Textiles. Good fabric never lies."),
         phone=("010-9001-3377", "+44 7700 903377"), follower="48.9K", following="12",
         happy=300),
    dict(id=4, name=("하람", "Haram"), branch=("하람", "Haram"), nick=("haram_stitch", "haram_stitch"),
         intro=("패턴 공부하는 학생이에요. 오늘도 시침핀에 찔렸습니다.",
                "Pattern-making student. Stabbed by a pin again today."),
         phone=("010-3346-0712", "+44 7700 900712"), follower="946", following="311",
         happy=300),
    # The heroine: her shop's account speaks for her on the social network.
    dict(id=5, name=("헴라인 사장", "Hemline's owner"), branch=("", ""), nick=("hemline.studio", "hemline.studio"),
         intro=("세탁소 2층, 작은 옷가게 헴라인입니다. 오늘의 룩을 입혀 드려요.",
                "Hemline, a tiny clothing shop above the laundrette. Let us dress your day."),
         phone=("010-0000-0505", "+44 7700 900505"), follower="205", following="64",
         happy=0),
    # Passers-by, customers and other voices without a portrait of their own.
    dict(id=6, name=("손님", "Customer"), branch=("", ""), nick=("", ""),
         intro=("", ""), phone=("", ""), follower="0", following="0", happy=0),
]

HEROES = [1, 2, 3, 4]
HEROINE = 5

# Idle lines in the lobby: (Korean, English); the first two of each lead are voiced.
IDLE = {
    1: [("오늘 조명, 나쁘지 않네요. 한 장 찍어도 될까요?", "The light's not bad today. Mind if I take one shot?"),
        ("서두르지 마요. 좋은 사진은 기다리는 사람 편이에요.", "Don't rush. Good pictures side with people who wait."),
        ("…그 옷, 생각보다 잘 어울려요. 생각보다.", "...That outfit suits you. More than I expected."),
        ("커피요? 이안 씨네 거면 사양 안 합니다.", "Coffee? If it's from Ian's place, I won't say no.")],
    2: [("사장님! 오늘도 출근 도장 찍으러 왔어요.", "Boss! Here to clock in for my daily visit."),
        ("라떼에 하트 그려 줄까, 아니면 옷걸이 그려 줄까?", "Want a heart on your latte, or a coat hanger?"),
        ("택배 상자 들 사람 필요하면 불러. 팔 근육 놀고 있어.", "Need someone to carry parcels? These arms are idle."),
        ("주말 공연 보러 올 거지? 맨 앞자리 맡아 둘게.", "You're coming to my gig this weekend, right? Front row's yours.")],
    3: [("이 원단, 만져 봐요. 차이가 느껴지죠?", "Feel this fabric. You can tell the difference, can't you?"),
        ("사업은 숫자로 하는 겁니다. …가끔은 아니지만.", "Business runs on numbers. ...Most of the time."),
        ("칭찬은 한 번만 할 겁니다. 잘했어요.", "I'll say it only once. Well done."),
        ("당신 가게, 생각보다 시끄럽군요. 나쁘다는 뜻은 아닙니다.", "Your shop is louder than I thought. That isn't a complaint.")],
    4: [("저, 저기… 새 패턴 떠 왔는데 봐 주실래요?", "Um... I drafted a new pattern. Would you take a look?"),
        ("솔기는 거짓말을 못 해요. 그래서 좋아요.", "Seams can't lie. That's why I like them."),
        ("오늘은 시침핀에 세 번밖에 안 찔렸어요!", "Only three pin pricks today!"),
        ("사장님 옷은 제가 끝까지 책임질게요.", "I'll see your clothes through to the very last stitch.")],
}

# Lines when the player dresses a lead in a wear item of a grade.
WEAR_EQUIP = {
    1: {1: ("무난하네요. 기본은 중요하죠.", "Plain, but fine. Basics matter."),
        2: ("이건 빛을 잘 받겠어요.", "This will catch the light nicely."),
        3: ("…카메라를 가져올 걸 그랬네요.", "...I should have brought my camera.")},
    2: {1: ("오, 편하다! 이대로 커피 내려도 되겠다.", "Oh, comfy! I could pull shots in this."),
        2: ("나 오늘 좀 멋있지 않아? 솔직히 말해 봐.", "I look kind of cool today, right? Be honest."),
        3: ("이거 입고 무대 서면 관객 두 배는 오겠는데?", "If I go on stage in this, the crowd will double!")},
    3: {1: ("나쁘지 않군요. 봉제가 깔끔해요.", "Not bad. The stitching is clean."),
        2: ("이 정도면 회의에 입고 가도 되겠습니다.", "I could wear this to a board meeting."),
        3: ("…당신 안목은 인정하죠. 이번만.", "...I'll admit you have an eye. Just this once.")},
    4: {1: ("포근해요. 안감이 참 순하네요.", "It's cosy. The lining is so soft."),
        2: ("이 다트 처리, 누가 했는지 궁금해요!", "I want to know who did these darts!"),
        3: ("이, 이런 옷을 제가 입어도 돼요…?", "Am I, um, really allowed to wear this...?")},
}

# Lines when the player tries on something she does not own yet.
NOT_HAVE = {
    1: [("아직 우리 옷이 아니에요. 찍는 건 나중에.", "It isn't ours yet. The photos can wait."),
        ("갖고 싶으면 갖는 방법부터 찾아요.", "If you want it, find a way to get it first.")],
    2: [("입어 보는 건 공짜지? 사는 건 다음에!", "Trying on is free, right? Buying comes later!"),
        ("이거 찜! 나중에 꼭 사 줘.", "Dibs on this! Get it for me someday.")],
    3: [("가진 것과 갖고 싶은 것은 다릅니다.", "What you own and what you want are different things."),
        ("가격표부터 확인하시죠.", "Check the price tag first.")],
    4: [("이건 아직… 견본만 만져 볼게요.", "Not yet... I'll just feel the sample."),
        ("언젠가 제 손으로 만들어 드릴게요.", "One day I'll make this for you myself.")],
}

# Touch reactions in the fitting room. Body parts: 1 head, 2 chest, 3 hand.
# Each entry: (part, minimum factor, [texts]). Higher factor, warmer words.
TOUCH = {
    1: [(1, 0, [("머리는 왜요? 정리 안 됐어요?", "My hair? Is it out of place?"),
                ("…사진 찍을 때만 만지기로 해요.", "...Let's keep that for photo shoots.")]),
        (1, 150, [("[Name] 씨 손은 늘 따뜻하네요.", "Your hands are always warm, [Name]."),
                  ("가만히 있을게요. 이번만.", "I'll stay still. Just this once.")]),
        (2, 0, [("코트 주름 펴 주는 거죠? 고마워요.", "Smoothing my coat? Thank you.")]),
        (2, 300, [("심장 소리, 들려요? …못 들은 걸로 해요.", "Can you hear my heartbeat? ...Pretend you didn't.")]),
        (3, 0, [("손은 카메라 잡을 때 필요합니다.", "I need these hands for the camera.")]),
        (3, 150, [("잡고 싶으면 잡아요. 말리지 않을게요.", "If you want to hold it, go ahead. I won't stop you.")])],
    2: [(1, 0, [("앗, 머리 쓰다듬는 거야? 나 강아지 아닌데!", "Hey, are you patting my head? I'm not a puppy!")]),
        (1, 150, [("더 해 줘. 오늘 하루 피로가 싹 풀린다.", "Keep going. My whole day's tiredness is melting.")]),
        (2, 0, [("간지러워! 반칙이야!", "That tickles! Foul play!")]),
        (2, 300, [("[Name], 너 때문에 요즘 노래가 잘 써져.", "[Name], I've been writing better songs because of you.")]),
        (3, 0, [("하이파이브! 오늘도 파이팅!", "High five! Let's crush today!")]),
        (3, 150, [("손 잡고 한 바퀴 돌까? 골목 끝까지.", "Hold hands for a walk? To the end of the alley.")])],
    3: [(1, 0, [("함부로 만지지 마십시오. 세팅한 겁니다.", "Don't touch. It's styled.")]),
        (1, 150, [("…당신이라면, 뭐. 괜찮습니다.", "...If it's you, well. It's fine.")]),
        (2, 0, [("넥타이가 비뚤어졌나요?", "Is my tie crooked?")]),
        (2, 300, [("[FullName]. 그 이름, 계약서 말고 다른 데 쓰고 싶군요.", "[FullName]. I'd like to write that name somewhere other than a contract.")]),
        (3, 0, [("악수라면 환영입니다. 비즈니스니까.", "A handshake is welcome. It's business.")]),
        (3, 150, [("손이 차군요. 장갑 하나 보내겠습니다.", "Your hands are cold. I'll send you gloves.")])],
    4: [(1, 0, [("아, 안경 떨어져요!", "Ah, my glasses will fall!")]),
        (1, 150, [("헤헤… 칭찬받는 기분이에요.", "Hehe... it feels like being praised.")]),
        (2, 0, [("줄자 찾으세요? 여기 있어요!", "Looking for the tape measure? Here!")]),
        (2, 300, [("[Name] 사장님 옆이라서 용기가 나요.", "Being next to you gives me courage, [Name].")]),
        (3, 0, [("손가락에 반창고투성이라 부끄러워요.", "My fingers are all plasters. How embarrassing.")]),
        (3, 150, [("이 손으로 사장님 드레스를 만들 거예요.", "These hands are going to make your dress.")])],
}

# Factor grades per lead (the stars of the ending and review screens).
FACTOR_GRADES = [(1, 50), (2, 150), (3, 300), (4, 500), (5, 800)]
FACTOR_COMMENTS = {
    1: [("렌즈 너머로만 보던 사람.", "Someone he only saw through a lens."),
        ("촬영 말고도 연락하는 사이.", "They text about more than shoots now."),
        ("그의 사진첩에 당신 폴더가 생겼다.", "His archive has a folder with your name."),
        ("말보다 셔터가 먼저 고백한다.", "His shutter confesses before he does."),
        ("그의 모든 빛이 당신을 향한다.", "All his light turns toward you.")],
    2: [("단골 카페의 친절한 바리스타.", "The friendly barista at your regular cafe."),
        ("메뉴에 없는 음료를 만들어 준다.", "He makes you drinks that aren't on the menu."),
        ("새 노래의 첫 청중은 늘 당신.", "You're always the first to hear his new songs."),
        ("가게 문 닫는 시간을 외우고 있다.", "He knows exactly when your shop closes."),
        ("그의 노래는 전부 당신 이야기다.", "Every song he writes is about you.")],
    3: [("숫자로 당신을 평가하는 투자자.", "An investor who sizes you up in figures."),
        ("회의가 끝나도 자리를 뜨지 않는다.", "He lingers after the meetings end."),
        ("비싼 원단을 슬쩍 남겨 두고 간다.", "He leaves expensive fabric behind, by accident."),
        ("사과 대신 꽃을 보내는 사람.", "He sends flowers instead of apologies."),
        ("그의 계획표 맨 위에 당신이 있다.", "You're at the top of every plan he makes.")],
    4: [("수줍은 패턴 전공 학생.", "A shy pattern-making student."),
        ("작업실에 그의 의자가 생겼다.", "There's a chair for him in the studio now."),
        ("당신 치수를 외워 버렸다.", "He knows your measurements by heart."),
        ("밤새 고친 패턴을 내민다.", "He hands you a pattern he fixed overnight."),
        ("그가 만든 모든 옷에 당신이 있다.", "There is a piece of you in every garment he makes.")],
}

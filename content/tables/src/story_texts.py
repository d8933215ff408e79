"""Titles and blurbs of the stories, side stories, calls and posts."""

# Stage id -> (script, Korean title, English title). 19-22 are the endings,
# opened from the ending screen for the lead chosen there (stage = lead + 18).
STAGES = {
    1: ("mainstory_1", "첫 손님", "The First Customer"),
    2: ("mainstory_2", "카탈로그가 필요해", "We Need a Catalogue"),
    3: ("mainstory_3", "셔터 소리", "The Sound of a Shutter"),
    4: ("mainstory_4", "원단 시장의 왕자님", "The Prince of the Fabric Market"),
    5: ("mainstory_5", "달콤한 계약서", "A Sweet Contract"),
    6: ("mainstory_6", "바늘과 고집", "Needles and Stubbornness"),
    7: ("mainstory_7", "비 오는 날의 배달", "Deliveries in the Rain"),
    8: ("mainstory_8", "첫 번째 컬렉션", "The First Collection"),
    9: ("mainstory_9", "완판", "Sold Out"),
    10: ("mainstory_10", "낯익은 디자인", "A Familiar Design"),
    11: ("mainstory_11", "자존심의 값", "The Price of Pride"),
    12: ("mainstory_12", "필름은 거짓말을 안 해", "Film Doesn't Lie"),
    13: ("mainstory_13", "멈춰 버린 택배", "The Parcels That Stopped"),
    14: ("mainstory_14", "밤샘 포장", "Packing Till Dawn"),
    15: ("mainstory_15", "사과하는 법", "How to Say Sorry"),
    16: ("mainstory_16", "초대장", "The Invitation"),
    17: ("mainstory_17", "리허설", "Rehearsal"),
    18: ("mainstory_18", "헴라인 런웨이", "Hemline on the Runway"),
    19: ("ending_1", "도윤 엔딩: 현상된 마음", "Doyun's Ending: Developed"),
    20: ("ending_2", "이안 엔딩: 우리 동네 노래", "Ian's Ending: Our Street's Song"),
    21: ("ending_3", "태오 엔딩: 계약 없는 약속", "Theo's Ending: A Promise Without a Contract"),
    22: ("ending_4", "하람 엔딩: 마지막 한 땀", "Haram's Ending: The Last Stitch"),
}

# Preview scripts shown from the stage screen before an episode.
NOTICE_SCRIPTS = {6: "notice_6", 12: "notice_12", 18: "notice_18"}

# Side stories: id -> (lead, script, KR title, EN title, KR blurb, EN blurb)
SUB_STORIES = {
    11: (1, "substory_1_1", "암실의 빨간 불", "Red Light in the Darkroom",
         "도윤의 암실에는 아무도 들어갈 수 없다. 오늘 밤만 빼고.",
         "Nobody is allowed in Doyun's darkroom. Except tonight."),
    12: (1, "substory_1_2", "초점이 맞는 순간", "The Moment It's in Focus",
         "흐릿하던 사진 한 장이 선명해지는 순간, 그가 말을 꺼낸다.",
         "The moment a blurry photo sharpens, he finally says it."),
    21: (2, "substory_2_1", "주말 공연", "The Weekend Gig",
         "앞자리를 맡아 두겠다던 이안. 그런데 무대에 기타 줄이 끊어졌다.",
         "Ian saved her a front-row seat. Then a guitar string snapped."),
    22: (2, "substory_2_2", "라테 아트의 비밀", "The Secret of Latte Art",
         "왜 그녀의 컵에만 그림이 다를까? 이안이 숨겨 온 비밀.",
         "Why does only her cup get a different picture? Ian's little secret."),
    31: (3, "substory_3_1", "정장 수선", "Mending a Suit",
         "태오의 재킷 안감이 터졌다. 부탁하는 법을 모르는 남자.",
         "Theo's jacket lining has split. A man who doesn't know how to ask for help."),
    32: (3, "substory_3_2", "할아버지의 방직 공장", "Grandfather's Mill",
         "멈춘 방직기 앞에서, 태오가 처음으로 어린 시절 이야기를 한다.",
         "Beside the silent looms, Theo talks about his childhood for the first time."),
    41: (4, "substory_4_1", "시침질", "Basting Stitches",
         "완성 전의 옷처럼, 하람의 마음도 아직 시침질 중.",
         "Like a garment before it's finished, Haram's feelings are still only tacked."),
    42: (4, "substory_4_2", "졸업 작품", "The Graduation Piece",
         "졸업 작품의 모델이 되어 달라는 하람의 부탁.",
         "Haram asks her to model his graduation piece."),
}

# Calls: id -> (lead, script, is video, KR title, EN title)
CALLS = {
    11: (1, "call_1_1", 0, "새벽 세 시의 보정", "Retouching at 3 a.m."),
    12: (1, "call_1_2", 1, "빛이 좋은 시간", "Golden Hour"),
    21: (2, "call_2_1", 0, "마감 후의 카페", "After Closing"),
    22: (2, "call_2_2", 1, "새 노래 들어 볼래?", "Want to Hear a New Song?"),
    31: (3, "call_3_1", 0, "늦은 업무 통화", "A Late Business Call"),
    32: (3, "call_3_2", 1, "넥타이 좀 골라 줘", "Pick My Tie"),
    41: (4, "call_4_1", 0, "치수 확인", "Checking Measurements"),
    42: (4, "call_4_2", 1, "작업실 구경", "A Look at My Desk"),
}

# Posts: id -> (lead, script, is base, linked stage, has illustration, has voice)
POSTS = {
    1001: (1, "sns_1_1", 1, 0, 0, 1),
    1002: (1, "sns_1_2", 0, 3, 1, 0),
    2001: (2, "sns_2_1", 1, 0, 0, 1),
    2002: (2, "sns_2_2", 0, 14, 1, 0),
    3001: (3, "sns_3_1", 1, 0, 0, 1),
    3002: (3, "sns_3_2", 0, 11, 1, 0),
    4001: (4, "sns_4_1", 1, 0, 0, 1),
    4002: (4, "sns_4_2", 0, 8, 1, 0),
}

"""Texts of the social network, the shopping mall and the store screens.

Keys in the 96xxxx range are this screen family's own labels; the keys the
screens share with the rules live in ui_texts.py.
"""

UI_TEXTS = {
    # Store
    "name_960001": ("스토어 포인트", "Store Points"),
    "name_960002": ("패키지", "Packages"),
    "name_960003": ("다음 단계", "Next Level"),
    "name_960004": ("모든 선물을 받았어요!", "Every gift collected!"),
    "name_960005": ("무료", "Free"),
    "desc_960001": ("상품을 사면 스토어 포인트가 쌓여요. 포인트가 모이면 선물을 차례대로 받을 수 있어요.",
                    "Purchases earn store points. Gifts open one by one as your points grow."),
    # Shopping mall
    "name_960010": ("헴라인 온라인 쇼핑몰", "Hemline Online Shop"),
    "name_960011": ("무료 보상", "Free Rewards"),
    "name_960013": ("피팅룸으로", "To the Fitting Room"),
    "name_960014": ("자동", "Auto"),
    "name_960015": ("자동 등록", "Auto-fill"),
    "name_960016": ("새로 들어온 옷", "New arrivals"),
    # Social network
    "name_960020": ("게시물", "Posts"),
    "name_960021": ("팔로워", "Followers"),
    "name_960022": ("팔로잉", "Following"),
    "name_960023": ("다른 친구", "Switch"),
    "name_960024": ("누구의 소식을 볼까요?", "Whose page shall we visit?"),
    "name_960031": ("스토리 보기", "Read the story"),
    "name_960032": ("고치기", "Change"),
    "name_960033": ("읽기", "Read"),
    "name_960034": ("답글 달기…", "Write a reply..."),
    "name_960035": ("답글 고르기", "Choose a reply"),
}

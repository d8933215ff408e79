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
}

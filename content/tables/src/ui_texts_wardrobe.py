"""Texts of the wardrobe screens: the fitting room, its goods and the draw machine.

The keys the screens share with the rest of the game live in ui_texts.py; these
are the labels only these screens show.
"""

UI_TEXTS = {
    # Draw machine and draw results
    "name_950001": ("뽑기 확률", "Draw chances"),
    "name_950002": ("마일리지", "Mileage"),
    "name_950003": ("피팅룸", "Fitting room"),
    "name_950004": ("1회 뽑기", "Draw 1"),
    "name_950005": ("10회 뽑기", "Draw 10"),
    "name_950006": ("보유", "Owned"),
    "name_950007": ("1회 더", "1 more"),
    "name_950008": ("10회 더", "10 more"),
    "name_950009": ("건너뛰기", "Skip"),
    # Fitting room tabs and labels
    "name_950010": ("세트", "Sets"),
    "name_950011": ("상의", "Tops"),
    "name_950012": ("하의", "Bottoms"),
    "name_950013": ("헤어", "Hair"),
    "name_950014": ("소품", "Accessories"),
    "name_950015": ("얼굴", "Face"),
    "name_950016": ("한 벌", "One-pieces"),
    "name_950017": ("매력", "Charm"),
    "name_950018": ("뽑기", "Draw"),
    "name_950019": ("미리 보기", "Preview"),
}

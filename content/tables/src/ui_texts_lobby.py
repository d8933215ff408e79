"""Texts of the lobby, the story selection screens, the ending screen and the calls."""

UI_TEXTS = {
    # Lobby buttons
    "name_940001": ("메인 스토리", "Story"),
    "name_940002": ("서브 스토리", "Side Stories"),
    "name_940003": ("피팅룸", "Fitting Room"),
    "name_940004": ("뽑기", "Gacha"),
    "name_940005": ("SNS", "Social"),
    "name_940006": ("전화", "Calls"),
    "name_940007": ("쇼핑몰", "My Shop"),
    "name_940008": ("상점", "Store"),
    "name_940009": ("우편", "Mail"),
    "name_940010": ("설정", "Settings"),
    "name_940011": ("정산", "Sales"),
    "name_940012": ("무료 선물", "Free Gifts"),
    "name_940013": ("보너스", "Offers"),
    "name_940014": ("리뷰", "Reviews"),
    "name_940015": ("도움말", "Guide"),
    # Lobby hint tags and the developer panel
    "desc_940001": ("옆으로 밀어서 사무실을 둘러보세요", "Swipe to look around the office"),
    "desc_940002": ("눌러서 함께할 사람을 골라요", "Tap to choose who keeps you company"),
    "name_940017": ("개발자", "DEV"),
    "name_940018": ("지급", "Grant"),
    "name_940019": ("스토리 모두 열기", "Unlock all stories"),
    # Stage carousel and the episode list
    "name_940020": ("읽기", "Read"),
    "name_940021": ("미리보기", "Preview"),
    "name_940022": ("에피소드 목록", "Episodes"),
    "name_940023": ("달성 보상", "100% Reward"),
    "name_940024": ("획득 완료", "Claimed"),
    "name_940027": ("달성도", "Completion"),
    # Sub stories
    # Calls
    "name_940026": ("받기", "Answer"),
    "desc_940026": ("아직 걸려 온 전화가 없어요.", "No calls yet."),
    "name_940029": ("전화", "Calls"),
    # Ending
    "name_940030": ("나가기", "Leave"),
    "desc_940030": ("엔딩 선택을 그만두고 돌아갈까요?", "Stop choosing an ending and go back?"),
    "name_940031": ("엔딩 보기", "Play Ending"),
    "desc_940031": ("누구와의 엔딩을 볼까요?", "Whose ending will you read?"),
}

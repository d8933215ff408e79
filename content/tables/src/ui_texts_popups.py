"""Texts of the settings, utility, reward, mail, event and ad popups."""

UI_TEXTS = {
    # Mailbox
    "name_930001": ("우편함", "Mailbox"),
    "name_930002": ("모두 받기", "Collect all"),
    "desc_930001": ("받을 우편이 없어요.", "Your mailbox is empty."),
    # Settings
    "name_930003": ("설정", "Settings"),
    "name_930004": ("배경음", "Music"),
    "name_930005": ("효과음", "Effects"),
    "name_930006": ("음성", "Voices"),
    "name_930007": ("계정", "Account"),
    "name_930008": ("쿠폰", "Coupon"),
    "name_930009": ("회원 번호", "User ID"),
    "name_930010": ("복사", "Copy"),
    "name_930011": ("개인정보 처리방침", "Privacy policy"),
    "name_930012": ("서버", "Server"),
    "name_930013": ("애플 계정으로 연결됨", "Linked with Apple"),
    "name_930014": ("계정 연결", "Link account"),
    # Coupon
    "desc_930002": ("쿠폰 코드를 입력해 주세요.", "Enter your coupon code."),
    # Store review
    "name_930015": ("평가하기", "Rate the game"),
    "desc_930003": ("헴라인이 즐거우셨다면 별점을 남겨 주세요!", "Enjoying Hemline? Leave us a rating!"),
    "name_930016": ("나중에", "Later"),
    # Guide
    "name_930017": ("게임 가이드", "Game guide"),
    "name_930018": ("로비", "Lobby"),
    "name_930019": ("피팅룸", "Fitting room"),
    "name_930020": ("쇼핑몰", "Shop"),
    "name_930021": ("뽑기", "Draws"),
    # Timed reward
    "name_930022": ("매출 정산", "Sales settlement"),
    "name_930023": ("광고 보고 받기", "Watch an ad"),
    "desc_930010": ("남은 시간", "Time left"),
    "desc_930011": ("다음 정산까지", "Next settlement in"),
    # Goods event
    "name_930024": ("누적 결제 이벤트", "Purchase event"),
    "name_930025": ("응모하기", "Enter"),
    "desc_930012": ("누적 결제 금액에 따라 특별한 굿즈를 드려요.", "Special goods for your total purchases."),
    # Affection review
    "name_930026": ("호감도 리뷰", "Affection review"),
    "name_930027": ("옷 뽑으러 가기", "Go to the draws"),
    # Choice
    "name_930028": ("미리 보기", "Preview"),
    # Ads and offerwalls
    "name_930029": ("무료 충전소", "Free charging"),
    "name_930030": ("무료 충전소 A", "Offer list A"),
    "name_930031": ("무료 충전소 B", "Offer list B"),
    "desc_930013": ("미션을 완료하면 골드를 받아요.", "Complete offers to earn gold."),
    "name_930032": ("무료 보상", "Free rewards"),
    "name_930033": ("광고 보기", "Watch"),
    "name_930034": ("방문 보상", "Visit rewards"),
    "name_930035": ("광고", "Ad"),
    "name_930036": ("닫기", "Close"),
    "desc_930014": ("{0}초 후 보상", "Reward in {0} s"),
    "desc_930015": ("보상을 받을 수 있어요", "Reward earned"),
    "desc_930016": ("지금 볼 수 있는 광고가 없어요.", "No ad is available right now."),
    "name_930037": ("조각", "Piece"),
    "name_930038": ("사운드", "Sound"),
}

"""Wear items of every character: names, kinds and the id scheme.

Wear id = character * 10000 + kind * 1000 + number:
  kind 0   base wear (owned and worn from the start, no grade)
  kind 1-6 graded items of that WearType (1 top, 2 bottom, 3 hair, 4 body
           accessory, 5 face accessory, 6 one-piece), number = grade 1..3
  kind 7   set parts (no grade; obtained with their set)
  kind 8   event items and the heroine's story outfits
  kind 9   sets (wearSetList), number 1..2
So 11001 is Doyun's grade-1 top, 19001 his first set, 41003 Haram's grade-3 top.
"""

TOP, BOTTOM, HAIR, BODY, FACE, ALL = 1, 2, 3, 4, 5, 6

# Which slots an item empties when it is put on (besides its own slot).
UNEQUIP = {TOP: [ALL], BOTTOM: [ALL], HAIR: [], BODY: [], FACE: [], ALL: [TOP, BOTTOM]}

# Charm each item adds while owned, by grade (sets by set grade).
FACTOR_BY_GRADE = {0: 0, 1: 10, 2: 25, 3: 50}
SET_FACTOR_BY_GRADE = {2: 120, 3: 200}
EVENT_FACTOR = 30

BASE = {
    1: [(TOP, ("차콜 롱코트", "Charcoal Long Coat")), (BOTTOM, ("차콜 슬랙스", "Charcoal Slacks"))],
    2: [(TOP, ("머스터드 후디", "Mustard Hoodie")), (BOTTOM, ("워싱 청바지", "Washed Jeans"))],
    3: [(TOP, ("네이비 재킷", "Navy Jacket")), (BOTTOM, ("네이비 정장 바지", "Navy Suit Trousers"))],
    4: [(TOP, ("세이지 가디건", "Sage Cardigan")), (BOTTOM, ("크림 면바지", "Cream Chinos"))],
    5: [(TOP, ("코랄 블라우스", "Coral Blouse")), (BOTTOM, ("화이트 플리츠 스커트", "White Pleated Skirt"))],
}

# Graded items: per character and WearType, the grade 1, 2 and 3 item.
GRADED = {
    1: {TOP: [("그레이 니트", "Grey Knit"), ("울 롱코트", "Wool Long Coat"), ("암실 트렌치코트", "Darkroom Trench Coat")],
        BOTTOM: [("스트레이트 진", "Straight Jeans"), ("울 와이드 팬츠", "Wool Wide Trousers"), ("실버 핀턱 팬츠", "Silver Pintuck Trousers")],
        HAIR: [("검정 비니", "Black Beanie"), ("가죽 헤어밴드", "Leather Hairband"), ("모노 페도라", "Mono Fedora")],
        BODY: [("카메라 스트랩", "Camera Strap"), ("필름 크로스백", "Film Crossbody Bag"), ("빈티지 라이카 케이스", "Vintage Rangefinder Case")],
        FACE: [("은테 안경", "Silver-Rim Glasses"), ("틴트 선글라스", "Tinted Sunglasses"), ("뷰파인더 모노클", "Viewfinder Monocle")],
        ALL: [("작업용 점프수트", "Work Jumpsuit"), ("차콜 셋업", "Charcoal Set-Up"), ("갤러리 턱시도", "Gallery Tuxedo")]},
    2: {TOP: [("줄무늬 티셔츠", "Striped Tee"), ("데님 셔켓", "Denim Shacket"), ("무대용 자수 재킷", "Embroidered Stage Jacket")],
        BOTTOM: [("카고 반바지", "Cargo Shorts"), ("머스터드 조거", "Mustard Joggers"), ("패치워크 데님", "Patchwork Denim")],
        HAIR: [("바리스타 두건", "Barista Bandana"), ("볼캡", "Ball Cap"), ("기타 피크 헤어핀", "Guitar-Pick Hairpin")],
        BODY: [("캔버스 앞치마", "Canvas Apron"), ("기타 스트랩", "Guitar Strap"), ("골든 오르골 목걸이", "Golden Music-Box Pendant")],
        FACE: [("반창고 한 장", "One Plaster"), ("동그란 선글라스", "Round Sunglasses"), ("무대 스티커 세트", "Stage Sticker Set")],
        ALL: [("멜빵 작업복", "Dungaree Overalls"), ("데님 투피스", "Denim Two-Piece"), ("페스티벌 점프수트", "Festival Jumpsuit")]},
    3: {TOP: [("화이트 드레스셔츠", "White Dress Shirt"), ("와인 벨벳 재킷", "Wine Velvet Jacket"), ("실크 라펠 블레이저", "Silk-Lapel Blazer")],
        BOTTOM: [("그레이 정장 바지", "Grey Suit Trousers"), ("와인 체크 팬츠", "Wine Check Trousers"), ("턱시도 팬츠", "Tuxedo Trousers")],
        HAIR: [("포마드 세팅", "Pomade Styling"), ("은빛 헤어핀", "Silver Hairpin"), ("나이트 리본 타이", "Night Ribbon Tie")],
        BODY: [("가죽 서류가방", "Leather Briefcase"), ("회중시계", "Pocket Watch"), ("원단 견본 커프스", "Swatch Cufflinks")],
        FACE: [("무테 안경", "Rimless Glasses"), ("금테 안경", "Gold-Rim Glasses"), ("오페라 마스크", "Opera Mask")],
        ALL: [("쓰리피스 정장", "Three-Piece Suit"), ("와인 더블 수트", "Wine Double-Breasted Suit"), ("연회용 연미복", "Banquet Tailcoat")]},
    4: {TOP: [("줄자 맨투맨", "Tape-Measure Sweatshirt"), ("크림 꽈배기 니트", "Cream Cable Knit"), ("손누빔 재킷", "Hand-Quilted Jacket")],
        BOTTOM: [("세이지 멜빵바지", "Sage Dungarees"), ("코듀로이 팬츠", "Corduroy Trousers"), ("시침질 와이드 팬츠", "Basted Wide Trousers")],
        HAIR: [("민트 헤어핀", "Mint Hairpin"), ("니트 베레모", "Knit Beret"), ("실패 머리끈", "Thread-Spool Hair Tie")],
        BODY: [("바늘꽂이 팔찌", "Pincushion Bracelet"), ("천 토트백", "Cloth Tote"), ("황금 가위 목걸이", "Golden Scissors Necklace")],
        FACE: [("동그란 안경", "Round Glasses"), ("돋보기 안경", "Magnifier Glasses"), ("별무늬 안경", "Starry Glasses")],
        ALL: [("작업실 스목", "Studio Smock"), ("세이지 원피스형 작업복", "Sage Coverall"), ("졸업작품 셋업", "Graduation Collection Set")]},
}

# Two sets per lead; each names its three parts: (WearType, name).
SETS = {
    1: [(2, ("흑백 필름 세트", "Monochrome Film Set"),
         [(TOP, ("흑백 터틀넥", "Monochrome Turtleneck")), (BOTTOM, ("흑백 울 팬츠", "Monochrome Wool Trousers")), (BODY, ("흑백 필름 스카프", "Monochrome Film Scarf"))],
         ("이 옷이면 흑백 사진도 색이 나겠네요.", "In this, even black-and-white photos would have colour.")),
        (3, ("새벽 노출 세트", "Dawn Exposure Set"),
         [(ALL, ("새벽빛 롱코트", "Dawnlight Long Coat")), (HAIR, ("새벽빛 헤어라인", "Dawnlight Hair Styling")), (FACE, ("새벽빛 안경", "Dawnlight Glasses"))],
         ("새벽 다섯 시의 빛이에요. 당신한테 보여 주고 싶었어요.", "This is five a.m. light. I wanted you to see it."))],
    2: [(2, ("골목 공연 세트", "Alley Gig Set"),
         [(TOP, ("공연 티셔츠", "Gig Tee")), (BOTTOM, ("찢어진 청바지", "Ripped Jeans")), (HAIR, ("공연 헤어밴드", "Gig Headband"))],
         ("오늘 밤 앵콜은 너한테 바칠게!", "Tonight's encore is for you!")),
        (3, ("선셋 로스터 세트", "Sunset Roaster Set"),
         [(ALL, ("선셋 바리스타 수트", "Sunset Barista Suit")), (BODY, ("선셋 기타 케이스", "Sunset Guitar Case")), (FACE, ("선셋 선글라스", "Sunset Sunglasses"))],
         ("노을 맛 커피가 있다면 이런 색일 거야.", "If sunsets tasted like coffee, they'd be this colour."))],
    3: [(2, ("이사회 세트", "Boardroom Set"),
         [(TOP, ("이사회 조끼", "Boardroom Waistcoat")), (BOTTOM, ("이사회 바지", "Boardroom Trousers")), (BODY, ("이사회 넥타이", "Boardroom Tie"))],
         ("이 차림이면 어떤 협상이든 이깁니다.", "Dressed like this, I win every negotiation.")),
        (3, ("와인빛 무도회 세트", "Wine Ballroom Set"),
         [(ALL, ("와인빛 연미복", "Wine Tailcoat")), (HAIR, ("와인빛 헤어 세팅", "Wine Hair Styling")), (FACE, ("와인빛 가면", "Wine Half-Mask"))],
         ("…춤 신청은 제가 먼저 하겠습니다.", "...I'll be the one to ask for the first dance."))],
    4: [(2, ("시침질 세트", "Tacking Stitch Set"),
         [(TOP, ("시침질 블라우스", "Tacked Blouse")), (BOTTOM, ("시침질 스커트 팬츠", "Tacked Culottes")), (HAIR, ("시침핀 헤어밴드", "Pin Headband"))],
         ("완성 전의 옷이 제일 설레요.", "Clothes are most exciting right before they're finished.")),
        (3, ("첫 컬렉션 세트", "First Collection Set"),
         [(ALL, ("첫 컬렉션 코트드레스", "First Collection Coat-Dress")), (BODY, ("첫 컬렉션 케이프", "First Collection Cape")), (FACE, ("첫 컬렉션 안경", "First Collection Glasses"))],
         ("사장님이 아니었으면 이 옷은 없었을 거예요.", "Without you, this outfit would never have existed."))],
}

# One event item per lead (handed out by events and mail, never sold).
EVENT = {
    1: (FACE, ("기념 사진 배지", "Anniversary Photo Badge")),
    2: (BODY, ("기념 머그 키링", "Anniversary Mug Keyring")),
    3: (BODY, ("기념 원단 브로치", "Anniversary Fabric Brooch")),
    4: (HAIR, ("기념 골무 핀", "Anniversary Thimble Pin")),
}

# The heroine's story outfits (worn by scripts, never sold).
HEROINE_STORY = [
    (BODY, ("헴라인 앞치마", "Hemline Apron")),
    (TOP, ("노란 비옷", "Yellow Raincoat")),
    (ALL, ("런웨이 코랄 드레스", "Coral Runway Dress")),
    (ALL, ("파자마", "Pyjamas")),
]

TYPE_NOUN = {TOP: ("상의", "top"), BOTTOM: ("하의", "bottom"), HAIR: ("헤어 소품", "hair piece"),
             BODY: ("소품", "accessory"), FACE: ("얼굴 소품", "face accessory"), ALL: ("한 벌 옷", "one-piece")}

# Per character, a line about how the lead wears things (for descriptions).
FLAVOUR = {
    1: ("도윤이 셔터를 누르기 전에 한 번 더 매만질", "that Doyun would straighten once more before pressing the shutter"),
    2: ("이안이 에스프레소 향을 묻히고 다닐", "that Ian would carry around smelling of espresso"),
    3: ("태오가 원단부터 확인하고 고개를 끄덕일", "that Theo would nod at after checking the fabric first"),
    4: ("하람이 솔기 하나까지 들여다볼", "that Haram would study down to every seam"),
    5: ("헴라인 사장님의 하루를 함께할", "that keeps Hemline's owner company all day"),
}
GRADE_NOTE = {
    0: ("늘 입는 기본 옷.", "An everyday staple."),
    1: ("데일리로 입기 좋은 아이템.", "Easy to wear every day."),
    2: ("손님들이 자주 묻는 인기 아이템.", "A favourite customers keep asking about."),
    3: ("헴라인이 자랑하는 한정 아이템.", "A limited piece Hemline is proud of."),
}


def wear_id(char, kind, number):
    return char * 10000 + kind * 1000 + number


def describe(char, wtype, grade):
    noun_ko, noun_en = TYPE_NOUN[wtype]
    fl_ko, fl_en = FLAVOUR[char]
    note_ko, note_en = GRADE_NOTE[grade]
    article = "An" if noun_en[0] in "aeiou" else "A"
    return (f"{fl_ko} {noun_ko}. {note_ko}", f"{article} {noun_en} {fl_en}. {note_en}")

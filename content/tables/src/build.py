#!/usr/bin/env python3
"""Writes every table of the sample game and both text tables.

    python3 content/tables/src/build.py           # rewrite the files
    python3 content/tables/src/build.py --check   # exit 1 when a file differs from its sources

Rewrites content/tables/*.json and content/texts/*.json from the sources in
this folder (cast.py, wear.py, story_texts.py, ui_texts.py and
the per-screen ui_texts_*.py) and the numbers
below. The story scripts in content/scripts/ are read (when present) to count
each episode's choices. Output is deterministic: run it after every change and
commit the JSON it writes together with the change.
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the content folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cast  # noqa: E402
import story_texts as st  # noqa: E402
import glob  # noqa: E402
import importlib  # noqa: E402
import ui_texts  # noqa: E402
import wear as W  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
TABLES = os.path.join(ROOT, "content", "tables")
TEXTS = os.path.join(ROOT, "content", "texts")
SCRIPTS = os.path.join(ROOT, "content", "scripts")

# Reward types and resource ids of the reward dispatcher.
WEAR, WEAR_PIECE, WEAR_SET, WEAR_SET_PIECE, RESOURCE = 10, 11, 12, 13, 20
SUB_STORY, CALL, SNS = 40, 50, 60
GOLD, TICKET, MILEAGE, POINT = 101, 102, 103, 104

texts = {}  # key -> (Korean, English)


def text(key, ko, en):
    if key in texts and texts[key] != (ko, en):
        raise SystemExit(f"text {key} written twice with different wording")
    texts[key] = (ko, en)
    return key


def cells(row):
    """Every value of a table row is a JSON string."""
    out = {}
    for k, v in row.items():
        if isinstance(v, (list, tuple)):
            v = ",".join(str(x) for x in v)
        out[k] = str(v)
    return out


tables = {}


def table(name, rows):
    tables[name] = [cells(r) for r in rows]


# ---------------------------------------------------------------- characters

def build_characters():
    rows = []
    for c in cast.CHARACTERS:
        cid = c["id"]
        rows.append(dict(
            id=cid,
            textNameId=text(f"name_{300000 + cid}", *c["name"]),
            textBranchNameId=text(f"name_{300100 + cid}", *c["branch"]) if c["branch"][0] else "",
            textNicknameId=text(f"name_{300200 + cid}", *c["nick"]) if c["nick"][0] else "",
            textSNSIntroDescriptionId=text(f"desc_{300000 + cid}", *c["intro"]) if c["intro"][0] else "",
            textPhoneNumberId=text(f"name_{300300 + cid}", *c["phone"]) if c["phone"][0] else "",
            idleSpeechIdList=[cid * 100 + n + 1 for n in range(len(cast.IDLE.get(cid, [])))],
            wearEquipSpeechIdList=[cid * 100 + 10 + g for g in sorted(cast.WEAR_EQUIP.get(cid, {}))],
            notHaveWearEquipSpeechIdList=[cid * 100 + 20 + n + 1 for n in range(len(cast.NOT_HAVE.get(cid, [])))],
            pushPortraitFileName=f"push_c{cid}",
            snsPortraitFileName=f"Public_profile_c{cid}",
            smallPortraitFileName=f"Public_small_c{cid}",
            gachaPortraitFileName=f"Gacha_portrait_c{cid}",
            storyBGImageFileName=f"story_bg_c{cid}",
            factor=0,
            demandHappyEndingFactor=HAPPY_ENDING_FACTOR if cid in cast.HEROES else 0,
            isHero=1 if cid in cast.HEROES else 0,
            follower=c["follower"],
            following=c["following"],
        ))
    table("characterList", rows)

    idle, equip, nothave, touch, comments = [], [], [], [], []
    for cid, lines in cast.IDLE.items():
        for n, (ko, en) in enumerate(lines):
            sid = cid * 100 + n + 1
            idle.append(dict(id=sid, textDescriptionId=text(f"desc_{310000 + sid}", ko, en),
                             voiceFileName=f"v_idle_{sid}" if n < 2 else ""))
    for cid, by_grade in cast.WEAR_EQUIP.items():
        for grade, (ko, en) in sorted(by_grade.items()):
            sid = cid * 100 + 10 + grade
            equip.append(dict(id=sid, wearGrade=grade, textDescriptionId=text(f"desc_{310000 + sid}", ko, en),
                              voiceFileName=""))
    for cid, lines in cast.NOT_HAVE.items():
        for n, (ko, en) in enumerate(lines):
            sid = cid * 100 + 20 + n + 1
            nothave.append(dict(id=sid, textDescriptionId=text(f"desc_{310000 + sid}", ko, en), voiceFileName=""))
    for cid, entries in cast.TOUCH.items():
        for k, (part, factor, lines) in enumerate(entries):
            sid = cid * 100 + 30 + k + 1
            ids = [text(f"desc_{313000 + cid * 100 + (k + 1) * 10 + j}", ko, en) for j, (ko, en) in enumerate(lines)]
            touch.append(dict(id=sid, characterId=cid, part=part, factor=factor, textDescriptionIdList=ids,
                              voiceFileName=""))
    for cid, lines in cast.FACTOR_COMMENTS.items():
        for (grade, demand), (ko, en) in zip(FACTOR_GRADES, lines):
            comments.append(dict(id=cid, characterId=cid, grade=grade, demandCharacterFactor=demand,
                                 textDescriptionId=text(f"desc_{320000 + cid * 10 + grade}", ko, en)))
    table("characterIdleSpeechList", idle)
    table("characterWearEquipSpeechList", equip)
    table("characterNotHaveWearEquipSpeechList", nothave)
    table("characterTouchSpeechList", touch)
    table("characterFactorCommentList", comments)


# ---------------------------------------------------------------- wear

# Grade rows: single items and sets. Sold-out count, pieces per copy, parcel
# time, shop experience and gold per parcel, gold per sold piece.
GRADES = {
    # grade: (soldout, pieces, delivery s, exp, parcel gold, piece gold)
    (1, 0): (5, 10, 600, 15, 150, 10),
    (2, 0): (4, 15, 1800, 40, 400, 20),
    (3, 0): (3, 20, 3600, 90, 900, 40),
    (1, 1): (3, 30, 1800, 40, 400, 15),
    (2, 1): (3, 30, 3600, 90, 900, 25),
    (3, 1): (2, 40, 7200, 200, 2000, 50),
}

# Fitting-room prices: grade -> (resource, price, shop level that opens it).
GOOD_PRICE = {1: (GOLD, 1200, 1), 2: (GOLD, 3000, 3), 3: (MILEAGE, 150, 6)}
SET_PRICE = {2: (MILEAGE, 400, 9)}  # grade-3 sets come in store packages

HAPPY_ENDING_FACTOR = 100
FACTOR_GRADES = [(1, 20), (2, 60), (3, 100), (4, 200), (5, 400)]

wear_rows, set_rows = [], []
fitting_goods = []  # (wear id, row) for tab 4


def add_wear(wid, cid, wtype, grade, name, *, base=0, part=0, event=0, factor=None):
    ko, en = name
    dko, den = W.describe(cid, wtype, grade)
    wear_rows.append(dict(
        id=wid,
        textNameId=text(f"name_6{wid:05d}", ko, en),
        textDescriptionId=text(f"desc_6{wid:05d}", dko, den),
        thumbnailFileName=f"thumb_wear_{wid}",
        grade=grade,
        characterId=cid,
        factor=W.FACTOR_BY_GRADE[grade] if factor is None else factor,
        unequipWearTypeList=W.UNEQUIP[wtype],
        wearImageFileName=f"wear_{wid}",
        type=wtype,
        isBaseWear=base,
        isSetPartsWear=part,
        isEventWear=event,
    ))


def build_wear():
    for cid, items in W.BASE.items():
        for n, (wtype, name) in enumerate(items):
            add_wear(W.wear_id(cid, 0, n + 1), cid, wtype, 0, name, base=1)
    for cid, by_type in W.GRADED.items():
        for wtype, names in by_type.items():
            for grade, name in enumerate(names, start=1):
                add_wear(W.wear_id(cid, wtype, grade), cid, wtype, grade, name)
    for cid, sets in W.SETS.items():
        for sn, (grade, name, parts, equip_line) in enumerate(sets, start=1):
            sid = W.wear_id(cid, 9, sn)
            part_ids = []
            for pn, (wtype, pname) in enumerate(parts, start=1):
                pid = W.wear_id(cid, 7, sn * 10 + pn)
                add_wear(pid, cid, wtype, 0, pname, part=1)
                part_ids.append(pid)
            ko, en = name
            set_rows.append(dict(
                id=sid,
                textNameId=text(f"name_6{sid:05d}", ko, en),
                textDescriptionId=text(f"desc_6{sid:05d}",
                                       f"{ko}. 세 가지 아이템을 한 번에 입는 세트예요.",
                                       f"The {en}: three pieces worn together."),
                thumbnailFileName=f"thumb_wear_{sid}",
                grade=grade,
                characterId=cid,
                factor=W.SET_FACTOR_BY_GRADE[grade],
                unequipWearTypeList=sorted({t for t, _ in parts} | ({W.TOP, W.BOTTOM} if any(t == W.ALL for t, _ in parts) else {W.ALL})),
                textEquipDescriptionId=text(f"desc_7{sid:05d}", *equip_line),
                voiceEquipFileName=f"v_set_{sid}",
                wearIdList=part_ids,
            ))
    for cid, (wtype, name) in W.EVENT.items():
        add_wear(W.wear_id(cid, 8, 1), cid, wtype, 2, name, event=1, factor=W.EVENT_FACTOR)
    for n, (wtype, name) in enumerate(W.HEROINE_STORY, start=1):
        add_wear(W.wear_id(5, 8, n), 5, wtype, 0, name)

    table("wearList", wear_rows)
    table("wearSetList", set_rows)
    grade_rows = []
    for grade in (1, 2, 3):
        for is_set in (0, 1):
            soldout, pieces, secs, exp, gold, piece_gold = GRADES[(grade, is_set)]
            grade_rows.append(dict(
                id=grade, isSetWear=is_set,
                imageFileName=f"Public_grade_{'set_' if is_set else ''}{grade}",
                demandSoldoutCount=soldout, pieceCompleteCount=pieces, deliverySecond=secs,
                rewardShoppingMallExp=exp,
                deliveryFinishRewardType=RESOURCE, deliveryFinishRewardRefId=GOLD, deliveryFinishRewardCount=gold,
                sellPieceRewardType=RESOURCE, sellPieceRewardRefId=GOLD, sellPieceRewardCount=piece_gold,
            ))
    table("wearGradeList", grade_rows)

    # Outfits the scripts put on (slot text "id_face_cheek_outfit").
    def base_of(cid):
        return [r["id"] for r in wear_rows if r["characterId"] == cid and r["isBaseWear"] == 1]
    outfits = []
    for cid in (1, 2, 3, 4):
        outfits.append(dict(id=cid * 100 + 1, wearList=base_of(cid)))
    outfits += [
        dict(id=102, wearList=[W.wear_id(1, W.ALL, 3), W.wear_id(1, W.HAIR, 2)]),    # Doyun's show suit
        dict(id=202, wearList=[W.wear_id(2, W.TOP, 3), W.wear_id(2, W.BOTTOM, 3)]),  # Ian's stage jacket
        dict(id=302, wearList=[W.wear_id(3, W.ALL, 3), W.wear_id(3, W.HAIR, 3)]),    # Theo's wine tuxedo
        dict(id=402, wearList=[W.wear_id(4, W.ALL, 1), W.wear_id(4, W.FACE, 1)]),    # Haram's designer smock
        dict(id=501, wearList=base_of(5)),
        dict(id=502, wearList=[W.wear_id(5, 8, 3)]),                                 # the finale dress
        dict(id=503, wearList=base_of(5) + [W.wear_id(5, 8, 1)]),                    # at work, apron on
        dict(id=504, wearList=[W.wear_id(5, 8, 2), W.wear_id(5, 0, 2)]),             # raincoat
        dict(id=505, wearList=[W.wear_id(5, 8, 4)]),                                 # pyjamas
    ]
    table("wearSettings", outfits)


# ---------------------------------------------------------------- draws

def build_draws():
    graded = [r for r in wear_rows if r["grade"] > 0 and r["isEventWear"] == 0]
    sets2 = [s for s in set_rows if s["grade"] == 2]
    pools = [dict(id=1, textNameId=text("name_820001", "헴라인 옷장 뽑기", "Hemline Wardrobe Draw")),
             dict(id=2, textNameId=text("name_820002", "열 번째 행운 뽑기", "Lucky Tenth Draw"))]
    # pool -> [(group, weight, [(type, ref, count, rate)])]
    piece_count = {1: 3, 2: 3, 3: 2}
    content = {
        1: [(1, 55, [(WEAR_PIECE, r["id"], piece_count[r["grade"]], 1) for r in graded]),
            (2, 28, [(WEAR, r["id"], 1, 1) for r in graded if r["grade"] == 1]),
            (3, 12, [(WEAR, r["id"], 1, 1) for r in graded if r["grade"] == 2]),
            (4, 4, [(WEAR, r["id"], 1, 1) for r in graded if r["grade"] == 3]),
            (5, 1, [(WEAR_SET_PIECE, s["id"], 3, 1) for s in sets2])],
        2: [(1, 75, [(WEAR, r["id"], 1, 1) for r in graded if r["grade"] == 2]),
            (2, 22, [(WEAR, r["id"], 1, 1) for r in graded if r["grade"] == 3]),
            (3, 3, [(WEAR_SET, s["id"], 1, 1) for s in sets2])],
    }
    groups, prizes = [], []
    for pool, gl in content.items():
        for group, weight, items in gl:
            groups.append(dict(id=pool * 100 + group, randomObjectId=pool, group=group, rate=weight))
            for rtype, ref, count, rate in items:
                prizes.append(dict(id=100000 * pool + len([p for p in prizes if p["randomObjectId"] == pool]) + 1,
                                   randomObjectId=pool, group=group, rewardType=rtype, rewardRefId=ref,
                                   rewardCount=count, rate=f"{rate:.1f}"))
    table("randomObjectList", pools)
    table("randomObjectGroupList", groups)
    table("randomObjectRewardList", prizes)
    table("shopGachaList", [dict(id=1, leverIdList=[1, 2], bgFileName="Gacha_bg_1")])
    table("shopGachaLeverList", [
        dict(id=1, randomObjectIdList=[1], buyResourceRefId=TICKET, buyResourceCount=1,
             rewardType=RESOURCE, rewardRefId=MILEAGE, rewardCount=5, shopPayPerViewId=1101),
        dict(id=2, randomObjectIdList=[1] * 9 + [2], buyResourceRefId=TICKET, buyResourceCount=10,
             rewardType=RESOURCE, rewardRefId=MILEAGE, rewardCount=60, shopPayPerViewId=1101),
    ])


# ---------------------------------------------------------------- store

def good(gid, tab, sort, name, desc, price_ref, price, rewards, *, image="", daily=0, limit=0, iap=0,
         bonus=0.0, view=0, mall=1, mileage_level=0, cash=0, ui=(0, 0), display=0, server=0, name_id=None,
         desc_id=None):
    row = dict(
        id=gid,
        textNameId=name_id or text(f"name_8{gid:05d}", *name),
        textDescriptionId=desc_id or text(f"desc_8{gid:05d}", *desc),
        imageFileName=image, tab=tab, sortNumber=sort, dailyLimitBuyCount=daily, limitBuyCount=limit,
        iapId=iap, bonusRate=f"{bonus:.1f}", demandShoppingMallLevel=mall, demandCashMileageId=mileage_level,
        isCashWear=cash, uiType=ui[0], uiSubType=ui[1], popupShopType=0,
        buyResourceRefId=price_ref, buyResourceCount=price, viewResourceCount=view,
        rewardTypeList=[r[0] for r in rewards], rewardRefIdList=[r[1] for r in rewards],
        rewardCountList=[r[2] for r in rewards], shopPackageDisplayId=display, saleServerType=server,
    )
    return row


def build_store():
    rows = []
    grade3_sets = {s["characterId"]: s for s in set_rows if s["grade"] == 3}
    # Tab 1: packages (the real-money tier; the desktop build hands them over directly).
    rows += [
        good(1001, 1, 90, ("신장개업 패키지", "Grand Opening Pack"),
             ("가게를 막 연 사장님을 위한 한 번뿐인 응원 선물.", "A one-time boost for a shop that just opened its doors."),
             0, 0, [(RESOURCE, TICKET, 20), (RESOURCE, GOLD, 10000), (RESOURCE, POINT, 100)],
             image="pkg_1001", limit=1, iap=1, display=5),
        good(1002, 1, 80, ("매일 티켓 꾸러미", "Daily Ticket Bundle"),
             ("하루 한 번, 뽑기 티켓 5장.", "Five draw tickets, once a day."),
             0, 0, [(RESOURCE, TICKET, 5), (RESOURCE, POINT, 30)],
             image="pkg_1002", daily=1, iap=2, display=6),
    ]
    pkg_names = {1: ("도윤 스페셜 패키지", "Doyun Special Pack"), 2: ("이안 스페셜 패키지", "Ian Special Pack"),
                 3: ("태오 스페셜 패키지", "Theo Special Pack"), 4: ("하람 스페셜 패키지", "Haram Special Pack")}
    for cid in (1, 2, 3, 4):
        s = grade3_sets[cid]
        rows.append(good(1010 + cid, 1, 70 - cid, pkg_names[cid],
                         ("이 패키지에서만 얻을 수 있는 세트와 티켓.", "A set found only in this pack, plus tickets."),
                         0, 0, [(WEAR_SET, s["id"], 1), (RESOURCE, TICKET, 10), (RESOURCE, POINT, 150)],
                         image=f"pkg_{1010 + cid}", limit=1, iap=2 + cid, display=cid))
    # Tab 2: tickets for gold. 2001 is the single ticket the draw machine offers when short.
    rows += [
        good(2001, 2, 30, ("뽑기 티켓 1장", "1 Draw Ticket"), ("옷장 뽑기에 쓰는 티켓.", "A ticket for the wardrobe draw."),
             GOLD, 300, [(RESOURCE, TICKET, 1), (RESOURCE, POINT, 3)], image="shop_ticket_1"),
        good(2002, 2, 20, ("뽑기 티켓 10장", "10 Draw Tickets"), ("10장을 한 번에! 조금 더 저렴해요.", "Ten at once, a little cheaper."),
             GOLD, 2700, [(RESOURCE, TICKET, 10), (RESOURCE, POINT, 30)], image="shop_ticket_10", bonus=0.1),
        good(2003, 2, 10, ("오늘의 특가 티켓 5장", "Today's Deal: 5 Tickets"), ("하루 한 번만 살 수 있는 특가.", "A bargain you can grab once a day."),
             GOLD, 1000, [(RESOURCE, TICKET, 5), (RESOURCE, POINT, 15)], image="shop_ticket_5", daily=1, view=1500),
    ]
    # Tab 3: gold for tickets, and a free daily gift.
    rows += [
        good(3001, 3, 30, ("골드 1,000", "1,000 Gold"), ("티켓 4장을 골드로 바꿔요.", "Trade 4 tickets for gold."),
             TICKET, 4, [(RESOURCE, GOLD, 1000), (RESOURCE, POINT, 4)], image="shop_gold_1"),
        good(3002, 3, 20, ("골드 3,000", "3,000 Gold"), ("티켓 10장으로 더 많은 골드를.", "More gold for 10 tickets."),
             TICKET, 10, [(RESOURCE, GOLD, 3000), (RESOURCE, POINT, 10)], image="shop_gold_2", bonus=0.2),
        good(3003, 3, 40, ("오늘의 동전 주머니", "Today's Coin Pouch"), ("매일 받는 작은 선물.", "A small gift, every day."),
             GOLD, 0, [(RESOURCE, GOLD, 300)], image="shop_gold_free", daily=1),
    ]
    # Tab 4: every lead's wear in the fitting room.
    sort = 0
    for r in wear_rows:
        cid, wid = r["characterId"], r["id"]
        if cid not in cast.HEROES:
            continue
        sort += 1
        grade = r["grade"]
        if r["isBaseWear"] or r["isSetPartsWear"] or r["isEventWear"]:
            rows.append(good(400000 + wid, 4, sort, None, None, 0, 0, [(WEAR, wid, 1)],
                             name_id=r["textNameId"], desc_id="0"))
            continue
        ref, price, level = GOOD_PRICE[grade]
        rows.append(good(400000 + wid, 4, sort, None, None, ref, price, [(WEAR, wid, 1)], mall=level,
                         name_id=r["textNameId"], desc_id="desc_870001" if level > 1 else "0"))
    for s in set_rows:
        sort += 1
        sid, cid = s["id"], s["characterId"]
        if s["grade"] in SET_PRICE:
            ref, price, level = SET_PRICE[s["grade"]]
            rows.append(good(400000 + sid, 4, sort, None, None, ref, price, [(WEAR_SET, sid, 1)], mall=level,
                             name_id=s["textNameId"], desc_id="desc_870001"))
        else:
            rows.append(good(400000 + sid, 4, sort, None, None, 0, 0, [(WEAR_SET, sid, 1)], cash=1,
                             mileage_level=1002, ui=(3, 1010 + cid),
                             name_id=s["textNameId"], desc_id="desc_870003"))
    table("shopContentsList", rows)

    table("shopPackageDisplayList", [
        dict(id=i, bannerFileName=f"banner_pkg_{i}", imageFileName=f"pkg_look_{i}",
             ImageButtonBuy="Store_btn_buy_on", ImageButtonBuyOff="Store_btn_buy_off",
             textColorButtonBuy=color)
        for i, color in [(1, "#FFFFFF"), (2, "#5A3A12"), (3, "#FFFFFF"), (4, "#2F4A3A"), (5, "#FFFFFF"), (6, "#7A3B2E")]])
    table("iapList", [
        dict(id=1, rewardType=RESOURCE, rewardRefId=MILEAGE, rewardCount=100),
        dict(id=2, rewardType=RESOURCE, rewardRefId=GOLD, rewardCount=500),
    ] + [dict(id=2 + cid, rewardType=RESOURCE, rewardRefId=MILEAGE, rewardCount=200) for cid in (1, 2, 3, 4)])

    # Store mileage: three levels of five gifts each (5 = the big gift).
    levels = {
        1001: [(30, 0, [(RESOURCE, GOLD, 500)]), (60, 0, [(RESOURCE, TICKET, 2)]), (100, 0, [(RESOURCE, GOLD, 1000)]),
               (150, 0, [(RESOURCE, TICKET, 3)]),
               (200, 1, [(RESOURCE, TICKET, 10), (RESOURCE, GOLD, 5000), (RESOURCE, MILEAGE, 300)])],
        1002: [(260, 0, [(RESOURCE, GOLD, 1500)]), (330, 0, [(RESOURCE, TICKET, 4)]), (400, 0, [(RESOURCE, GOLD, 2000)]),
               (480, 0, [(RESOURCE, TICKET, 5)]),
               (600, 1, [(WEAR_SET, grade3_sets[c]["id"], 1) for c in (1, 2, 3, 4)])],
        1003: [(700, 0, [(RESOURCE, GOLD, 3000)]), (800, 0, [(RESOURCE, TICKET, 6)]), (900, 0, [(RESOURCE, MILEAGE, 200)]),
               (1000, 0, [(RESOURCE, TICKET, 8)]),
               (1200, 0, [(RESOURCE, TICKET, 20), (RESOURCE, GOLD, 10000)])],
    }
    mileage_rows = []
    next_level = {1001: 1002, 1002: 1003, 1003: 0}
    for level, steps in levels.items():
        for step, (point, choice, rewards) in enumerate(steps, start=1):
            mileage_rows.append(dict(
                id=level, rewardStep=step, demandMileagePoint=point, isRewardChoice=choice,
                rewardTypeList=[r[0] for r in rewards], rewardRefIdList=[r[1] for r in rewards],
                rewardCountList=[r[2] for r in rewards],
                nextId=next_level[level] if step == len(steps) else 0))
    table("shopCashMileageList", mileage_rows)

    # Rewarded videos: 1101 the free draw, 1201 the ad mission with its view-count bonuses.
    table("shopPayPerViewList", [
        dict(id=1101, rewardType=RESOURCE, rewardRefId=MILEAGE, rewardCount=5, cooltime=600, dailyMaxViewCount=3,
             ppvMileageId=0),
        dict(id=1201, rewardType=RESOURCE, rewardRefId=GOLD, rewardCount=300, cooltime=60, dailyMaxViewCount=10,
             ppvMileageId=1301),
    ])
    table("shopPayPerViewMileageList", [
        dict(id=1301, isDailyInt=1, viewCountList=[3, 5, 10], rewardTypeList=[RESOURCE] * 3,
             rewardRefIdList=[TICKET, TICKET, TICKET], rewardCountList=[1, 2, 5]),
    ])
    table("shopLandingList", [
        dict(id=1, textNameId=text("name_810001", "헴라인 소식 둘러보기", "Browse Hemline News"),
             landingPageAddress="https://example.com/hemline/news", imageFileName="landing_news", order=2,
             rewardType=RESOURCE, rewardRefId=TICKET, rewardCount=2),
        dict(id=2, textNameId=text("name_810002", "제작 일기 읽기", "Read the Making-Of Diary"),
             landingPageAddress="https://example.com/hemline/diary", imageFileName="landing_diary", order=1,
             rewardType=RESOURCE, rewardRefId=GOLD, rewardCount=500),
    ])


# ---------------------------------------------------------------- shopping mall

def build_mall():
    max_exp = [50, 100, 150, 250, 350, 500, 650, 800, 1000, 0]
    guests = [2, 2, 3, 3, 3, 4, 4, 4, 4, 4]
    rows = []
    for lv, (exp, guest) in enumerate(zip(max_exp, guests), start=1):
        rows.append(dict(id=lv, maxExp=exp, prefabFileName=1 if lv in (3, 6, 9) else 0, guestCount=guest,
                         rewardType=RESOURCE, rewardRefId=GOLD, rewardNormalCount=200 + 80 * (lv - 1),
                         rewardPPVCount=2 * (200 + 80 * (lv - 1))))
    table("shoppingMallList", rows)
    windows = [(8 * 3600, 10 * 3600), (12 * 3600, 14 * 3600), (18 * 3600, 20 * 3600), (21 * 3600, 23 * 3600 + 59 * 60)]
    table("shoppingMallRewardSaleTimeList", [dict(id=i, secondList=list(w)) for i, w in enumerate(windows, start=1)])


# ---------------------------------------------------------------- stories

def script_choice_count(name):
    """All options of all choice rows of a script (0 when it is not written yet)."""
    path = os.path.join(SCRIPTS, name + ".json")
    if not os.path.exists(path):
        return 0
    with open(path, encoding="utf-8") as f:
        rows = json.load(f)
    return sum(len(r.get("ment", "").split("|")) for r in rows
               if isinstance(r, dict) and len(r.get("ment", "").split("|")) > 1)


def build_stories():
    post_for_stage = {v[3]: pid for pid, v in st.POSTS.items() if v[3]}
    branch = text("desc_401000", "매력이 부족해서 이야기가 다른 길로 흘러갔어요.",
                  "Not enough charm: the story took another path.")
    rows = []
    for sid, (script, ko, en) in st.STAGES.items():
        ending = sid > 18
        rewards = [(RESOURCE, GOLD, 300 + 50 * sid), (RESOURCE, TICKET, 3 if sid % 3 == 0 else 2)]
        if sid in post_for_stage:
            rewards.append((SNS, post_for_stage[sid], 1))
        if ending:
            rewards = [(RESOURCE, TICKET, 10)]
        perfect = (RESOURCE, TICKET, 5) if sid % 2 == 0 else (RESOURCE, GOLD, 1000)
        if ending:  # a keepsake of the lead whose ending it is: the lead's event item
            perfect = (WEAR, W.wear_id(sid - 18, 8, 1), 1)
        prev = sid - 1
        if ending:
            close = ("엔딩 화면에서 매력이 충분한 사람을 고르면 열려요.", "Opens from the ending screen for a lead with enough charm.")
        elif prev == 0:
            close = ("프롤로그를 읽으면 열려요.", "Read the prologue to open this one.")
        else:
            close = (f"{prev}화를 끝까지 읽으면 열려요.", f"Finish episode {prev} to open this one.")
        rows.append(dict(
            id=sid,
            textNameId=text(f"name_{400000 + sid}", ko, en),
            textCloseDescriptionId=text(f"desc_{400000 + sid}", *close),
            imageFileName=f"main_story_{sid}", listImageFileName=f"main_story_list_{sid}",
            branchIconImageFileName="Story_branch_icon", textBranchDescriptionId=branch,
            scriptFileName=script, noticeScriptFileName=st.NOTICE_SCRIPTS.get(sid, ""),
            totalConditionChoicesCount=script_choice_count(script),
            completeRewardTypeList=[r[0] for r in rewards], completeRewardRefIdList=[r[1] for r in rewards],
            completeRewardCountList=[r[2] for r in rewards],
            perfectCompleteRewardType=perfect[0], perfectCompleteRewardRefId=perfect[1],
            perfectCompleteRewardCount=perfect[2],
        ))
    table("stageList", rows)

    # Quests that open side stories (1xxx) and calls (2xxx).
    MAIN_CLEAR, SUB_CLEAR, MAIN_SELECT, GET_WEAR, GET_SET, FACTOR = 10, 11, 12, 20, 21, 30
    quests = {
        1011: (MAIN_CLEAR, 0, 3), 1012: (FACTOR, 1, 30),
        1021: (MAIN_CLEAR, 0, 2), 1022: (MAIN_SELECT, 2, 9),
        1031: (MAIN_CLEAR, 0, 5), 1032: (FACTOR, 3, 30),
        1041: (MAIN_CLEAR, 0, 6), 1042: (GET_WEAR, 0, W.wear_id(4, W.TOP, 1)),
        2011: (MAIN_CLEAR, 0, 4), 2012: (GET_SET, 0, W.wear_id(1, 9, 1)),
        2021: (MAIN_CLEAR, 0, 1), 2022: (FACTOR, 2, 40),
        2031: (MAIN_CLEAR, 0, 6), 2032: (GET_SET, 0, W.wear_id(3, 9, 1)),
        2041: (MAIN_CLEAR, 0, 7), 2042: (FACTOR, 4, 40),
    }
    table("questList", [dict(id=q, missionType=t, missionValue=v, missionCount=c) for q, (t, v, c) in quests.items()])
    mission_texts = {
        MAIN_CLEAR: ("{0}화를 끝까지 읽기", "Finish episode {0}"),
        SUB_CLEAR: ("외전 하나 읽기", "Read a side story"),
        MAIN_SELECT: ("{1}화에서 {0} 선택하기", "Choose {0} in episode {1}"),
        GET_WEAR: ("{0} 얻기", "Get the {0}"),
        GET_SET: ("{0} 얻기", "Get the {0}"),
        FACTOR: ("{0}의 매력 {1} 이상", "{0}'s charm at {1} or more"),
    }
    table("questMissionTypeList", [dict(id=t, type=t, textDescriptionId=text(f"desc_{430000 + t}", ko, en))
                                   for t, (ko, en) in mission_texts.items()])

    def navi(quest):
        t, v, c = quests[quest]
        if t in (MAIN_CLEAR, MAIN_SELECT):
            return 2, c
        if t in (GET_WEAR, GET_SET):
            return 8, c
        return 7, 0  # charm comes from clothes: to the draw machine

    sub_price = {1: (RESOURCE, GOLD, 1500), 2: (RESOURCE, GOLD, 3000)}
    subs = []
    for sid, (cid, script, ko, en, dko, den) in st.SUB_STORIES.items():
        n = sid % 10
        ptype, pref, pcount = sub_price[n]
        ui = navi(1000 + sid)
        subs.append(dict(id=sid, textNameId=text(f"name_{410000 + sid}", ko, en),
                         textDescriptionId=text(f"desc_{410000 + sid}", dko, den),
                         scriptFileName=script, characterId=cid, uiType=ui[0], uiSubType=ui[1], questId=1000 + sid,
                         buyResourceType=ptype, buyResourceRefId=pref, buyResourceCount=pcount, serverType=0))
    table("characterStoryList", subs)

    calls = []
    for cid_call, (cid, script, video, ko, en) in st.CALLS.items():
        price = (RESOURCE, GOLD, 800) if not video else (RESOURCE, TICKET, 3)
        calls.append(dict(id=cid_call, textNameId=text(f"name_{420000 + cid_call}", ko, en), scriptFileName=script,
                          voiceFileName=f"v_call_{cid_call}", sortNumber=cid_call, isVideoCall=video,
                          characterId=cid, questId=2000 + cid_call,
                          buyResourceType=price[0], buyResourceRefId=price[1], buyResourceCount=price[2]))
    table("characterPhoneCallList", calls)

    posts = []
    for pid, (cid, script, base, stage, illust, voice) in st.POSTS.items():
        posts.append(dict(id=pid, thumbnailFileName=f"thumbnail_post_sns_{pid}", imageFileName=f"post_sns_{pid}",
                          illustFileName=f"illust_post_{pid}" if illust else "0", characterId=cid, isBase=base,
                          voiceFileName=f"v_sns_{pid}" if voice else "0", scriptFileName=script,
                          linkStageId=stage))
    table("characterSNSPostList", posts)

    table("speechBubblePosList", [dict(id=1, posX="0.0", posY="380.0"), dict(id=2, posX="0.0", posY="0.0"),
                                  dict(id=3, posX="0.0", posY="-300.0")])


# ---------------------------------------------------------------- resources, guides, events, settings

def build_misc():
    resources = [
        (GOLD, ("골드", "Gold"), ("옷을 사고 이야기를 여는 데 쓰는 돈.", "Money for clothes and new stories."), "item_gold", 3000, 99999999),
        (TICKET, ("뽑기 티켓", "Draw Ticket"), ("옷장 뽑기를 돌리는 티켓.", "Spins the wardrobe draw."), "item_ticket", 10, 9999),
        (MILEAGE, ("뽑기 마일리지", "Draw Mileage"), ("뽑을 때마다 쌓여요. 피팅룸의 특별한 옷을 살 수 있어요.",
                                                  "Builds up with every draw. Buys special clothes in the fitting room."), "item_mileage", 0, 99999),
        (POINT, ("스토어 포인트", "Store Points"), ("스토어에서 살 때마다 쌓이고 선물로 바뀌어요.",
                                                 "Earned with store purchases, turned into gifts."), "item_point", 0, 1200),
    ]
    table("resourceList", [dict(id=i, textNameId=text(f"name_{500000 + i}", *n), textDescriptionId=text(f"desc_{500000 + i}", *d),
                                iconFileName=icon, defaultCount=dc, maxCount=mc) for i, n, d, icon, dc, mc in resources])
    reward_types = [
        (WEAR, ("옷", "Wear"), ("캐릭터에게 입힐 수 있는 옷.", "Clothes for the cast."), "reward_wear"),
        (WEAR_PIECE, ("옷 조각", "Wear Pieces"), ("모으면 옷을 싸게 살 수 있어요.", "Collect them to buy clothes for less."), "item_puzzle_1"),
        (WEAR_SET, ("세트 옷", "Wear Set"), ("함께 입는 옷 한 벌.", "Pieces worn together."), "reward_set"),
        (WEAR_SET_PIECE, ("세트 조각", "Set Pieces"), ("모으면 세트를 싸게 살 수 있어요.", "Collect them to buy a set for less."), "item_puzzle_2"),
        (RESOURCE, ("재화", "Currency"), ("골드, 티켓, 마일리지, 포인트.", "Gold, tickets, mileage and points."), "reward_resource"),
        (30, ("터치 대사", "Touch Line"), ("캐릭터의 새 대사.", "A new line from the cast."), "reward_touch"),
        (31, ("프로필 소개", "Profile Intro"), ("캐릭터의 새 소개글.", "A new profile intro."), "reward_intro"),
        (SUB_STORY, ("외전", "Side Story"), ("캐릭터의 외전 이야기.", "A side story of the cast."), "reward_substory"),
        (CALL, ("전화", "Call"), ("캐릭터와의 통화.", "A call with the cast."), "reward_call"),
        (SNS, ("게시물", "Post"), ("캐릭터의 새 게시물.", "A new post by the cast."), "reward_sns"),
    ]
    table("rewardTypeList", [dict(id=i, textNameId=text(f"name_{500000 + i}", *n), textDescriptionId=text(f"desc_{500000 + i}", *d),
                                  iconFileName=icon) for i, n, d, icon in reward_types])

    guide_pages = {
        1: [("로비예요. 캐릭터를 터치하면 말을 걸어요.", "This is the lobby. Tap a lead to chat.", (0, 0, 0, 0)),
            ("이야기 버튼으로 에피소드를 읽어요.", "The story button opens the episodes.", (40, 900, 460, 220)),
            ("옷을 모을수록 캐릭터의 매력이 올라가요.", "Every item you collect raises a lead's charm.", (480, 900, 40, 220))],
        2: [("피팅룸에서 옷을 골라 입혀 보세요.", "Dress the leads in the fitting room.", (0, 0, 0, 0)),
            ("조각을 모으면 옷을 싸게 살 수 있어요.", "Pieces make clothes cheaper.", (380, 600, 40, 420))],
        3: [("같은 옷이 두 벌 이상이면 택배로 팔 수 있어요.", "With two or more copies, ship the spare.", (40, 300, 40, 700)),
            ("택배가 도착하면 골드와 경험치를 받아요.", "Arrived parcels pay gold and experience.", (0, 0, 0, 0))],
        4: [("티켓으로 옷장 뽑기를 돌려요. 열 번 뽑기의 마지막은 특별해요!", "Spend tickets on the draw. The tenth pull of a ten-draw is special!", (0, 0, 0, 0))],
    }
    guides = []
    for gtype, pages in guide_pages.items():
        for page, (ko, en, (left, top, right, bottom)) in enumerate(pages, start=1):
            gid = gtype * 10 + page
            guides.append(dict(id=gid, type=gtype, page=page, imageFileName=f"guide_{gtype}_{page}", left=left, top=top,
                               right=right, bottom=bottom, textDescriptionId=text(f"desc_{440000 + gid}", ko, en)))
    table("guideList", guides)
    table("eventList", [dict(id=1, startDate="2025-01-01 00:00:00", endDate="2031-12-31 23:59:59",
                             addressInputDate="2032-01-15 23:59:59", iconFileName="event_icon_1",
                             linkAddress="https://example.com/hemline/event", effectGroupId=1)])
    table("eventEffectList", [dict(id=i, group=1, purchaseAccumulateCount=c) for i, c in
                              [(1, 20000), (2, 30000), (3, 60000)]])

    settings = dict(
        maxNameLength=12, maxSurLength=8, characterSpeechOffTime=3, idleDescriptionWaitSecond=10,
        tipMentOffTime=3, maxAlarmOnCount=3, noticeDelaySecond=600, dailyBuyDataConservationDay=7,
        landingRewardWaitSecond=10, reviewPopupOnStageId=3,
        nightBGNumberList=[11, 21, 31, 51, 61, 81, 91, 101, 111, 121],
        snsPostCommentChangeResourceId=GOLD, snsPostCommentChangeResourceCount=200,
        snsPostCommentDirectCheckResourceId=GOLD, snsPostCommentDirectCheckResourceCount=50,
        snsPostCommentDirectCheckStandardSecond=300,
        koreaServerFreeChargingOpenList=[1, 2], globalServerFreeChargingOpenList=[2],
    )
    table("globalList", [dict(id=k, value=v) for k, v in settings.items()])


CHECK = "--check" in sys.argv[1:]
stale = []


def write_json(path, rows):
    body = "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"
    if CHECK:
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == body:
                    return
        except OSError:
            pass
        stale.append(os.path.relpath(path, ROOT))
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(body)


def main():
    build_characters()
    build_wear()
    build_draws()
    build_store()
    build_mall()
    build_stories()
    build_misc()
    for key, pair in ui_texts.UI_TEXTS.items():
        text(key, *pair)
    # Each screen keeps its own texts in ui_texts_<screen>.py (a UI_TEXTS dict).
    for path in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ui_texts_*.py"))):
        module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        for key, pair in module.UI_TEXTS.items():
            text(key, *pair)
    for name, rows in tables.items():
        write_json(os.path.join(TABLES, name + ".json"), rows)

    def text_rows(prefix):
        return [dict(KEY=k, Korean=ko, ChineseSimplified="", ChineseTraditional="", Japanese="", English=en)
                for k, (ko, en) in sorted(texts.items()) if k.startswith(prefix)]
    write_json(os.path.join(TEXTS, "textNameList.json"), text_rows("name_"))
    write_json(os.path.join(TEXTS, "textDescriptionList.json"), text_rows("desc_"))
    if CHECK:
        for path in stale:
            print(f"{path}: differs from its sources; run content/tables/src/build.py")
        sys.exit(1 if stale else 0)
    print(f"{len(tables)} tables, {len(texts)} texts")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the wardrobe's layouts: the draw machine (Scene_Gacha), the draw
results (Scene_Gacha_Get), the fitting room (Scene_FittingRoom) and their
popups (Popup/GachaPercentPopup, GachaDetailPopup, WearPreviewPopup), in the
look of the other screens: pastel pictures from ui.json, plum text, pink
buttons. The fitting room's character picker is the lobby's, copied from
Scene_Main so both screens show the same one.

    python3 content/layouts/src/wardrobe_layouts.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..") + "/"

PUB = "Images/UI/1_Main/1_Public/"
FIT = "Images/UI/1_Main/10_Fitting_room/"
GAC = "Images/UI/1_Main/9_Gacha/"
INK = "#5a4a5e"
def node(name, rect=None, comps=None, children=None, active=True):
    n = {"name": name}
    if not active: n["active"] = False
    n["rect"] = rect or {"stretch": True}
    if comps: n["components"] = comps
    if children: n["children"] = children
    return n
def R(ax, ay, px, py, w, h, pivot=None):
    """anchor point (ax, ay) (0..1, y up), position, size"""
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": pivot or [0.5, 0.5], "pos": [px, py], "size": [w, h]}
def S(**kw):
    r = {"stretch": True}; r.update(kw); return r
def img(sprite=None, color=None, ray=False, slice_=None):
    c = {"type": "Image"}
    if sprite: c["sprite"] = sprite
    if color: c["color"] = color
    c["raycastTarget"] = ray
    out = [c]
    if slice_: out.append({"type": "NineSlice", "border": slice_})
    return out
def txt(text="", size=28, color=INK, bold=False, align="MiddleCenter", wrap=False, best=False, minsize=None, key=None):
    c = {"type": "Text", "text": text, "fontSize": size, "color": color, "bold": bold, "alignment": align, "wrap": wrap}
    if best: c["bestFit"] = True; c["minFontSize"] = minsize or max(12, size // 2)
    out = [c]
    if key: out.append({"type": "Localization", "localizationKey": key})
    return out
def button(sprite, slice_=None):
    return img(sprite, ray=True, slice_=slice_) + [{"type": "Button", "transition": "Both"}]
def reddot(x=-6, y=-6):
    return node("RedDot", R(1, 1, x, y, 32, 32), img(PUB + "Public_reddot"), active=False)
def write(path, root, scene=True):
    with open(path, "w") as f:
        json.dump({"objects": [root]} if scene else root, f, ensure_ascii=False, indent=1)
        f.write("\n")


def char_select():
    """The lobby's CharSelectUI, placed below the fitting room's name and charm."""
    def find(n):
        if n.get("name") == "CharSelectUI":
            return n
        for c in n.get("children", []):
            hit = find(c)
            if hit:
                return hit
        return None
    with open(OUT + "Scene_Main.json") as f:
        lobby = json.load(f)
    for root in lobby["objects"]:
        picker = find(root)
        if picker:
            picker = json.loads(json.dumps(picker))
            picker["rect"] = {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0.5, 1], "pos": [52, -240], "size": [84, 84]}
            return picker
    raise SystemExit("Scene_Main.json has no CharSelectUI")


# ================================================================ draw machine and results

def price_button(name, x, label_key, sprite):
    return node(name, R(0.5, 0, x, 150, 300, 150), button(PUB + sprite, [48, 40, 48, 48]), [
        node("Label", R(0.5, 1, 0, -44, 280, 50), txt("", 34, "#ffffff", True, key=label_key, best=True)),
        node("Icon", R(0.5, 0, -46, 40, 56, 56), img(PUB + "Public_btn_plus")),
        node("Price", R(0.5, 0, 30, 40, 100, 56), txt("0", 34, "#ffffff", True, "MiddleLeft")),
        reddot(),
    ])

machine = node("Scene_Gacha", S(), [{"type": "SceneGacha"}], [
    node("BG", S(), img("Images/BG/1_Main/Gacha_bg_1")),
    node("Notch", S(), None, [
        node("Machine", R(0.5, 0.5, 0, 190, 440, 540), img(GAC + "Gacha_machine")),
        node("MileageBox", R(0, 1, 30, -140, 300, 64, [0, 1]), img(PUB + "Public_resource_slot", slice_=[28, 24, 28, 24]), [
            node("Label", R(0, 0.5, 24, 0, 150, 44, [0, 0.5]), txt("", 24, "#9a8a9e", key="name_950002", align="MiddleLeft", best=True)),
            node("MileageText", R(1, 0.5, -24, 0, 120, 44, [1, 0.5]), txt("0", 30, INK, True, "MiddleRight")),
        ]),
        node("PercentButton", R(1, 1, -30, -140, 170, 64, [1, 1]), button(PUB + "Public_btn_white", [48, 40, 48, 48]), [
            node("Text", S(pos=[0, 3]), txt("", 26, INK, True, key="name_950001", best=True)),
        ]),
        node("FittingButton", R(1, 1, -30, -220, 170, 64, [1, 1]), button(PUB + "Public_btn_blue", [48, 40, 48, 48]), [
            node("Text", S(pos=[0, 3]), txt("", 26, "#ffffff", True, key="name_950003", best=True)),
        ]),
        node("TipText", R(0.5, 0, 0, 470, 640, 50), txt("", 26, INK, True, wrap=True, best=True)),
        node("AdButton", R(0.5, 0, 0, 340, 620, 110), button(PUB + "Public_btn_green", [48, 40, 48, 48]), [
            node("Icon", R(0, 0.5, 60, 4, 64, 64), img(PUB + "Public_icon_star")),
            node("Text1", R(0.5, 1, 30, -18, 460, 44, [0.5, 1]), txt("", 32, "#ffffff", True, best=True)),
            node("Text2", R(0.5, 0, 30, 18, 460, 34, [0.5, 0]), txt("", 22, "#ffffff", wrap=False, best=True)),
            reddot(),
        ]),
        price_button("OneButton", -165, "name_950004", "Public_btn_blue"),
        price_button("TenButton", 165, "name_950005", "Public_btn_pink"),
    ]),
])
write(OUT + "Scene_Gacha.json", machine)

def result_item(name, rect):
    return node(name, rect, [{"type": "GachaResultItem"}], [
        node("Particle", R(0.5, 0.5, 0, 20, 200, 200), [{"type": "ParticleEmitter", "rate": 5, "loop": True, "lifetime": [0.8, 1.4], "speed": [20, 60], "spread": 360, "startSize": [14, 24], "colorOverLife": ["#fff6c0", "#ffd0e000"], "sprite": "Images/FX/particle_sparkle"}]),
        node("BG", R(0.5, 1, 0, 0, 200, 240, [0.5, 1]), button(GAC + "Gacha_result_bg_1"), [
            node("Main", R(0.5, 0.5, 0, 6, 176, 176), img(FIT + "Fitting__thum_plate_1")),
            node("Grade", R(0, 1, 8, -8, 56, 56, [0, 1]), img(PUB + "Public_grade_1")),
            node("Char", R(1, 1, -8, -8, 52, 52, [1, 1]), img(PUB + "Public_profile_c1")),
            node("Factor", R(0, 0, 12, 8, 120, 34, [0, 0]), txt("+0", 24, "#e0607e", True, "MiddleLeft")),
            node("Count", R(1, 0, -12, 8, 80, 34, [1, 0]), txt("x1", 24, INK, True, "MiddleRight")),
            node("Piece", R(1, 0, -10, 44, 70, 34, [1, 0]), img(PUB + "Public_badge_sale", slice_=[22, 20, 22, 20]), [
                node("Label", S(), txt("", 18, "#ffffff", True, key="name_150021", best=True))]),
            node("New", R(0, 1, -6, 10, 76, 38, [0, 1]), img(PUB + "Public_badge_new", slice_=[22, 20, 22, 20]), [
                node("Label", S(), txt("NEW", 18, "#ffffff", True))], active=False),
            node("SoldOut", R(0, 1, -6, 10, 96, 38, [0, 1]), img(PUB + "Public_badge_sale", slice_=[22, 20, 22, 20]), [
                node("Label", S(), txt("", 18, "#ffffff", True, key="name_200003", best=True))], active=False),
            node("Get", R(0, 1, -6, 10, 96, 38, [0, 1]), img(PUB + "Public_badge_bonus", slice_=[22, 20, 22, 20]), [
                node("Label", S(), txt("", 18, "#ffffff", True, key="name_950006", best=True))], active=False),
        ]),
        node("Name", R(0.5, 1, 0, -246, 210, 56, [0.5, 1]), txt("", 22, "#ffffff", True, "UpperCenter", wrap=True, best=True, minsize=14)),
        node("GetText", R(0.5, 1, 0, -300, 200, 28, [0.5, 1]), txt("", 20, "#ffe6f0", False, best=True)),
    ])

ten = []
for i in range(10):
    col, row = i % 5, i // 5
    ten.append(result_item("Item%d" % i, R(0.5, 0.5, (col - 2) * 136, 330 - row * 350, 200, 330, [0.5, 1])))
for t in ten:
    t["rect"]["scale"] = [0.64, 0.64]

get = node("Scene_Gacha_Get", S(), [{"type": "SceneGachaGet"}], [
    node("BG", S(), img("Images/BG/1_Main/Gacha_bg_1")),
    node("Shade", S(), img(color="#2a1f2e88")),
    node("Notch", S(), None, [
        node("Box", R(0.5, 0.5, 0, 80, 360, 360), img(GAC + "Gacha_box_close_0") + [{"type": "AnimationPlayer", "clips": ["layouts/Animation/UI/GachaBoxShake", "layouts/Animation/UI/GachaBoxOpen"]}]),
        node("Particles", R(0.5, 0.5, 0, 80, 400, 400), [{"type": "ParticleEmitter", "burst": 60, "rate": 8, "loop": True, "lifetime": [1.0, 1.6], "speed": [160, 360], "spread": 360, "gravity": [0, 240], "startSize": [16, 28], "colorOverLife": ["#fff6c0", "#ffb0c800"], "sprite": "Images/FX/particle_confetti"}], active=False),
        node("Result", S(), None, [
            node("One", S(), None, [node("Item", R(0.5, 0.5, 0, 300, 200, 330, [0.5, 1]))]),
            node("Ten", S(), None, ten),
        ], active=False),
        node("Mileage", R(0.5, 0, 0, 330, 400, 64), img(PUB + "Public_resource_slot", slice_=[28, 24, 28, 24]) + [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}], [
            node("Count", R(0, 0.5, 24, 0, 220, 44, [0, 0.5]), txt("", 26, INK, True, "MiddleLeft", best=True)),
            node("Get", R(1, 0.5, -20, 0, 150, 44, [1, 0.5]), None, [node("Text", S(), txt("", 24, "#e0607e", True, "MiddleRight", best=True))]),
        ]),
        node("Buttons", S(), None, [
            price_button("OneButton", -165, "name_950007", "Public_btn_blue"),
            price_button("TenButton", 165, "name_950008", "Public_btn_pink"),
        ]),
        node("Skip", R(1, 1, -30, -40, 170, 64, [1, 1]), button(PUB + "Public_btn_white", [48, 40, 48, 48]), [
            node("Text", S(pos=[0, 3]), txt("", 26, INK, True, key="name_950009", best=True))]),
    ]),
])
# the single result is bigger
one_item = result_item("Item", R(0.5, 0.5, 0, 330, 200, 330, [0.5, 1]))
one_item["rect"]["scale"] = [1.3, 1.3]
get["children"][2]["children"][2]["children"][0]["children"] = [one_item]
write(OUT + "Scene_Gacha_Get.json", get)

# Chance table popup
percent = node("GachaPercentPopup", S(), [{"type": "GachaPercentPopup"}, {"type": "AnimationPlayer", "unscaledTime": True}], [
    node("Dim", S(), img(color="#2a1f2e99", ray=True)),
    node("BG", R(0.5, 0.5, 0, 0, 640, 1000), img(PUB + "Public_popup_frame", ray=True, slice_=[60, 100, 60, 60]), [
        node("Title", R(0.5, 1, 0, -12, 560, 76, [0.5, 1]), txt("", 34, "#ffffff", True, best=True)),
        node("Close", R(1, 1, -8, -8, 80, 80, [1, 1]), button(PUB + "Public_btn_close")),
        node("List", R(0.5, 0.5, 0, -40, 580, 860), [{"type": "ClipMask"}, {"type": "ScrollView", "movementType": "Clamped"}, {"type": "RecyclingListView", "spacing": 4, "paddingStart": 6, "paddingEnd": 12}], [
            node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 0]}, None, [
                node("Cell", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 66]}, [{"type": "GachaPercentItem"}] + img(PUB + "Public_panel_inner", slice_=[28, 28, 28, 28]), [
                    node("Char", R(0, 0.5, 10, 0, 42, 56, [0, 0.5]), img(GAC + "Gacha_thumbnail_c1")),
                    node("Grade", R(0, 0.5, 58, 0, 44, 44, [0, 0.5]), img(PUB + "Public_grade_1")),
                    node("Name", R(0, 0.5, 110, 0, 330, 50, [0, 0.5]), txt("", 22, INK, False, "MiddleLeft", best=True, minsize=14)),
                    node("Percent", R(1, 0.5, -16, 0, 120, 50, [1, 0.5]), txt("", 22, "#e0607e", True, "MiddleRight")),
                ]),
            ]),
        ]),
    ]),
])
write(OUT + "Popup/GachaPercentPopup.json", percent)

detail_item = result_item("Result", R(0.5, 1, 0, -110, 200, 330, [0.5, 1]))
detail_item["rect"]["scale"] = [1.2, 1.2]
for c in detail_item["children"]:
    if c["name"] in ("Name", "GetText"):
        c["components"][0]["color"] = INK
detail = node("GachaDetailPopup", S(), [{"type": "GachaDetailPopup"}, {"type": "AnimationPlayer", "unscaledTime": True}], [
    node("Blur", S(), img(color="#2a1f2ecc", ray=True)),
    node("Dim", S(), img(color="#2a1f2e99", ray=True), active=False),
    node("BG", R(0.5, 0.5, 0, 0, 560, 760), img(PUB + "Public_popup_frame", ray=True, slice_=[60, 100, 60, 60]), [
        node("Close", R(1, 1, -8, -8, 80, 80, [1, 1]), button(PUB + "Public_btn_close")),
        detail_item,
        node("StateBadge", R(0.5, 0, 0, 170, 300, 48), img(PUB + "Public_badge_bonus", slice_=[22, 20, 22, 20]), [
            node("State", S(), txt("", 24, "#ffffff", True, best=True))]),
        node("Desc", R(0.5, 0, 0, 40, 480, 120, [0.5, 0]), txt("", 24, INK, False, "UpperCenter", wrap=True, best=True, minsize=16)),
    ]),
])
write(OUT + "Popup/GachaDetailPopup.json", detail)


# ================================================================ fitting room
TAB_KEYS = ["name_950010", "name_950011", "name_950012", "name_950013", "name_950014", "name_950015", "name_950016"]
PW = 380  # panel width
tabs = []
for i, key in enumerate(TAB_KEYS):
    tabs.append(node("Tab%d" % i, R(0, 1, 6 + i * 53, 0, 52, 70, [0, 1]), button(PUB + "Public_tab_off", [36, 30, 36, 12]), [
        node("On", S(), img(PUB + "Public_tab_on", slice_=[36, 30, 36, 12]), active=False),
        node("Text", S(pos=[0, 2]), txt("", 18, INK, True, key=key, best=True, minsize=11)),
        node("RedDot", R(1, 1, 2, 2, 22, 22), img(PUB + "Public_reddot"), active=False),
    ]))
cell = node("Cell", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 308]},
            [{"type": "FittingWearItem"}] + img(PUB + "Public_card", slice_=[36, 36, 36, 40]), [
    node("Plate", R(0, 1, 14, -14, 200, 200, [0, 1]), button(FIT + "Fitting__thum_plate_1"), [
        node("Wear", R(0.5, 0.5, 0, 0, 184, 184), img(FIT + "Fitting__thum_plate_1")),
        node("Grade", R(0, 1, 4, -4, 48, 48, [0, 1]), img(PUB + "Public_grade_1")),
        node("Char", R(1, 0, -4, 4, 44, 44, [1, 0]), img(FIT + "Fitting_factor_c1"), [
            node("Factor", R(0, 0.5, -4, 0, 80, 30, [1, 0.5]), txt("+0", 20, "#e0607e", True, "MiddleRight"))]),
        node("Label", R(1, 1, 4, 6, 76, 32, [1, 1]), img(PUB + "Public_badge_new", slice_=[22, 20, 22, 20]), [
            node("Text", S(), txt("", 16, "#ffffff", True, best=True, minsize=10))], active=False),
        node("GetTag", R(0, 0, 6, 6, 84, 30, [0, 0]), img(PUB + "Public_badge_bonus", slice_=[22, 20, 22, 20]), [
            node("Text", S(), txt("", 16, "#ffffff", True, key="name_950006", best=True, minsize=10))], active=False),
        node("PieceTag", R(0, 0, 6, 40, 84, 30, [0, 0]), button(PUB + "Public_badge_sale", [22, 20, 22, 20]), [
            node("Text", S(), txt("", 16, "#ffffff", True, key="name_150021", best=True, minsize=10))], active=False),
        node("Select", S(), img(PUB + "Public_panel_inner", color="#ff8fb040", slice_=[28, 28, 28, 28]), [
            node("Check", R(1, 1, -6, -6, 44, 44, [1, 1]), img(PUB + "Public_icon_check"))], active=False),
        node("RedDot", R(1, 1, 4, 4, 26, 26), img(PUB + "Public_reddot"), active=False),
    ]),
    node("Name", R(0, 1, 226, -18, PW - 250, 70, [0, 1]), txt("", 22, INK, True, "UpperLeft", wrap=True, best=True, minsize=14)),
    node("Counts", R(0, 1, 226, -92, PW - 250, 90, [0, 1]), [{"type": "ClickArea"}], [
        node("Get", R(0, 1, 0, 0, PW - 250, 34, [0, 1]), txt("", 20, "#9a8a9e", False, "MiddleLeft", best=True, minsize=12)),
        node("Piece", R(0, 1, 0, -40, PW - 250, 56, [0, 1]), txt("", 20, "#9a8a9e", False, "UpperLeft", wrap=True, best=True, minsize=12)),
    ]),
    node("Resource", R(0, 0, 222, 96, 150, 40, [0, 0]), None, [
        node("Icon", R(0, 0.5, 8, 0, 38, 38, [0, 0.5]), img(PUB + "Public_btn_plus")),
        node("Text", R(0, 0.5, 50, 0, 100, 38, [0, 0.5]), txt("", 24, INK, True, "MiddleLeft", best=True, minsize=14)),
    ]),
    node("Button", R(0.5, 0, 0, 16, PW - 40, 70, [0.5, 0]), button(FIT + "Fitting_btn_buy_1", [40, 30, 40, 36]), [
        node("Text", S(pos=[0, 3]), txt("", 26, "#ffffff", True, best=True, minsize=14)),
        node("MoveText", S(pos=[0, 3]), txt("", 26, "#ffffff", True, best=True, minsize=14)),
        node("SoldOutText", S(pos=[0, 3]), txt("", 26, "#ffffff", True, best=True, minsize=14)),
    ]),
])
room = node("Scene_FittingRoom", S(), [{"type": "SceneFittingRoom"}], [
    node("BG", S(), img(FIT + "Fitting_bg")),
    node("Notch", S(), None, [
        node("CharacterHolder", R(0, 0, 170, 240, 10, 10, [0.5, 0.5]) | {"scale": [1.05, 1.05]}, [{"type": "FittingCharItem"}], [
            {"name": "Character", "layout": "Prefab/Character"},
        ]),
        # Touch zones over the standing character (head, body, legs).
        node("Touch", R(0, 0, 170, 240, 10, 10), None, [
            node("Head", R(0.5, 0.5, 0, 590, 180, 200), [{"type": "ClickArea"}]),
            node("Body", R(0.5, 0.5, 0, 340, 220, 300), [{"type": "ClickArea"}]),
            node("Legs", R(0.5, 0.5, 0, 90, 180, 200), [{"type": "ClickArea"}]),
        ]),
        node("Info", R(0, 1, 16, -120, 320, 150, [0, 1]), None, [
            node("CharName", R(0, 1, 0, 0, 186, 50, [0, 1]), txt("", 34, INK, True, "MiddleLeft", best=True)),
            node("Factor", R(0, 1, 0, -56, 150, 48, [0, 1]), img(PUB + "Public_resource_slot", slice_=[28, 24, 28, 24]), [
                node("Icon", R(0, 0.5, 6, 0, 36, 36, [0, 0.5]), img(PUB + "Public_icon_heart")),
                node("Text", R(1, 0.5, -14, 0, 100, 40, [1, 0.5]), txt("0", 24, INK, True, "MiddleRight"))]),
            node("Mileage", R(0, 1, 160, -56, 160, 48, [0, 1]), img(PUB + "Public_resource_slot", slice_=[28, 24, 28, 24]), [
                node("Icon", R(0, 0.5, 6, 0, 36, 36, [0, 0.5]), img("Images/UI/3_item/item_mileage")),
                node("Text", R(1, 0.5, -14, 0, 110, 40, [1, 0.5]), txt("0", 24, INK, True, "MiddleRight"))]),
        ]),
        node("Balloon", R(0, 1, 120, -236, 220, 112, [0, 1]), img("Images/UI/1_Main/2_Main/Main_speech_balloon", slice_=[50, 40, 50, 60]), [
            node("Text", S(size=[-32, -34], pos=[0, 6]), txt("", 19, INK, False, "MiddleCenter", wrap=True, best=True, minsize=12))], active=False),
        node("WearInfo", R(0, 0, 14, 96, 320, 120, [0, 0]), None, [
            node("Name", R(0, 1, 0, 0, 320, 40, [0, 1]), txt("", 26, INK, True, "MiddleLeft", best=True, minsize=14)),
            node("Desc", R(0, 1, 0, -42, 320, 78, [0, 1]), txt("", 19, "#7a6a7e", False, "UpperLeft", wrap=True, best=True, minsize=12)),
        ]),
        char_select(),
        node("GachaButton", R(0, 1, 206, -120, 126, 52, [0, 1]), button(PUB + "Public_btn_pink", [48, 40, 48, 48]), [
            node("Text", S(pos=[0, 3]), txt("", 24, "#ffffff", True, key="name_950018", best=True))]),
        node("Panel", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "pos": [-4, -55], "size": [PW, -130]},
             img(PUB + "Public_panel", slice_=[40, 40, 40, 40]), [
            node("Tabs", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, -8], "size": [0, 70]}, None, tabs),
            node("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, -40], "size": [-16, -96]},
                 [{"type": "ClipMask"}, {"type": "ScrollView", "movementType": "Elastic"}, {"type": "RecyclingListView", "spacing": 8, "paddingStart": 4, "paddingEnd": 8}], [
                node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, 0]}, None, [cell]),
            ]),
        ]),
    ]),
])
write(OUT + "Scene_FittingRoom.json", room)

preview = node("WearPreviewPopup", S(), [{"type": "WearPreviewPopup"}, {"type": "AnimationPlayer", "unscaledTime": True}], [
    node("Dim", S(), img(color="#2a1f2e99", ray=True)),
    node("BG", R(0.5, 0.5, 0, 0, 560, 900), img(PUB + "Public_popup_frame", ray=True, slice_=[60, 100, 60, 60]), [
        node("Title", R(0.5, 1, 0, -12, 460, 76, [0.5, 1]), txt("", 34, "#ffffff", True, key="name_950019", best=True)),
        node("Close", R(1, 1, -8, -8, 80, 80, [1, 1]), button(PUB + "Public_btn_close")),
        node("Stage", R(0.5, 0, 0, 130, 10, 10) | {"scale": [0.93, 0.93]}, None, [
            {"name": "Character", "layout": "Prefab/Character"}]),
        node("Name", R(0.5, 0, 0, 40, 480, 60, [0.5, 0]), txt("", 30, INK, True, best=True)),
    ]),
])
write(OUT + "Popup/WearPreviewPopup.json", preview)

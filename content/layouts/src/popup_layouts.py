#!/usr/bin/env python3
"""Writes the layouts of the settings, utility, reward, mail, event and ad
popups (content/layouts/Popup/<ClassName>.json) in the look of the start-up
popups: a dimmed screen, the pink-ribboned frame, white title, plum text,
pink OK and white cancel buttons.

    python3 content/layouts/src/popup_layouts.py            (writes them)
    python3 content/layouts/src/popup_layouts.py --check    (fails when a file differs)
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "Popup")
PUB = "Images/UI/1_Main/1_Public/"
PLUM, MUTED, PINK, WHITE = "#5a4a5e", "#9a8a9e", "#e0607e", "#ffffff"


# ---------------------------------------------------------------- nodes

def node(name, rect, comps=None, children=None, active=True):
    n = {"name": name}
    if not active:
        n["active"] = False
    n["rect"] = rect
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def at(x, y, w, h, ax=0.5, ay=0.5, px=None, py=None):
    """A rectangle anchored at (ax, ay) of its parent, pivot defaulting to the anchor."""
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": [ax if px is None else px, ay if py is None else py],
            "pos": [x, y], "size": [w, h]}


def top(x, y, w, h):
    return at(x, y, w, h, 0.5, 1)


def stretch(**kw):
    r = {"stretch": True}
    r.update(kw)
    return r


def band(y, h, inset=0, ay=1):
    """Full width of the parent less `inset` on each side, at height y from the top (ay=1) or bottom (ay=0)."""
    return {"anchorMin": [0, ay], "anchorMax": [1, ay], "pivot": [0.5, ay], "pos": [0, y], "size": [-2 * inset, h]}


def text(value="", size=28, color=PLUM, bold=False, align="MiddleCenter", wrap=True, fit=True, minsize=16, key=None):
    c = [{"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold, "alignment": align,
          "wrap": wrap, "bestFit": fit, "minFontSize": minsize}]
    if key:
        c.append({"type": "Localization", "localizationKey": key})
    return c


def image(sprite=None, color=None, sliced=None, raycast=None, aspect=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite if sprite.startswith("Images/") else PUB + sprite
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "Sliced"
        c["border"] = sliced
    if raycast is not None:
        c["raycastTarget"] = raycast
    if aspect:
        c["preserveAspect"] = True
    return c


def label(name, rect, value="", **kw):
    return node(name, rect, text(value, **kw))


def button(name, rect, caption="", sprite="Public_btn_pink", size=32, color=WHITE, key=None, children=None):
    kids = [node("Text", stretch(pos=[0, 4]), text(caption, size, color, True, minsize=16, key=key))]
    if children:
        kids += children
    return node(name, rect, [image(sprite, sliced=[48, 40, 48, 48]), {"type": "Button", "transition": "Both"}], kids)


def icon_button(name, rect, sprite):
    return node(name, rect, [image(sprite, aspect=True), {"type": "Button", "transition": "Both"}])


def reddot(name="RedDot", x=-6, y=-6):
    return node(name, at(x, y, 30, 30, 1, 1), [image("Public_reddot", raycast=False)], active=True)


def inner(name, rect, children=None, comps=None):
    return node(name, rect, [image("Public_panel_inner", sliced=[28, 28, 28, 28], raycast=False)] + (comps or []),
                children)


def input_field(name, rect, placeholder="", limit=0):
    c = {"type": "InputField", "placeholder": placeholder, "fontSize": 30, "color": PLUM, "placeholderColor": MUTED}
    if limit:
        c["characterLimit"] = limit
    return node(name, rect, [image("Public_input", sliced=[30, 30, 30, 30]), c])


def toggle(name, rect, on_sprite="Public_check_on", off_sprite="Public_check_off", is_on=False):
    return node(name, rect, [image(off_sprite, aspect=True), {"type": "Toggle", "isOn": is_on}],
                [node("Checkmark", stretch(), [image(on_sprite, aspect=True, raycast=False)])])


def slider(name, rect, value=1.0):
    return node(name, rect, [{"type": "Slider", "value": value}], [
        node("Back", stretch(), [image("Public_slider_back", sliced=[16, 16, 16, 16], raycast=False)]),
        node("Fill Area", stretch(), None, [
            node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "pos": [0, 0], "size": [0, 0]},
                 [image("Public_slider_fill", sliced=[16, 16, 16, 16], raycast=False)])]),
        node("Handle Slide Area", stretch(), None, [
            node("Handle", at(0, 0, 48, 48), [image("Public_slider_knob", aspect=True, raycast=False)])]),
    ])


def scroll(name, rect, content_h=0, horizontal=False, extra=None):
    content_rect = ({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "pos": [0, 0], "size": [0, content_h]}
                    if not horizontal else
                    {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "pos": [0, 0], "size": [content_h, 0]})
    comps = [image(color="#ffffff00"), {"type": "ClipMask"},
             {"type": "ScrollView", "horizontal": horizontal, "vertical": not horizontal}]
    if extra:
        comps += extra
    return node(name, rect, comps, [node("Content", content_rect)])


def item_entry(name="ItemEntry", w=148, h=200):
    """One reward entry: plate, picture with its count, the piece badge, the name under it."""
    return node(name, top(0, 0, w, h), None, [
        inner("Plate", top(0, 0, 148, 148)),
        node("Image", top(0, -14, 120, 120), [image("Images/UI/3_item/reward_resource", raycast=False, aspect=True)], [
            label("Text", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [1, 0], "pos": [-2, -8], "size": [0, 40]},
                  "0", size=28, color=PLUM, bold=True, align="MiddleRight", wrap=False, minsize=16),
            node("Piece", at(-8, 8, 64, 34, 0, 1), [image("Public_badge_new", sliced=[16, 16, 16, 16], raycast=False)],
                 [label("Label", stretch(), "", size=18, color=WHITE, bold=True, key="name_150017")], active=False),
        ]),
        label("Text", top(0, -152, 160, 44), "", size=22, color=PLUM, bold=True, minsize=14),
    ], active=False)


def popup(cls, w, h, children, title="", title_key=None, close=False, dim_click=True, animation=True, extra_comps=None):
    """The root of a centred popup: dim, frame with its title band, optional close button."""
    comps = [{"type": cls}]
    if animation:
        comps.append({"type": "AnimationPlayer", "unscaledTime": True})
    if extra_comps:
        comps += extra_comps
    dim = [image(color="#2a1f2e99")]
    if dim_click:
        dim.append({"type": "ClickArea"})
    frame_kids = [label("Title", band(-12, 76, 40), title, size=34, color=WHITE, bold=True, minsize=22, key=title_key)]
    if close:
        frame_kids.append(icon_button("CloseButton", at(-14, -14, 64, 64, 1, 1), "Public_btn_close"))
    frame_kids += children
    return node(cls, stretch(), comps, [
        node("Dim", stretch(), dim),
        node("BG", at(0, 0, w, h), [image("Public_popup_frame", sliced=[60, 100, 60, 60])], frame_kids),
    ])


def sheet(cls, h, children, title="", title_key=None):
    """A bottom sheet (UISliderPopup): the frame rises from the bottom and is dragged down to close."""
    return node(cls, stretch(), [{"type": cls}], [
        node("Dim", stretch(), [image(color="#2a1f2e99"), {"type": "ClickArea"}]),
        # Anchored at the centre with its top as pivot, as the sheet's slide expects.
        node("BG", {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 1], "pos": [0, -700],
                    "size": [720, h]},
             [image("Public_panel", sliced=[60, 60, 60, 60]), {"type": "SliderDragArea"}], [
                 node("Grip", top(0, -14, 120, 10), [image(color="#d8c8d0", raycast=False)]),
                 label("Title", band(-34, 64, 40), title, size=34, color=PLUM, bold=True, minsize=22, key=title_key),
             ] + children),
    ])


LAYOUTS = {}


def layout(fn):
    LAYOUTS[fn.__name__] = fn
    return fn


# ---------------------------------------------------------------- reward, mail, events

@layout
def RewardPopup():
    return popup("RewardPopup", 640, 620, [
        label("Desc", band(-100, 80, 50), "", size=28, color=PLUM, minsize=18),
        node("Items", top(0, -200, 600, 200)),
        item_entry(),
        button("OK", at(0, 40, 300, 96, 0.5, 0), "OK"),
    ])


@layout
def PostPopup():
    row = node("PostItem", top(0, 0, 600, 116), [{"type": "PostItem"}], [
        node("Plate", stretch(), [image("Public_card", sliced=[24, 24, 24, 24], raycast=False)]),
        node("Icon", at(18, 0, 88, 88, 0, 0.5), [image("Images/UI/3_item/item_gold", raycast=False, aspect=True)], [
            label("Count", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "pos": [0, -6], "size": [20, 30]},
                  "", size=22, color=PLUM, bold=True, align="MiddleRight", wrap=False)]),
        label("Title", at(124, 16, 300, 44, 0, 0.5), "", size=26, color=PLUM, bold=True, align="MiddleLeft",
              wrap=False, minsize=16),
        label("Date", at(124, -24, 300, 32, 0, 0.5), "", size=20, color=MUTED, align="MiddleLeft", wrap=False),
        button("Receive", at(-16, 0, 150, 76, 1, 0.5), "", size=26, key="name_900007"),
    ], active=False)
    return popup("PostPopup", 660, 1040, [
        scroll("List", top(0, -104, 616, 760), extra=[{"type": "RecyclingListView", "spacing": 10, "paddingStart": 4}]),
        row,
        label("Empty", top(0, -420, 560, 80), "", size=28, color=MUTED, key="desc_930001"),
        button("ReceiveAll", at(0, 40, 320, 96, 0.5, 0), "", key="name_930002"),
    ], close=True)


@layout
def CouponPopup():
    return popup("CouponPopup", 600, 520, [
        label("Desc", band(-104, 70, 50), "", size=28, color=PLUM, minsize=18),
        input_field("Input", top(0, -196, 480, 84), ""),
        button("Cancel", at(-128, 40, 240, 96, 0.5, 0), "", sprite="Public_btn_white", color=PLUM, key="name_900001"),
        button("OK", at(128, 40, 240, 96, 0.5, 0), "", key="name_900002"),
    ], close=True)


@layout
def StoreReviewPopup():
    return popup("StoreReviewPopup", 600, 560, [
        node("Stars", top(0, -110, 360, 72), None, [
            node("Star%d" % i, at(-144 + 72 * i, 0, 64, 64), [image("Public_icon_star", raycast=False, aspect=True)])
            for i in range(5)]),
        label("Desc", band(-196, 120, 50), "", size=28, color=PLUM, minsize=18, key="desc_930003"),
        button("Cancel", at(-128, 40, 240, 96, 0.5, 0), "", sprite="Public_btn_white", color=PLUM, key="name_930016"),
        button("OK", at(128, 40, 240, 96, 0.5, 0), "", key="name_930015"),
    ], title_key="name_930015")


def section(name, y, h, children, caption_key=None):
    kids = []
    if caption_key:
        kids.append(label("Caption", at(8, -4, 300, 36, 0, 1), "", size=24, color=PINK, bold=True, align="MiddleLeft",
                          key=caption_key))
    return node(name, top(0, y, 600, h), None, kids + children)


def radio(name, x, caption_key):
    return node(name, at(x, -34, 270, 72, 0.5, 1), [image("Public_btn_white", sliced=[48, 40, 48, 48]),
                                                 {"type": "Button", "transition": "Both"}], [
        node("Toggle", at(26, 0, 44, 44, 0, 0.5), [image("Public_toggle_off", aspect=True, raycast=False),
                                                  {"type": "Toggle", "isOn": False, "interactable": False}],
             [node("Checkmark", stretch(), [image("Public_toggle_on", aspect=True, raycast=False)])]),
        label("Text", at(20, 2, 190, 56), "", size=24, color=PLUM, bold=True, key=caption_key),
    ])


@layout
def SettingsPopup():
    def name_row(y, which):
        return [label(which + "Label", at(8, y, 110, 60, 0, 1), "", size=26, color=PLUM, bold=True, align="MiddleLeft"),
                label(which + "Name", at(120, y, 140, 60, 0, 1), "", size=24, color=MUTED, align="MiddleLeft", wrap=False),
                input_field(which + "NameInput", at(-8, y, 320, 68, 1, 1))]

    def volume_row(name, y, key):
        return node(name, top(0, y, 600, 60), None, [
            label("Label", at(8, 0, 150, 56, 0, 0.5), "", size=24, color=PLUM, align="MiddleLeft", key=key),
            slider("Slider", at(-24, 0, 400, 28, 1, 0.5), 1.0)])

    return popup("SettingsPopup", 680, 1110, [
        section("Names", -96, 190, name_row(-40, "Last") + name_row(-116, "First"), "name_230013"),
        section("Sound", -290, 240, [volume_row("BGM", -60, "name_930004"), volume_row("FX", -124, "name_930005"),
                                     volume_row("Voice", -188, "name_930006")], "name_930038"),
        section("Account", -534, 130, [
            button("LoginButton", at(-150, -36, 280, 84, 0.5, 1), "", size=26, key="name_930014"),
            node("Login", at(-150, -36, 280, 84, 0.5, 1), [image("Public_panel_inner", sliced=[28, 28, 28, 28])], [
                node("Icon", at(14, 0, 48, 48, 0, 0.5), [image("Public_icon_check", aspect=True, raycast=False)]),
                label("Text", at(30, 0, 200, 64), "", size=20, color=PLUM, bold=True)], active=False),
            node("AppleLogin", at(-150, -36, 280, 84, 0.5, 1), [image("Public_panel_inner", sliced=[28, 28, 28, 28])], [
                label("Text", stretch(), "", size=20, color=PLUM, bold=True, key="name_930013")], active=False),
            button("CouponButton", at(150, -36, 280, 84, 0.5, 1), "", sprite="Public_btn_blue", size=26,
                   key="name_930008"),
        ], "name_930007"),
        section("Server", -672, 120, [radio("KrButton", -140, "name_230011"), radio("GbButton", 140, "name_230012")],
                "name_930012"),
        section("Footer", -800, 260, [
            label("IdLabel", at(8, -10, 160, 48, 0, 1), "", size=22, color=MUTED, align="MiddleLeft", key="name_930009"),
            label("Id", at(170, -10, 260, 48, 0, 1), "", size=24, color=PLUM, bold=True, align="MiddleLeft", wrap=False),
            button("CopyButton", at(-8, -6, 140, 60, 1, 1), "", sprite="Public_btn_white", size=22, color=PLUM,
                   key="name_930010"),
            button("DeleteButton", at(0, -86, 300, 70, 0.5, 1), "", sprite="Public_btn_gray", size=24,
                   key="name_900021"),
            label("PrivacyKr", at(0, -176, 400, 40, 0.5, 1), "", size=20, color=MUTED, key="name_930011"),
            label("PrivacyEn", at(0, -176, 400, 40, 0.5, 1), "", size=20, color=MUTED, key="name_930011"),
        ]),
    ], title_key="name_930003", close=True)


@layout
def CodePopup():
    return popup("CodePopup", 600, 640, [
        label("Desc", band(-104, 70, 50), "", size=26, color=PLUM, minsize=16),
        inner("CodePlate", top(0, -186, 300, 92), [
            label("Code", stretch(), "", size=48, color=PINK, bold=True, wrap=False)]),
        input_field("Input", top(0, -300, 360, 84), "", limit=6),
        button("Cancel", at(-128, 40, 240, 96, 0.5, 0), "", sprite="Public_btn_white", color=PLUM, key="name_900001"),
        button("OK", at(128, 40, 240, 96, 0.5, 0), "", key="name_900002"),
    ])


@layout
def TutorialPopup():
    def type_button(i, key):
        y = -110 - i * 118
        return node("Type%d" % (i + 1), top(0, y, 520, 100),
                    [image("Public_btn_white", sliced=[48, 40, 48, 48]), {"type": "Button", "transition": "Both"},
                     {"type": "GuideTypeButton", "guideType": i + 1}], [
                        node("Icon", at(30, 2, 56, 56, 0, 0.5), [image("Public_icon_story", aspect=True, raycast=False)]),
                        label("Text", at(20, 4, 360, 60), "", size=28, color=PLUM, bold=True, key=key),
                        node("Arrow", at(-30, 2, 40, 40, 1, 0.5), [image("Public_btn_arrow_right", aspect=True,
                                                                         raycast=False)])])

    page = node("Page", stretch(), [{"type": "GuideSubPopup"}], [
        # The guide's margins are in the picture's own 720 x 1280 units: the page shows it at 0.5625.
        node("Frame", top(0, -10, 425, 740), [image("Public_panel_inner", sliced=[28, 28, 28, 28], raycast=False)]),
        node("Picture", dict(top(0, -20, 720, 1280), scale=[0.5625, 0.5625]), [image(raycast=False)]),
        node("Highlight", dict(top(0, -20, 720, 1280), scale=[0.5625, 0.5625]), None, [
            node("Dim", stretch(), [image(color="#2a1f2eaa", raycast=False)]),
            node("Window", stretch(), [image(color="#ffffff00", raycast=False), {"type": "ClipMask"}], [
                node("Picture", at(0, 0, 720, 1280), [image(raycast=False)])]),
        ], active=False),
        label("Desc", top(0, -748, 560, 92), "", size=26, color=PLUM, minsize=16),
        label("Index", top(0, -842, 300, 36), "", size=22, color=MUTED),
    ], active=False)
    guide = node("Guide", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "pos": [0, -46],
                           "size": [-12, -104]}, [image(color="#fffaf6"), {"type": "ClickArea"}], [
        node("Pages", stretch()),
        page,
        icon_button("Left", at(-6, 80, 80, 80, 0, 0.5, 0, 0.5), "Public_btn_arrow_left"),
        icon_button("Right", at(6, 80, 80, 80, 1, 0.5, 1, 0.5), "Public_btn_arrow_right"),
        button("Back", at(0, 30, 260, 84, 0.5, 0), "", sprite="Public_btn_white", color=PLUM, size=28,
               key="name_900003"),
    ], active=False)
    keys = ["name_930018", "name_930019", "name_930020", "name_930021"]
    return popup("TutorialPopup", 680, 1120, [type_button(i, k) for i, k in enumerate(keys)] + [guide],
                 title_key="name_930017", close=True)


@layout
def IllustPopup():
    return node("IllustPopup", stretch(), [{"type": "IllustPopup"}, {"type": "AnimationPlayer", "unscaledTime": True}], [
        node("Dim", stretch(), [image(color="#1a1320e6"), {"type": "Button", "transition": "None"}]),
        node("Illust", at(0, 0, 720, 720), [image(), {"type": "Button", "transition": "None"}]),
    ])


@layout
def SelectPopup():
    choice = node("Choice", top(0, 0, 176, 236), [{"type": "PopupSelectItem"}], [
        node("Plate", top(0, 0, 170, 170), [image("Public_card", sliced=[36, 36, 36, 40]),
                                            {"type": "Button", "transition": "Scale"}]),
        node("Item", top(0, -18, 132, 132), [image(raycast=False, aspect=True)]),
        node("Profile", at(6, -6, 56, 56, 0, 1), [image(raycast=False, aspect=True)], active=False),
        node("Grade", at(-8, -8, 48, 48, 1, 1), [image(raycast=False, aspect=True)], active=False),
        node("Char", at(8, 72, 44, 44, 0, 0), [image(raycast=False, aspect=True)], [
            label("Factor", at(48, 0, 80, 36, 0, 0.5, 0, 0.5), "", size=20, color=PINK, bold=True, align="MiddleLeft")],
             active=False),
        node("Selected", top(0, 0, 170, 170), [image(color="#e0607e33", raycast=False)], [
            node("Check", at(6, 6, 44, 44, 1, 1), [image("Public_check_on", raycast=False, aspect=True)])], active=False),
        button("Preview", at(0, 66, 150, 44, 0.5, 0), "", sprite="Public_btn_blue", size=20, key="name_930028"),
        label("Name", top(0, -176, 176, 56), "", size=20, color=PLUM, bold=True, minsize=14),
    ], active=False)
    return popup("SelectPopup", 640, 720, [
        node("Choices", top(0, -120, 600, 480)),
        choice,
        button("OK", at(0, 40, 300, 96, 0.5, 0), "", key="name_900002"),
    ], close=True)


@layout
def GoodsEventPopup():
    tiers = [node("Tier%d" % i, at(-190 + 190 * i, 0, 170, 200), [image("Public_tab_off", sliced=[30, 30, 30, 30])], [
        node("Icon", top(0, -20, 110, 110), [image("Images/UI/3_item/item_gold", raycast=False, aspect=True)]),
        label("Price", top(0, -140, 160, 40), "", size=22, color=PLUM, bold=True)])
             for i in range(3)]
    return popup("GoodsEventPopup", 640, 760, [
        label("Desc", band(-100, 70, 40), "", size=26, color=PLUM, key="desc_930012"),
        label("Term", band(-170, 40, 40), "", size=22, color=MUTED),
        node("Tiers", top(0, -240, 600, 200), None, tiers),
        label("Amount", band(-470, 60, 40), "", size=28, color=PINK, bold=True),
        button("Send", at(0, 40, 300, 96, 0.5, 0), "", key="name_930025"),
    ], title_key="name_930024", close=True)


@layout
def SliderReviewPopup():
    def row(i):
        return node("Char%d" % (i + 1), top(0, -i * 170, 660, 160), [{"type": "SliderReviewCharItem"}], [
            node("Plate", stretch(), [image("Public_card", sliced=[36, 36, 36, 40]), {"type": "Button",
                                                                                    "transition": "None"}]),
            node("Profile", at(20, 0, 116, 116, 0, 0.5), [image(raycast=False, aspect=True)]),
            label("Name", at(156, -18, 220, 44, 0, 1), "", size=28, color=PLUM, bold=True, align="MiddleLeft"),
            label("Ending", at(-24, -18, 200, 40, 1, 1), "", size=22, bold=True, align="MiddleRight"),
            node("Stars", at(156, -66, 240, 36, 0, 1), None, [
                node("Star%d" % k, at(k * 40, 0, 34, 34, 0, 0.5), [image("Public_icon_star", color="#ffffff44",
                                                                          raycast=False, aspect=True)],
                     [node("On", stretch(), [image("Public_icon_star", raycast=False, aspect=True)])])
                for k in range(5)]),
            label("Desc", at(156, 14, 470, 56, 0, 0), "", size=20, color=MUTED, align="UpperLeft", minsize=14),
            reddot("RedDot", -8, -8),
        ])
    return sheet("SliderReviewPopup", 930, [
        node("Rows", top(0, -110, 660, 680), None, [row(i) for i in range(4)]),
        button("GachaButton", at(0, 36, 340, 96, 0.5, 0), "", key="name_930027"),
    ], title_key="name_930026")


@layout
def OfferwallPopup():
    def provider(name, y, key, sprite):
        return node(name, top(0, y, 520, 120), [image(sprite, sliced=[48, 40, 48, 48]),
                                                 {"type": "Button", "transition": "Both"}], [
            node("Icon", at(34, 4, 64, 64, 0, 0.5), [image("Images/UI/3_item/item_gold", aspect=True, raycast=False)]),
            label("Text", at(30, 4, 340, 70), "", size=30, color=WHITE, bold=True, key=key)])
    return popup("OfferwallPopup", 600, 560, [
        label("Desc", band(-104, 70, 40), "", size=26, color=PLUM, key="desc_930013"),
        provider("Tnk", -200, "name_930030", "Public_btn_pink"),
        provider("Tapjoy", -340, "name_930031", "Public_btn_blue"),
    ], title_key="name_930029", close=True)


@layout
def SliderADPopup():
    step = node("Step", at(0, 0, 196, 220, 0.5, 1, 0.5, 1), [{"type": "SliderADRewardItem"}], [
        node("Plate", stretch(), [image("Public_card", sliced=[36, 36, 36, 40]), {"type": "Button",
                                                                                "transition": "Scale"}]),
        label("Title", top(0, -12, 180, 36), "", size=20, color=PINK, bold=True),
        node("Icon", top(0, -52, 96, 96), [image(raycast=False, aspect=True)]),
        label("Name", top(0, -156, 180, 40), "", size=20, color=PLUM, bold=True),
        node("Lock", stretch(), [image("Public_card", color="#2a1f2e77", sliced=[36, 36, 36, 40], raycast=False)], [
            node("Icon", at(0, 0, 64, 64), [image("Public_icon_lock", raycast=False, aspect=True)])]),
        node("Got", stretch(), [image("Public_card", color="#ffffffcc", sliced=[36, 36, 36, 40], raycast=False)], [
            node("Icon", at(0, 0, 72, 72), [image("Public_icon_check", raycast=False, aspect=True)])], active=False),
        reddot("RedDot", -4, -4),
    ], active=False)
    page = node("Page", top(0, 0, 640, 108), [{"type": "SliderADLandingItem"}], [
        node("Plate", stretch(), [image("Public_card", sliced=[36, 36, 36, 40]), {"type": "Button",
                                                                                "transition": "Scale"}]),
        node("Sns", at(18, 0, 76, 76, 0, 0.5), [image(raycast=False, aspect=True)]),
        label("Name", at(112, 0, 330, 70, 0, 0.5), "", size=24, color=PLUM, bold=True, align="MiddleLeft"),
        node("Reward", at(-130, 0, 60, 60, 1, 0.5), [image(raycast=False, aspect=True)], [
            label("Count", at(66, 0, 90, 40, 1, 0.5, 0, 0.5), "", size=24, color=PLUM, bold=True, align="MiddleLeft")]),
        node("Got", at(-24, 0, 64, 64, 1, 0.5), [image("Public_icon_check", raycast=False, aspect=True)],
             active=False),
        # The pictures a page row may name, found by their names.
        node("SnsSprites", at(0, 0, 0, 0), None, [
            node(name, at(0, 0, 76, 76), [image(name, raycast=False)]) for name in ("landing_news", "landing_diary")],
             active=False),
    ], active=False)
    return sheet("SliderADPopup", 1040, [
        node("Video", top(0, -110, 640, 200), [image("Public_panel_inner", sliced=[28, 28, 28, 28], raycast=False)], [
            node("Icon", at(30, 0, 120, 120, 0, 0.5), [image(raycast=False, aspect=True)]),
            label("Desc", at(170, 34, 280, 60, 0, 0.5), "", size=26, color=PLUM, bold=True, align="MiddleLeft"),
            label("Count", at(170, -30, 200, 50, 0, 0.5), "", size=26, color=PINK, bold=True, align="MiddleLeft"),
            button("Watch", at(-24, 0, 180, 90, 1, 0.5), "", size=28, key="name_930033", children=[reddot()]),
        ]),
        node("Steps", top(0, -340, 640, 220), None, [step]),
        label("PagesTitle", at(48, -590, 400, 44, 0, 1), "", size=26, color=PINK, bold=True, align="MiddleLeft",
              key="name_930034"),
        node("Pages", top(0, -644, 640, 260), None, [page]),
    ], title_key="name_930032")


@layout
def TimeRewardPopup():
    def slot(i):
        return node("Slot%d" % (i + 1), top(0, -i * 92, 600, 84), [image("Public_card", sliced=[36, 36, 36, 40],
                                                                         raycast=False)], [
            label("Time", at(24, 0, 220, 50, 0, 0.5), "", size=24, bold=True, align="MiddleLeft", wrap=False),
            node("Reward", at(270, 0, 48, 48, 0, 0.5), [image(raycast=False, aspect=True)], [
                label("Count", at(56, 0, 120, 40, 1, 0.5, 0, 0.5), "", size=24, bold=True, align="MiddleLeft")]),
            label("State", at(-24, 0, 150, 50, 1, 0.5), "", size=24, bold=True, align="MiddleRight", wrap=False),
        ])
    return popup("TimeRewardPopup", 660, 1120, [
        node("Level", top(0, -100, 600, 250), None, [
            label("Lv", at(0, -6, 200, 50, 0, 1), "", size=30, color=PLUM, bold=True, align="MiddleLeft"),
            node("Reward", at(0, -10, 64, 64, 1, 1), [image(raycast=False, aspect=True)]),
            node("Exp", top(0, -74, 600, 30), [{"type": "Slider", "value": 0, "interactable": False}], [
                node("Back", stretch(), [image("Public_gauge_back", sliced=[16, 16, 16, 16], raycast=False)]),
                node("Fill Area", stretch(), None, [
                    node("Fill", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "pos": [0, 0],
                                  "size": [0, 0]}, [image("Public_gauge_fill", sliced=[16, 16, 16, 16], raycast=False)])]),
                label("Text", stretch(), "", size=20, color=WHITE, bold=True, wrap=False)]),
            label("Next", top(0, -120, 600, 90), "", size=24, color=PLUM, minsize=14),
        ]),
        node("Slots", top(0, -370, 600, 370), None, [slot(i) for i in range(4)]),
        node("Claim", at(0, 40, 600, 240, 0.5, 0, 0.5, 0), None, [
            node("Check", at(0, 0, 96, 96, 0.5, 1), [image("Public_icon_check", raycast=False, aspect=True)],
                 active=False),
            node("Buttons", stretch(), None, [
                label("AdDesc", top(0, -10, 560, 44), "", size=24, color=PINK, bold=True),
                button("Collect", at(-140, 20, 260, 96, 0.5, 0), "", sprite="Public_btn_white", color=PLUM,
                       key="name_100010"),
                button("Ad", at(140, 20, 260, 96, 0.5, 0), "", key="name_930023"),
            ], active=False),
            node("Timer", stretch(), None, [
                label("Desc", top(0, -110, 400, 40), "", size=24, color=MUTED),
                label("Time", top(0, -150, 400, 70), "", size=44, color=PINK, bold=True, wrap=False),
            ], active=False),
        ]),
    ], close=True)


# ---------------------------------------------------------------- desktop stand-ins of the ad services
# A third party's screens: drawn in a neutral look of their own, not the game's.

PLATFORM = {}


def platform_layout(fn):
    PLATFORM[fn.__name__] = fn
    return fn


@platform_layout
def RewardedVideo():
    return node("RewardedVideo", stretch(), [{"type": "DesktopAdClip"}], [
        node("Back", stretch(), [image(color="#101018"), {"type": "ClickArea"}]),
        node("Clip", at(0, 60, 640, 640), [image(color="#24243a", raycast=False)], [
            node("Motion", at(0, 0, 360, 360), [image("Images/UI/3_item/item_gold", raycast=False, aspect=True)]),
            node("Badge", at(16, -16, 84, 44, 0, 1), [image(color="#f2c230", raycast=False)], [
                label("Text", stretch(), "AD", size=26, color="#101018", bold=True, wrap=False)]),
        ]),
        node("Count", at(0, -360, 140, 140), [{"type": "Text", "text": "5", "fontSize": 64, "color": WHITE,
                                             "bold": True, "alignment": "MiddleCenter", "wrap": False}]),
        node("Close", at(-24, -24, 88, 88, 1, 1), [image("Public_btn_close", aspect=True),
                                                  {"type": "Button", "transition": "Both"}]),
    ])


@platform_layout
def OfferList():
    row = node("Row", top(0, 0, 640, 108), [image(color="#ffffff", sliced=None)], [
        label("Title", at(24, 0, 400, 80, 0, 0.5), "", size=26, color="#202030", align="MiddleLeft", wrap=True,
              minsize=16),
        label("Points", at(-180, 0, 100, 60, 1, 0.5), "", size=26, color="#1b8a5a", bold=True, align="MiddleRight"),
        node("Do", at(-16, 0, 150, 72, 1, 0.5), [image(color="#2f6fde"), {"type": "Button", "transition": "Both"}], [
            label("Text", stretch(), "Do it", size=26, color=WHITE, bold=True, wrap=False)]),
    ], active=False)
    return node("OfferList", stretch(), [{"type": "DesktopOfferList"}], [
        node("Back", stretch(), [image(color="#eef1f6"), {"type": "ClickArea"}]),
        node("Bar", band(0, 120), [image(color="#2f6fde", raycast=False)], [
            label("Title", stretch(), "Offers", size=34, color=WHITE, bold=True, wrap=False)]),
        node("Rows", top(0, -160, 640, 900), None, [row]),
        label("Status", at(0, 200, 640, 60, 0.5, 0), "", size=24, color="#404050"),
        node("Close", at(0, 60, 300, 96, 0.5, 0), [image(color="#202030"), {"type": "Button", "transition": "Both"}], [
            label("Text", stretch(), "Close", size=30, color=WHITE, bold=True, wrap=False)]),
    ])


def main():
    check = "--check" in sys.argv[1:]
    stale = []

    def write(path, tree):
        text = json.dumps(tree, ensure_ascii=False, indent=1) + "\n"
        if check:
            try:
                with open(path, encoding="utf-8") as f:
                    if f.read() == text:
                        return
            except OSError:
                pass
            stale.append(path)
            return
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    os.makedirs(OUT, exist_ok=True)
    for name, fn in LAYOUTS.items():
        write(os.path.join(OUT, name + ".json"), fn())
    platform_dir = os.path.join(HERE, "..", "Platform")
    for name, fn in PLATFORM.items():
        write(os.path.join(platform_dir, name + ".json"), fn())
    if check:
        for path in stale:
            print(f"{os.path.relpath(path)}: differs from popup_layouts.py; run content/layouts/src/popup_layouts.py")
        sys.exit(1 if stale else 0)
    print(f"popup_layouts: {len(LAYOUTS)} popups in content/layouts/Popup, {len(PLATFORM)} in content/layouts/Platform")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the layouts of the settings, utility, reward, mail, event and ad
popups (content/layouts/Popup/<ClassName>.json) in the look of the start-up
popups: a dimmed screen, the pink-ribboned frame, white title, plum text,
pink OK and white cancel buttons.

    python3 content/layouts/src/popup_layouts.py
"""
import json
import os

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
        node("BG", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "pos": [0, 0], "size": [0, h]},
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


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, fn in LAYOUTS.items():
        path = os.path.join(OUT, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(fn(), f, ensure_ascii=False, indent=1)
            f.write("\n")
    print(f"popup_layouts: {len(LAYOUTS)} layouts in content/layouts/Popup")


if __name__ == "__main__":
    main()

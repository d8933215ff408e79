#!/usr/bin/env python3
"""Writes the story screen's layouts: Scene_StoryBase (stage, effect layers,
the phone overlay with its chat, call and video screens, the next button and
the menus), the two choice-group templates, and gives every speech-bubble
template under Prefab/SpeechBubble its SpeechBubble controller.

    python3 content/layouts/src/story_layouts.py
"""
import glob
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")

def rect(anchor=None, pivot=None, pos=(0,0), size=(100,100), stretch=False, amin=None, amax=None, scale=None):
    r = {}
    if stretch:
        r['stretch'] = True
        if pos != (0,0): r['pos'] = list(pos)
        if size != (100,100): r['size'] = list(size)
        return r
    if anchor is not None:
        amin = amax = anchor
    r['anchorMin'] = list(amin or (0.5,0.5)); r['anchorMax'] = list(amax or (0.5,0.5))
    r['pivot'] = list(pivot or (0.5,0.5)); r['pos'] = list(pos); r['size'] = list(size)
    if scale: r['scale'] = list(scale)
    return r

def node(name, r, comps=None, children=None, active=None):
    n = {'name': name, 'rect': r}
    if comps: n['components'] = comps
    if children: n['children'] = children
    if active is not None: n['active'] = active
    return n

def img(sprite=None, color=None, sliced=None, ray=False, **kw):
    c = {'type': 'Image', 'raycastTarget': ray}
    if sprite: c['sprite'] = sprite
    if color: c['color'] = color
    if sliced: c['imageType'] = 'Sliced'; c['border'] = sliced
    c.update(kw)
    return c

def text(t='', size=28, color='#ffffff', bold=False, align='MiddleCenter', key=None, **kw):
    c = {'type': 'Text', 'text': t, 'fontSize': size, 'color': color, 'bold': bold, 'alignment': align}
    c.update(kw)
    out = [c]
    if key: out.append({'type': 'Localization', 'localizationKey': key})
    return out

def button(**kw):
    c = {'type': 'Button'}; c.update(kw); return c

S = 'Images/UI/2_Story/1_Story/'
P = 'Images/UI/2_Story/2_Phone/'
full = rect(stretch=True)

def talk_speech(name, right):
    box_sprite = P + ('Phone_chat_me' if right else 'Phone_chat_other')
    kids = []
    if not right:
        kids.append(node('Profile', rect(anchor=(0,1), pivot=(0,1), size=(84,84)), [img(sprite='Images/UI/1_Main/1_Public/Public_profile_c1')]))
        kids.append(node('NameText', rect(anchor=(0,1), pivot=(0,1), size=(300,30)), text('', 22, '#4a3f52', True, 'MiddleLeft', wrap=False)))
    kids.append(node('Box', rect(anchor=(0,1), pivot=(0,1), size=(200,60)), [img(sprite=box_sprite, sliced=[40,40,40,40])],
                     [node('MentText', rect(anchor=(0,1), pivot=(0,1), size=(200,40)), text('', 26, '#3b3340', False, 'UpperLeft', wrap=True, lineSpacing=1.1))]))
    kids.append(node('Picture', rect(anchor=(0,1), pivot=(0,1), size=(300,225)), [img(ray=True, preserveAspect=True), button(transition='Scale')]))
    return node(name, rect(amin=(0,1), amax=(1,1), pivot=(0.5,1), size=(0,50)), [{'type': 'TalkSpeech', 'right': right}], kids, active=False)

phone = node('Phone', full, [{'type': 'PhoneStory'}], [
    node('PhoneBG', full, [img(color='#1d1622cc')], active=False),
    node('Talk', rect(pos=(0,10), size=(640,1140)), [img(sprite=P+'Phone_frame', sliced=[80,140,80,120])], [
        node('Title', rect(anchor=(0.5,1), pivot=(0.5,1), pos=(0,-96), size=(440,50)), text('', 28, '#4a3f52', True, wrap=False, bestFit=True, minFontSize=20)),
        node('Scroll', rect(amin=(0,0), amax=(1,1), pos=(0,10), size=(-70,-390)), [{'type': 'ScrollView', 'content': 'Content'}, {'type': 'ClipMask'}, button(transition='None')], [
            node('Content', rect(amin=(0,1), amax=(1,1), pivot=(0.5,1), size=(0,100)))]),
        node('InputBar', rect(pos=(0,-405), size=(560,66)), [img(sprite='Images/UI/1_Main/1_Public/Public_input', sliced=[30,30,30,30], ray=True), button(transition='Scale')], [
            node('Send', rect(anchor=(1,0.5), pivot=(1,0.5), pos=(-10,0), size=(50,50)), [img(sprite=S+'Story_next_arrow')])]),
    ], active=False),
    talk_speech('LeftSpeech', False),
    talk_speech('RightSpeech', True),
    node('Call', full, [img(sprite=P+'Phone_call_bg')], [
        node('Portrait', rect(pos=(0,190), size=(440,520)), [{'type': 'ClipMask'}], [
            node('Holder', rect(pos=(0,-10), size=(10,10), scale=(1.8,1.8)))]),
        node('Name', rect(anchor=(0.5,1), pivot=(0.5,1), pos=(0,-120), size=(600,70)), text('', 48, '#ffffff', True)),
        node('Number', rect(anchor=(0.5,1), pivot=(0.5,1), pos=(0,-195), size=(600,44)), text('', 28, '#5b4b66', True)),
        node('Hangup', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(0,385), size=(110,110)), [img(sprite=P+'Phone_call_decline')]),
        node('Receive', full, [img(color='#2a1f3099', ray=True)], [
            node('Label', rect(pos=(0,-100), size=(600,50)), text('', 32, '#ffffff', True, key='name_920001')),
            node('Decline', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(-200,380), size=(120,120)), [img(sprite=P+'Phone_call_decline')]),
            node('Accept', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(200,380), size=(120,120)), [img(sprite=P+'Phone_call_accept', ray=True), button(transition='Scale')]),
        ], active=False),
    ], active=False),
    node('Video', full, [], [
        node('Receive', full, [img(sprite=P+'Phone_call_bg')], [
            node('Label', rect(pos=(0,10), size=(600,50)), text('', 32, '#ffffff', True, key='name_920003')),
            node('Accept', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(0,470), size=(120,120)), [img(sprite=P+'Phone_call_accept')]),
        ], active=False),
        node('Top', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(0,330), size=(420,96)), [img(sprite='Images/UI/1_Main/1_Public/Public_toast', sliced=[40,38,40,38])]),
        node('Name', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(0,376), size=(400,44)), text('', 32, '#ffffff', True)),
        node('Number', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(0,338), size=(400,34)), text('', 22, '#f3e9f5')),
        node('Live', rect(anchor=(0,1), pivot=(0,1), pos=(70,-60), size=(90,36)), [img(color='#e8546fdd')], [
            node('Label', full, text('', 20, '#ffffff', True, key='name_920002'))]),
    ], active=False),
    node('PhoneSpeech', full),
], active=False)

def bottom_button(name, sprite, x, key):
    return node(name, rect(anchor=(1,0), pivot=(1,0), pos=(x,0), size=(96,124)), [img(sprite=sprite, ray=True, preserveAspect=True), button(transition='Scale')], [
        node('Label', rect(anchor=(0.5,0), pivot=(0.5,1), pos=(0,4), size=(120,30)), text('', 20, '#ffffff', True, key=key, wrap=False))])

screen = {'objects': [node('Scene_StoryBase', full, [{'type': 'SceneStoryBase'}], [
    node('ScreenSize', full),
    node('Camera', full, [], [
        node('BG', rect(size=(1440,1280)), [img()]),
        node('Characters', rect(pos=(0,-266), size=(10,10), scale=(1.5,1.5))),
        node('KeepParticle', rect(anchor=(0.5,1), pos=(180,-40), size=(10,10))),
        node('ShortParticle', rect(pos=(0,140), size=(10,10))),
    ]),
    node('Cover', full),
    node('Focusing', full, [img(color='#1410186e')], active=False),
    node('ImageLayer', full, [], [
        node('Minicut', rect(pos=(0,150), size=(640,420)), [img()]),
        node('ItemFrame', rect(pos=(0,170), size=(420,420)), [img(sprite=S+'Story_item_frame', sliced=[36,36,36,40])], [
            node('Item', rect(size=(360,360)), [img(preserveAspect=True)])]),
    ], active=False),
    node('Sephia', full, [img(color='#7a4a1e55'), {'type': 'CanvasGroup', 'blocksRaycasts': False}], active=False),
    node('Shake', full, active=False),
    node('Blinking', full, [img(color='#ffffff00')], active=False),
    node('NextButton', full, [img(color='#00000000', ray=True), button(transition='None')]),
    phone,
    node('NextHint', rect(anchor=(1,0), pivot=(1,0), pos=(-40,44), size=(44,44)), [], [
        node('Arrow', full, [img(sprite=S+'Story_next_arrow')])], active=False),
    node('Speech', full),
    node('TalkCloseUp', full, [img(color='#140e18dd', ray=True), button(transition='None')], [
        node('Picture', rect(pos=(0,60), size=(640,480)), [img(preserveAspect=True)])], active=False),
    node('BranchToast', rect(anchor=(0.5,1), pivot=(0.5,1), pos=(0,-150), size=(620,104)), [img(sprite='Images/UI/1_Main/1_Public/Public_toast', sliced=[40,40,40,40])], [
        node('Icon', rect(anchor=(0,0.5), pivot=(0,0.5), pos=(20,0), size=(76,76)), [img(preserveAspect=True)]),
        node('Text', rect(amin=(0,0), amax=(1,1), pos=(50,0), size=(-150,-20)), text('', 26, '#ffffff', True, 'MiddleLeft', bestFit=True, minFontSize=18))], active=False),
    node('BgSliding', rect(size=(1300,1400)), [img(color='#241c2a')], active=False),
    node('BgFade', full, [img(color='#000000', ray=True), {'type': 'CanvasGroup', 'alpha': 0}], active=False),
    node('TopUIBG', rect(amin=(0,1), amax=(1,1), pivot=(0.5,1), size=(0,128)), [img(color='#1d162299')], active=False),
    node('TopButton', rect(anchor=(0,1), pivot=(0,1), pos=(18,-148), size=(96,44)), [img(sprite='Images/UI/1_Main/1_Public/Public_resource_slot', sliced=[28,24,28,24], ray=True), button(transition='Scale')], [
        node('Arrow', rect(size=(34,34)), [img(sprite=S+'Story_next_arrow')])]),
    node('MenuButton', rect(anchor=(1,1), pivot=(1,1), pos=(-18,-128), size=(84,84)), [img(sprite=S+'Story_btn_menu', ray=True, preserveAspect=True), button(transition='Scale')]),
    node('BottomUI', rect(anchor=(1,1), pivot=(1,1), pos=(-116,-122), size=(240,130)), [], [
        bottom_button('Auto', S+'Story_btn_auto', 0, 'name_920004'),
        bottom_button('Skip', S+'Story_btn_skip', -124, 'name_920005'),
    ], active=False),
    node('SelectSkip', rect(anchor=(0,0), pivot=(0,0), pos=(20,20), size=(84,84)), [img(sprite=S+'Story_btn_log', ray=True), button()], active=False),
])]}

def choice_group(name, list_rect, width, dim):
    return node(name, full, [{'type': 'SelectSpeech', 'dontTouchTimer': 0.5, 'spacing': 22}, img(color=dim, ray=True)], [
        node('LayoutGroup', list_rect),
        node('FreeBtn', rect(size=(width,100)), [img(sprite=S+'Story_choice', sliced=[48,40,48,48], ray=True), button(transition='Both'), {'type': 'SelectSpeechItem'}], [
            node('MentText', rect(stretch=True, size=(-60,-16)), text('', 29, '#4a3f52', True, wrap=True, bestFit=True, minFontSize=20, lineSpacing=1.05))], active=False),
        node('Tip', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(0,30), size=(600,40)), [], [
            node('TipText', full, text('', 22, '#ffffff'))], active=False),
    ])

normal = choice_group('SelectBtnGroup_Normal', rect(pos=(0,40), size=(640,700)), 620, '#1d162255')
phone_choice = choice_group('SelectBtnGroup_Phone', rect(anchor=(0.5,0), pivot=(0.5,0), pos=(0,120), size=(600,420)), 560, '#1d162233')

def dump(path, obj):
    with open(path, 'w') as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write('\n')

dump(ROOT + '/Scene_StoryBase.json', screen)
dump(ROOT + '/Prefab/SelectBtnGroup_Normal.json', normal)
dump(ROOT + '/Prefab/SelectBtnGroup_Phone.json', phone_choice)

# The bubble templates get their controller.
for f in glob.glob(ROOT + '/Prefab/SpeechBubble/*.json'):
    d = json.load(open(f))
    comps = d.setdefault('components', [])
    if not any(c['type'] == 'SpeechBubble' for c in comps):
        comps.append({'type': 'SpeechBubble'})
    dump(f, d)

#!/usr/bin/env python3
"""Gives every scene its settings: run after any scene generator (tools/make-content does).

- Every scene with a camera gets a "SettingsLoader" object (an ambient wind loop, the loader,
  SetVolAtStart) and the three camera effects on its main camera; looping sounds that played
  on awake start through soundLevel instead, so the sound switch reaches them.
- The start menu gets its sound and rate buttons (SoundManager).
- The settings screen gets its "Display and sound" page over a live 3D backdrop: six toggles,
  four dropdowns, the volume slider.

Each step looks for what it adds first, so running it twice changes nothing.
Run from the repository root: python3 tools/settings/add_scene_settings.py
"""
import json, glob, copy

def load(f): return json.load(open(f))
def save(f, d): open(f, 'w').write(json.dumps(d, indent=1) + '\n')

def walk(objs):
    for o in objs:
        yield o
        yield from walk(o.get('children', []))

def rect(x, y, w, h):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                 "anchoredPosition": [x, y], "sizeDelta": [w, h]}}
def text(t, size, align=3, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "color": list(color), "alignment": align}}
def image(sprite="", color=(1, 1, 1, 1)):
    return {"type": "Image", "fields": {"color": list(color), "sprite": sprite}}

EFFECT_LOOKUP = {"Settings": "sepia.png"}

def main_camera(objs):
    cams = [o for o in walk(objs) if any(c['type'] == 'Camera' for c in o.get('components', []))]
    for o in cams:
        if o['name'] == 'Main Camera': return o
    return cams[0] if cams else None

for f in sorted(glob.glob('content/scenes/*.json')):
    name = f.split('/')[-1][:-5]
    d = load(f)
    cam = main_camera(d['objects'])
    if not cam: continue
    if any(o.get('id') == 'settingsLoader' for o in walk(d['objects'])): continue
    cam.setdefault('id', 'mainCamera')
    types = [c['type'] for c in cam['components']]
    if 'SunShafts' not in types:
        cam['components'] += [{"type": "SunShafts"},
                              {"type": "ColorGrading", "fields": {"lookup": EFFECT_LOOKUP.get(name, "warm.png")}},
                              {"type": "Bloom"}]
    d['objects'].append({"id": "settingsLoader", "name": "SettingsLoader", "components": [
        {"type": "AudioSource", "fields": {"clip": "wind.wav", "loop": True, "volume": 0.25}},
        {"type": "SettingsLoader", "fields": {"AmbiantSound": {"ref": "settingsLoader"}, "mainCamera": {"ref": cam['id']}}},
        {"type": "SetVolAtStart"}]})
    # Ambient loops start through soundLevel.
    for o in walk(d['objects']):
        for c in o.get('components', []):
            fl = c.get('fields', {})
            if c['type'] == 'AudioSource' and fl.get('loop') and fl.get('playOnAwake') and o.get('id') != 'settingsLoader':
                fl['playOnAwake'] = False
                o['components'].append({"type": "soundLevel", "fields": {"aud": {"ref": o['id']}}})
    save(f, d)

# The hub: sound and rate buttons.
f = 'content/scenes/StartMenu.json'
d = load(f)
menu = next(o for o in walk(d['objects']) if o.get('id') == 'menu')
if not any(c['type'] == 'SoundManager' for c in menu['components']):
    menu['components'].append({"type": "SoundManager", "fields": {"soundControlButton": {"ref": "soundButton"},
                                                                 "audioOffSprite": "button_grey", "AudioOnSprite": "button_green"}})
    canvas = next(o for o in d['objects'] if o.get('id') == 'canvas')
    fade_at = next(i for i, o in enumerate(canvas['children']) if o.get('id') == 'fade')
    canvas['children'][fade_at:fade_at] = [
        {"id": "soundButton", "name": "SoundButton", "components": [rect(1180, 620, 80, 80), image("button_green"),
            {"type": "Button", "fields": {"onClick": [{"target": "menu", "component": "SoundManager", "operation": "SoundControl"}]}}],
         "children": [{"id": "soundLabel", "name": "Label", "components": [rect(0, 0, 80, 80), text("Sound", 22, 4)]}]},
        {"id": "rateButton", "name": "RateButton", "components": [rect(1080, 620, 80, 80), image("button_orange"),
            {"type": "Button", "fields": {"onClick": [{"target": "menu", "component": "SoundManager", "operation": "PressRateBtn"}]}}],
         "children": [{"id": "rateLabel", "name": "Label", "components": [rect(0, 0, 80, 80), text("Rate", 24, 4)]}]}]
    save(f, d)

# The settings screen's display and sound page over a live backdrop.
f = 'content/scenes/Settings.json'
d = load(f)
if not any(o.get('id') == 'displayPanel' for o in walk(d['objects'])):
    settings = next(o for o in d['objects'] if o.get('id') == 'settings')
    settings['components'] += [
        {"type": "Settings", "fields": {
            "AmbientSound": {"ref": "tAmbient"}, "Shaft": {"ref": "tShaft"}, "colorGrading": {"ref": "tGrading"},
            "bloom": {"ref": "tBloom"}, "ShowFPS": {"ref": "tFps"}, "vSync": {"ref": "tSync"},
            "resolutionDrop": {"ref": "dResolution"}, "qualityDrop": {"ref": "dQuality"},
            "antiAliasing": {"ref": "dAntiAliasing"}, "textureSampler": {"ref": "dTexture"},
            "resolutionListWidth": [1280, 1600, 1920, 854], "resolutionListHeight": [720, 900, 1080, 480]}},
        {"type": "SetVolume", "fields": {"mainSld": {"ref": "volumeSlider"}}}]
    # The backdrop: the day sky, a low sun ahead, a floor and a glowing ball.
    d['objects'][1:1] = [
        {"id": "sun", "name": "Sun", "rotation": [20, 200, 0], "components": [{"type": "Light", "fields": {"intensity": 1.1}}]},
        {"id": "backdrop", "name": "Backdrop", "components": [{"type": "Level_Controller", "fields": {
            "skyBoxMat": "Day", "fogColor": [0.7, 0.78, 0.86, 1], "directionLPos": [0, 5, 0],
            "directionLRotation": [20, 200, 0], "directionLightTransform": {"ref": "sun"}, "intensityValue": 1.1}}],
         "children": [
            {"name": "Floor", "position": [0, -1, 10], "scale": [40, 1, 40],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Track"}}]},
            {"name": "GlowBall", "position": [3.5, 1, 2], "scale": [1.2, 1.2, 1.2],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "sphere", "material": "Glow"}}]},
            {"name": "Pillar", "position": [-2.5, 1, 6], "scale": [1, 4, 1],
             "components": [{"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Wall"}}]}]}]
    canvas = next(o for o in d['objects'] if o.get('id') == 'canvas')
    background = next(o for o in canvas['children'] if o.get('id') == 'background')
    background['components'][1]['fields']['color'][3] = 0.6  # the backdrop shows through
    main_page = [o['id'] for o in canvas['children'] if o['id'] not in ('background', 'confirm', 'fade')]
    def set_active(ids, on):
        return [{"target": i, "component": "GameObject", "operation": "SetActive", "argument": on} for i in ids]

    def toggle(id_, label, op, x, y):
        return {"id": id_, "name": label.replace(' ', '') + "Toggle", "components": [rect(x, y, 260, 48), image(color=(1, 1, 1, 0)),
                {"type": "Toggle", "fields": {"isOn": False, "graphic": {"ref": id_ + "Check"},
                 "onValueChanged": [{"target": "settings", "component": "Settings", "operation": op}]}}],
                "children": [
                    {"name": "Box", "components": [rect(0, 4, 40, 40), image("panel")], "children": [
                        {"id": id_ + "Check", "name": "Check", "components": [rect(4, 4, 32, 32), image("checkmark", (0.2, 0.7, 0.3, 1))]}]},
                    {"name": "Label", "components": [rect(52, 0, 208, 48), text(label, 24)]}]}

    def dropdown(id_, label, op, options, y):
        return [{"name": label.replace(' ', '') + "Label", "components": [rect(60, y, 220, 48), text(label, 24)]},
                {"id": id_, "name": label.replace(' ', '') + "Dropdown", "components": [rect(290, y, 300, 48), image("panel"),
                 {"type": "Dropdown", "fields": {"options": options, "captionText": {"ref": id_ + "Caption"},
                  "onValueChanged": [{"target": "settings", "component": "Settings", "operation": op}]}}],
                 "children": [{"id": id_ + "Caption", "name": "Caption",
                               "components": [rect(12, 0, 276, 48), text(options[0], 24, 3, (0.1, 0.1, 0.1, 1))]}]}]

    panel_children = [
        {"name": "Shade", "components": [rect(0, 0, 640, 720), image(color=(0.05, 0.07, 0.15, 0.8))]},
        {"name": "Title", "components": [rect(60, 630, 540, 70), text("Display and sound", 44, 3, (1, 0.84, 0.2, 1))]},
        toggle("tAmbient", "Ambient sound", "Set_AmbientSound", 60, 560),
        toggle("tShaft", "Sun shafts", "Set_Shaft", 340, 560),
        toggle("tGrading", "Colour grading", "Set_colorGrading", 60, 500),
        toggle("tBloom", "Bloom", "Set_bloom", 340, 500),
        toggle("tFps", "Frame rate", "Set_ShowFPS", 60, 440),
        toggle("tSync", "Vertical sync", "Set_vSync", 340, 440),
        *dropdown("dQuality", "Quality", "SetQualityLevel", ["Very Low", "Low", "Medium", "High", "Very High", "Ultra"], 370),
        *dropdown("dResolution", "Resolution", "SetResolution", ["1280 x 720", "1600 x 900", "1920 x 1080", "854 x 480"], 310),
        *dropdown("dAntiAliasing", "Anti-aliasing", "SetAntiAliasing", ["Off", "2x", "4x", "8x"], 250),
        *dropdown("dTexture", "Textures", "SetTextureSampler", ["Full", "Half", "Quarter", "Eighth"], 190),
        {"name": "VolumeLabel", "components": [rect(60, 120, 220, 48), text("Volume", 24)]},
        {"id": "volumeSlider", "name": "VolumeSlider", "components": [rect(290, 132, 300, 24), image("panel", (0.3, 0.3, 0.35, 1)),
            {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 1, "fillRect": {"ref": "volumeFill"},
             "handleRect": {"ref": "volumeHandle"},
             "onValueChanged": [{"target": "settings", "component": "SetVolume", "operation": "OnVolumeChange"}]}}],
         "children": [
            {"id": "volumeFill", "name": "Fill", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}},
                image(color=(1, 0.6, 0.15, 1))]},
            {"name": "HandleArea", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}}],
             "children": [{"id": "volumeHandle", "name": "Handle", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                                     "anchoredPosition": [0, 0], "sizeDelta": [24, 12]}},
                image("panel")]}]}]},
        {"id": "displayDone", "name": "DoneButton", "components": [rect(60, 30, 240, 64), image("button_orange"),
            {"type": "Button", "fields": {"onClick": set_active(["displayPanel"], False) + set_active(main_page, True)}}],
         "children": [{"name": "Label", "components": [rect(0, 0, 240, 64), text("Done", 30, 4)]}]}]
    panel = {"id": "displayPanel", "name": "DisplayPanel", "active": False,
             "components": [rect(0, 0, 1280, 720)], "children": panel_children}
    opener = {"id": "displayOpen", "name": "DisplayButton", "components": [rect(680, 220, 420, 84), image("button_orange"),
              {"type": "Button", "fields": {"onClick": set_active(main_page + ["displayOpen"], False) + set_active(["displayPanel"], True)
                                            + set_active(["background"], False)}}],
              "children": [{"name": "Label", "components": [rect(0, 0, 420, 84), text("Display and sound", 30, 4)]}]}
    main_page.append("displayOpen")
    # the Done button brings the opener back too
    panel_children[-1]['components'][2]['fields']['onClick'] = (set_active(["displayPanel"], False) + set_active(main_page, True)
                                                              + set_active(["background"], True))
    fade_at = next(i for i, o in enumerate(canvas['children']) if o.get('id') == 'confirm')
    canvas['children'][fade_at:fade_at] = [opener, panel]
    save(f, d)

#!/usr/bin/env python3
"""Writes the popup templates (content/templates/popups/) and the advert panels
(content/templates/ads/).

Each popup is a full-screen shade that takes the pointer, with a panel holding a title, a
text, a close button and its own buttons; every button has a name of its own, so input
scripts can press it by name. A popup's root object is named as the popup kit knows it.
A button calls into the scene through PopupCall children (a template cannot name the
scene's objects), or into components on the popup itself.

Run it from the repository root after changing a popup: python3 tools/services/make_service_templates.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "templates")


def rect(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "anchoredPosition": [x, y],
                                                "sizeDelta": [w, h]}}


def stretch():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def image(color, sprite=""):
    fields = {"color": list(color)}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value, size, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(color), "alignment": 4,
                                       "raycastTarget": False}}


def label_child(id_, value, w, h, size=26, color=(0.1, 0.1, 0.12, 1)):
    return {"id": id_, "name": "Label", "components": [rect(0, 0, w, h), text(value, size, color)]}


def button(id_, name, x, y, w, h, caption, calls, anchor=(0.5, 0.5)):
    """calls: ("popup", component, operation) for the popup's own components, or
    ("scene", component, operation[, argument]) for the first such component of the scene."""
    on_click, children = [], [label_child(id_ + "Label", caption, w, h)]
    for n, (where, component, operation, *argument) in enumerate(calls):
        if where == "popup":
            on_click.append({"target": "root", "component": component, "operation": operation})
        else:
            call_id = f"{id_}Call{n}"
            fields = {"component": component, "operation": operation}
            if argument:
                fields["argument"] = argument[0]
            children.append({"id": call_id, "name": f"Call{n}", "components": [
                {"type": "PopupCall", "fields": fields}]})
            on_click.append({"target": call_id, "component": "PopupCall", "operation": "Invoke"})
    return {"id": id_, "name": name, "components": [
        rect(x, y, w, h, anchor), image((0.95, 0.95, 0.98, 1), "button"),
        {"type": "Button", "fields": {"onClick": on_click}}], "children": children}


HIDE = ("popup", "Popup", "Hide")


def rewarded(placement):
    """A rewarded advert through the scene's advert buttons: record the placement, then ask for
    the video."""
    return [("scene", "AdsRef", "ShowRewardAd", placement), ("scene", "AdsRef", "ShowRewardedNetworkAd")]


# The revive offer's countdown: a fill growing over five seconds and the seconds counted.
REVIVE_COUNTDOWN = [
    {"id": "timerBack", "name": "RewardInitTimerBack", "components": [rect(0, -40, 520, 24), image((0, 0, 0, 0.4))]},
    {"id": "timerFill", "name": "RewardInitTimer", "components": [
        rect(0, -40, 520, 24), {"type": "Image", "fields": {"color": [0.35, 0.9, 0.45, 1], "type": 3, "fillMethod": 0,
                                                            "fillAmount": 0}}]},
    {"id": "timerText", "name": "RewardInitTimerText", "components": [rect(0, -80, 200, 50), text("0", 32)]},
]


def popup(name, title, message, buttons, extra_components=(), extra_children=(), close=(HIDE,)):
    """buttons: (suffix, caption, calls); the close button, doing `close`, comes on top."""
    width = 680 / max(1, len(buttons))
    row = [button(f"b{i}", name + suffix, -340 + width * (i + 0.5), -130, width - 30, 80, caption, calls)
           for i, (suffix, caption, calls) in enumerate(buttons)]
    panel = {"id": "panel", "name": name + "Panel", "components": [rect(0, 0, 760, 440), image((0.16, 0.18, 0.26, 1))],
             "children": [
                 {"id": "title", "name": name + "Title", "components": [rect(0, 160, 640, 70), text(title, 44)]},
                 {"id": "message", "name": name + "Text", "components": [rect(0, 30, 640, 150), text(message, 28)]},
                 button("close", name + "Close", -40, -40, 64, 64, "X", list(close), anchor=(1, 1)),
             ] + row + list(extra_children)}
    root = {"id": "root", "name": name, "active": False, "components": [
        stretch(), image((0, 0, 0, 0.6)), {"type": "CanvasGroup"}, {"type": "Popup"}, *extra_components],
        "children": [panel]}
    return {"name": "popups/" + name, "object": root}


POPUPS = [
    popup("Pause", "Paused", "The game waits for you.", [
        ("Resume", "Resume", [("scene", "Pause", "Resume_Btn"), HIDE]),
        ("Home", "Home", [("scene", "Pause", "Home_Return"), ("scene", "AdCallRefScene2", "ButtonPauseToHome")])]),
    popup("RefillHealth", "Get diamonds", "Watch a video for 10 diamonds?", [
        ("Watch", "Watch", rewarded("zentri_rewarded_diamond") + [HIDE]), ("Later", "Later", [HIDE])]),
    popup("GetNewGun", "New gun", "A new gun is waiting for you.", [("Ok", "OK", [HIDE])]),
    popup("Welcome", "Welcome", "Pick a gun and clear the targets.", [("Ok", "Let's go", [HIDE])]),
    popup("Tutorial", "Controls", "Hold the arrows to roll, turn the camera with the side buttons.",
          [("Ok", "Got it", [HIDE])]),
    popup("QuitGame", "Quit", "Leave the game?", [
        ("Yes", "Quit", [("scene", "ExitManager", "QuitGame")]), ("No", "Stay", [HIDE])]),
    popup("Health", "Out of health", "Try the level again or go home.", [
        ("Retry", "Retry", [("scene", "BallController", "Retry")]),
        ("MainMenu", "Home", [("scene", "BallController", "MainMenu")])]),
    popup("IntroVideo", "Intro", "The story so far...", [
        ("Skip", "Skip", [("popup", "SoundManager", "activatingGameSound"), HIDE])],
        extra_components=[{"type": "SoundManager"}]),
    popup("RewardInitPopUp", "Revive", "Watch a video to refill your health?", [
        ("Watch", "Watch", rewarded("zentri_rewarded_levelfail_battery") + [HIDE]),
        ("No", "No thanks", [("popup", "RewardInitPopup", "Close")])],
        extra_components=[{"type": "RewardInitPopup", "fields": {"timer": {"ref": "timerFill"},
                                                                 "timerText": {"ref": "timerText"}}}],
        extra_children=REVIVE_COUNTDOWN, close=[("popup", "RewardInitPopup", "Close")]),
    popup("BatteryLife", "Battery", "Your battery is running low.", [("Ok", "OK", [HIDE])]),
    popup("RefillCongPopUp", "Congratulations", "You got 10 diamonds!", [("Ok", "Great", [HIDE])]),
    popup("RateUsPopUp", "Rate us", "Enjoying the game? Tell others in the store.", [
        ("Rate", "Rate", [("popup", "RateGame", "PressRateBtn"), HIDE]), ("Later", "Later", [HIDE])],
        extra_components=[{"type": "RateGame"}]),
]

# The IntroVideo close must also let the sound play again.
for p in POPUPS:
    if p["object"]["name"] == "IntroVideo":
        close = p["object"]["children"][0]["children"][2]
        close["components"][2]["fields"]["onClick"].insert(
            0, {"target": "root", "component": "SoundManager", "operation": "activatingGameSound"})


def advert(name, title, closable_note):
    return {"name": "ads/" + name, "object": {"name": "Ad" + name, "components": [
        {"type": "Canvas", "fields": {"scaleMode": 1, "referenceResolution": [1280, 720], "sortOrder": 32000}}],
        "children": [
            {"name": "AdShade", "components": [stretch(), image((0.05, 0.06, 0.1, 1))]},
            {"name": "AdTitle", "components": [rect(0, 60, 900, 120), text(title, 64)]},
            {"name": "AdNote", "components": [rect(0, -60, 900, 80), text(closable_note, 28, (0.8, 0.8, 0.85, 1))]},
            {"id": "close", "name": "AdClose", "components": [
                rect(-90, -50, 150, 70, anchor=(1, 1)), image((0.95, 0.95, 0.98, 1), "button"), {"type": "Button"}],
             "children": [label_child("closeLabel", "Close", 150, 70)]},
        ]}}


ADS = [
    advert("Interstitial", "Advert", "Close comes on after a few seconds"),
    advert("Rewarded", "Rewarded video", "Watch to the end to earn the reward"),
    {"name": "ads/Banner", "object": {"name": "AdBanner", "components": [
        {"type": "Canvas", "fields": {"scaleMode": 0, "scaleFactor": 1, "sortOrder": 32000}}],
        "children": [{"name": "Banner", "components": [
            rect(0, 0, 320, 50, anchor=(0.5, 1), pivot=(0.5, 1)), image((0.98, 0.85, 0.2, 1))],
            "children": [label_child("bannerLabel", "Advert banner", 320, 50, 22)]}]}},
]


def write(folder, templates):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    for t in templates:
        path = os.path.join(ROOT, folder, t["name"].split("/")[1] + ".json")
        with open(path, "w") as f:
            json.dump(t, f, indent=1)
            f.write("\n")
    print("wrote", len(templates), "templates in", os.path.normpath(os.path.join(ROOT, folder)))


write("popups", POPUPS)
write("ads", ADS)

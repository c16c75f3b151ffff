#!/usr/bin/env python3
"""Writes the input scripts that play the rewarded adverts of the ball game headless
(content/inputs/):

- TestCourse-revive.json: three falls into the water take the ball to its last health point,
  the revive offer opens, Watch plays the battery advert to its end: health 3.
- TestCourse-revive-close.json: the same, closing the video early: health stays 1.
- TestCourse-shield.json: Shield with 10 diamonds offers diamonds, the diamond advert pays 10,
  the shield is bought with the 20 and the ball rolls into the hammer while it is up.
- Garage-skin-trial.json: in the hub, the terms accepted, the skin screen's "+10" advert
  watched, then the third skin's trial advert: the preview ball wears skin 3 for one level.
- Day_Car-level-end-advert.json: the play scene's first level won, the level-end advert
  watched in its first seconds (+50 diamonds), then Continue with its interstitial.

Frames are those of a headless run (0.02 s each); a video pays after 5 s, an interstitial
closes after 3 s (content/services/ad-network.json).

Run it from the repository root: python3 tools/services/make_ad_inputs.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "course"))
from menu_kit import press  # noqa: E402

INPUTS = os.path.join(os.path.dirname(__file__), "..", "..", "content", "inputs")
VIDEO = 270         # frames from Watch to a close after the video paid
EARLY_CLOSE = 100   # frames from Watch to a close before it paid


def key(frame, k, hold):
    return {"frame": frame, "type": "keyPress", "key": k, "hold": hold}


# Off the left edge of the first run and into the water, once every 300 frames: each fall
# respawns about 3 s after the ball sinks, near frames 230, 530 and 830 (health 1).
FALLS = [key(1 + 300 * i, "A", 60) for i in range(3)]
WATCH = 860


def revive(close_after):
    return FALLS + [press(WATCH, "RewardInitPopUpWatch"), press(WATCH + close_after, "AdClose")]


# A fresh save holds no diamonds: twice, Shield offers diamonds and the diamond advert pays 10
# (the congratulation is closed); the third press buys the shield, and the ball rolls forward
# into the hammer beside run 1 while it is up. The first rewarded video is ready within 4 s.


def diamond_advert(frame):
    return [press(frame, "ShieldButton"), press(frame + 10, "RefillHealthWatch"), press(frame + 10 + VIDEO, "AdClose"),
            press(frame + 20 + VIDEO, "RefillCongPopUpOk")]


GAP = VIDEO + 120  # the next video loads for 1.5 s after a close
BUY = 200 + 2 * GAP
SHIELD = diamond_advert(200) + diamond_advert(200 + GAP) + [
    press(BUY, "ShieldButton"), {"frame": BUY + 5, "type": "keyDown", "key": "W"}, key(BUY + 30, "D", 10),
    {"frame": BUY + 200, "type": "keyUp", "key": "W"}]

# The level's goal is reached near frame 210 and the panel opens 1.2 s later.
PANEL = 270
LEVEL_END = [{"frame": 5, "type": "keyDown", "key": "W"}, {"frame": 300, "type": "keyUp", "key": "W"},
             press(PANEL + 20, "RewardAdButton"), press(PANEL + 20 + VIDEO, "AdClose"),
             press(PANEL + 40 + VIDEO, "ContinueButton"), press(PANEL + 40 + VIDEO + 170, "AdClose")]

# The hub's terms alert answers first; the skin screen opens from the economy row.
HUB_WATCH = 150
SKIN_TRIAL = [press(10, "AlertButton1"), press(100, "CustomizeButton"), press(HUB_WATCH, "DiamondsAdButton"),
              press(HUB_WATCH + VIDEO, "AdClose"), press(HUB_WATCH + VIDEO + 10, "RefillCongPopUpOk"),
              press(HUB_WATCH + GAP, "Skin3Try"), press(HUB_WATCH + GAP + VIDEO, "AdClose")]

SCRIPTS = {"Garage-skin-trial": SKIN_TRIAL, "TestCourse-revive": revive(VIDEO), "TestCourse-revive-close": revive(EARLY_CLOSE),
           "TestCourse-shield": SHIELD, "Day_Car-level-end-advert": LEVEL_END}

for name, events in SCRIPTS.items():
    with open(os.path.join(INPUTS, name + ".json"), "w") as f:
        json.dump({"events": events}, f, indent=1)
        f.write("\n")
print("wrote", ", ".join(SCRIPTS))

#!/usr/bin/env python3
"""Writes the input scripts that play the game from launch, headless, frame by frame:

  Flow-first-launch.json  a fresh save: intro, start menu, the tutorial (two swipes, then the
                          countdown), the level selector, Level1 won with its own winning
                          script, and on through "Next" to Level2.
  Flow-returning.json     a second launch on that save: play goes straight to the level
                          selector, the tutorial being done.

The scene changes come at fixed physics steps (the flow components count them), so each
action is placed a little after the frame its screen opens on. Level1's events are its
winning script moved to the frame the level starts. Run it from the repository root after
changing a timing or Level1: python3 tools/course/make_flow_inputs.py
"""

import json
import os

from menu_kit import CONTENT, press

INPUTS = os.path.join(CONTENT, "inputs")

# Frames on which each screen is up (headless, 0.02 s a frame, one physics step each).
START_MENU = 152          # the intro's timed change comes at its 151st step
PLAY_FADE = 51            # the start menu's fade, in steps after the press
TUTORIAL_HAND_OVER = 101  # LoadTutorial's two seconds
TUTORIAL_COUNT = 401      # steps from the second swipe to "EndTutorial"
END_TUTORIAL = 151        # EndTutorial's three seconds, then the loader
LOADER_FRAMES = 6         # the loader builds the level selector in the background
LEVEL_COMPLETE = 60       # the level-complete panel opens 1.2 s after the goal
NEXT_DELAY = 63           # "Next" opens StartNewScene after 1.25 s
NEW_SCENE = 76            # StartNewScene opens the next level after 1.5 s
SETTLE = 20               # frames of slack before pressing anything on a new screen


def swipe(frame, a, b):
    return {"frame": frame, "type": "drag", "id": 0, "from": a, "to": b, "frames": 6}


def write(name, events, note):
    with open(os.path.join(INPUTS, name), "w") as f:
        json.dump({"events": events}, f, indent=1)
        f.write("\n")
    print(f"wrote {name}: {note}")


def to_start_menu_and_play(events):
    """Presses play on the start menu; returns the frame play's fade ends on."""
    play = START_MENU + SETTLE
    events.append(press(play, "PlayButton"))
    return play + 1 + PLAY_FADE


events = []
load_tutorial = to_start_menu_and_play(events)
tutorial = load_tutorial + TUTORIAL_HAND_OVER
right = tutorial + SETTLE
events.append(swipe(right, [300, 360], [900, 360]))
left = right + 30
events.append(swipe(left, [900, 360], [300, 360]))
end_tutorial = left + 7 + TUTORIAL_COUNT      # the drag lifts 7 frames after it starts
selector = end_tutorial + END_TUTORIAL + LOADER_FRAMES
choose = selector + SETTLE
events.append(press(choose, "Level1Button"))
level_start = choose + 1                      # Level1's frame k is this plus k

with open(os.path.join(INPUTS, "Level1-win.json")) as f:
    level1 = json.load(f)["events"]
for e in level1:
    events.append({**e, "frame": e["frame"] + level_start})
won = level_start + max(e["frame"] for e in level1)
next_press = won + LEVEL_COMPLETE + SETTLE
events.append(press(next_press, "NextButton"))
level2 = next_press + 1 + NEXT_DELAY + NEW_SCENE
# Nothing to do on Level2 but be there: a harmless release keeps the run going until then.
events.append({"frame": level2 + SETTLE, "type": "keyUp", "key": "W"})
write("Flow-first-launch.json", events, f"Level1 starts on frame {level_start + 1}, Level2 about {level2}")

events = []
selector = to_start_menu_and_play(events)
events.append({"frame": selector + SETTLE, "type": "keyUp", "key": "W"})
write("Flow-returning.json", events, f"the level selector opens about frame {selector}")

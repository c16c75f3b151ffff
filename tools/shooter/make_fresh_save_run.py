#!/usr/bin/env python3
"""Writes content/inputs/Garage-fresh-save.json: a fresh save from the home menu through the
shooter's first two levels.

  Garage: the terms accepted, Guns, target level 1
  Day_Car: the Welcome notice closed, gun 0, level 1's skulls shot down, Home on the finished panel
  Garage: Guns, the showroom, gun 1 bought with level 1's coins, back, target level 2
  Day_Car: gun 1, level 2's skulls shot down

In Day_Car the run follows the levels' own winning runs (make_target_levels.py: the panel's
places, the skulls' placement, the gun's rate of fire), started where the scene starts.
--print-prefs then shows "LevelNum" 3, "Car1" 3 and the coins of both levels less gun 1's price.

Run it from anywhere: python3 tools/shooter/make_fresh_save_run.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "course"))
sys.path.insert(0, HERE)
import make_target_levels as targets  # noqa: E402
import target_game as game  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
# A level button pressed on frame f plays from frame f + 3: released on f + 1, the list's play
# waits a frame, the scene changes at the end of f + 2. Day_Car's own runs count its first
# frame as 1.
PLAY_DELAY = 2
# The finished panel's Home, clicked on frame f, opens the Garage on frame f + 2.
HOME_DELAY = 2


def press(run, widget, then=10):
    run.at(type="buttonHold", widget=widget, hold=1)
    run.wait(then)


def play(run, level_button):
    """A target level of the gun range; the run goes on in Day_Car's own frame count."""
    press(run, level_button, then=PLAY_DELAY + targets.Run().frame)


def fresh_save_run():
    run = targets.Run()
    run.frame = 5
    press(run, "AlertButton1", then=15)
    press(run, "GunsButton")
    play(run, "TargetLevel1Button")
    targets.choose_gun(run, 0)
    targets.shoot_skulls(run, 1)
    run.at(type="keyPress", key="Escape", hold=2)  # the gun's look holds the cursor
    run.wait(6)
    run.click(game.FINISHED_HOME, then=HOME_DELAY + 10)
    press(run, "GunsButton")
    press(run, "ShowroomButton")
    press(run, "ShowroomNext")
    press(run, "ShowroomBuy")
    press(run, "ShowroomBack")  # to the gun range
    play(run, "TargetLevel2Button")
    run.wait(20)  # the panel has settled (no notice the second time)
    run.click(game.NEXT)
    run.click(game.CONTINUE, then=targets.SETTLE)
    targets.shoot_skulls(run, 2)
    run.end(0)
    return run.script()


def main():
    path = os.path.join(ROOT, "content", "inputs", "Garage-fresh-save.json")
    targets.write_json(path, fresh_save_run(), compact_events=True)
    print("wrote", path)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes content/inputs/ShooterRange-fire.json: a headless run of the range that fires every
weapon, reloads twice, throws a crate, takes the three weapons lying beside the lane (the
shotgun into a free compartment; the machete and the grenade each in place of a carried
weapon, which lands on the ground) and knocks every training dummy out.

The player starts at the origin facing +Z with the rifle. Turns aim at the range's dummies
(shooter_weapons.py) and walk to the pickups and crates (shooter_inventory.py). Each attack
holds fire for a few shots more than the dummy needs, so the run ends the same whatever the
spread draws.

Run it from the repository root after changing the range: python3 tools/course/make_shooter_fire.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import shooter_weapons  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")


class FireScript:
    """Input events frame by frame. Turns are mouse deltas: "Mouse X" and "Mouse Y" read 0.1 a
    pixel and the look turns 2 degrees a unit, so 5 pixels a degree (left and down negative)."""

    PIXELS_PER_DEGREE = 5

    def __init__(self):
        self.frame = 5
        self.events = []
        self.yaw = 0.0  # degrees left of +Z

    def at(self, **event):
        event["frame"] = self.frame
        self.events.append(event)

    def wait(self, frames):
        self.frame += frames

    def look(self, yaw, pitch=0.0):
        """Turns to `yaw` degrees left of +Z and `pitch` degrees up from where the view is."""
        delta = [round(-(yaw - self.yaw) * self.PIXELS_PER_DEGREE), round(pitch * self.PIXELS_PER_DEGREE)]
        self.yaw = yaw
        self.at(type="mouseDelta", delta=delta)
        self.wait(2)

    def walk(self, key, frames):
        """Holds a movement key, then waits for the step to settle."""
        self.at(type="keyDown", key=key)
        self.wait(frames)
        self.at(type="keyUp", key=key)
        self.wait(20)

    def press(self, key, then=3):
        self.at(type="keyPress", key=key, hold=2)
        self.wait(then)

    def fire(self, frames, then=2):
        self.at(type="mouseDown", button=0)
        self.wait(frames)
        self.at(type="mouseUp", button=0)
        self.wait(then)


def aim_at(x, z, offset=0.2):
    """The yaw (degrees left of +Z) from the start at which a weapon held `offset` m right of
    the camera shoots through the point (x, z)."""
    distance = math.hypot(x, z)
    return math.degrees(math.atan2(-x, z)) + math.degrees(math.asin(offset / distance))


def fire_script():
    """Every weapon fired, two reloads, two pickups (one into a free compartment, one replacing
    a weapon of a full group), a crate grabbed and thrown, every dummy knocked out. The player
    starts at the origin facing +Z; the inventory's pickups and crates lie beside the lane."""
    s = FireScript()
    # From the start: the rifle at the first two dummies, a reload, the pistol at the fourth,
    # the launcher's rocket at the third (last: its blast pushes the others about).
    s.look(aim_at(-9, shooter_weapons.DUMMY_Z[0]))
    s.fire(40)
    s.look(aim_at(-9, shooter_weapons.DUMMY_Z[1]))
    s.fire(40)
    s.press("R", then=110)
    s.look(aim_at(-9, shooter_weapons.DUMMY_Z[3]))
    s.press("Alpha3", then=30)
    s.fire(100)
    s.look(aim_at(-9, shooter_weapons.DUMMY_Z[2]))
    s.press("Alpha4", then=30)
    s.fire(5, then=60)
    # A grab crate on the lane's right: look down at it, grab, look up, throw.
    s.look(0)
    s.walk("D", 3)
    s.walk("W", 25)
    s.look(-98, pitch=-37)
    s.press("G", then=30)
    s.look(-98, pitch=50)
    s.wait(5)
    s.fire(3, then=30)
    s.look(0, pitch=-13)
    # The shotgun on the ground goes into the free compartment: a shot at the grass, a reload.
    s.walk("W", 22)
    s.walk("D", 4)
    s.press("F", then=30)
    s.look(90)
    s.fire(3, then=20)
    s.press("R", then=160)
    # The machete's group is full and the shotgun in hand: it replaces the pistol, which lands
    # on the ground; four slashes at the sparring dummy.
    s.look(0)
    s.walk("W", 38)
    s.press("F", then=30)
    s.walk("W", 22)
    s.look(-90)
    for _ in range(4):
        s.fire(3, then=25)
    # The grenade replaces the launcher the same way; thrown over the grass.
    s.look(90)
    s.walk("W", 12)
    s.press("F", then=30)
    s.look(90, pitch=10)
    s.fire(3, then=120)
    return {"events": s.events}


path = os.path.join(ROOT, "content", "inputs", "ShooterRange-fire.json")
with open(path, "w") as f:
    f.write('{"events": [\n' + ",\n".join(" " + json.dumps(e) for e in fire_script()["events"]) + "\n]}\n")
print("wrote", os.path.relpath(path, ROOT))

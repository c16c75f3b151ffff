#!/usr/bin/env python3
"""Writes content/inputs/ShooterRange-fire.json: a headless run of the range that fires every
weapon, reloads, throws a crate and takes the three weapons lying beside the lane (the shotgun
into a free compartment; the grenade and the machete each in place of a carried weapon, which
lands on the ground), and knocks every training dummy out.

The player starts at the origin facing +Z with the rifle. The look turns 0.2 degrees per pixel
of mouse motion (the range's mouse sensitivity 0.1 times the look's 2); a negative vertical
motion looks down. Turns aim from where the player stands at the positions of the range's
dummies (shooter_weapons.py) and of the pickups and crates (shooter_inventory.py). Each attack
holds fire for a few shots more than the dummy needs, so the run ends the same whatever the
spread draws.

Run it from the repository root after changing the range: python3 tools/course/make_shooter_fire.py
"""

import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
DEGREES_PER_PIXEL = 0.2


class Script:
    def __init__(self):
        self.events = []
        self.frame = 10
        self.yaw = 0.0
        self.at = (0.0, 0.0)  # where the player stands (x, z)

    def face(self, x, z):
        """Turns to look at (x, z) from where the player stands."""
        yaw = math.degrees(math.atan2(x - self.at[0], z - self.at[1]))
        self.events.append({"frame": self.frame, "type": "mouseDelta",
                            "delta": [round((yaw - self.yaw) / DEGREES_PER_PIXEL, 3), 0]})
        self.yaw = yaw
        self.frame += 3

    def look(self, pixels):
        self.events.append({"frame": self.frame, "type": "mouseDelta", "delta": [0, pixels]})
        self.frame += 3

    def press(self, key, frames=2, then=10):
        self.events.append({"frame": self.frame, "type": "keyPress", "key": key, "hold": frames})
        self.frame += frames + then

    def walk(self, key, frames, to, then=20):
        """Holds a movement key; `to` is where that leaves the player (x, z)."""
        self.press(key, frames, then)
        self.at = to


s = Script()
# The rifle: the first two dummies and the sparring dummy behind, then a reload.
s.face(-9, 2)
s.press("Mouse0", 60)
s.face(-9, 5)
s.press("Mouse0", 60)
s.face(-1.6, -2.2)
s.press("Mouse0", 60)
s.press("R", then=130)
# The pistol on the third dummy, the launcher on the fourth.
s.press("Alpha3", then=25)
s.face(-9, 8)
s.press("Mouse0", 80)
s.press("Alpha4", then=25)
s.face(-9, 11)
s.press("Mouse0", then=60)
# The first crate: look down at it, pick it up, carry it a moment and throw it.
s.face(0, 100)
s.walk("D", 8, (1.0, 0.0), then=0)
s.walk("W", 12, (1.0, 1.5))
s.face(2.2, 3)
s.look(-180)
s.press("G", then=40)
s.look(150)
s.press("Mouse0", then=40)
s.look(30)
# The shotgun lies beside the lane, and its group has a free compartment: fire it at the fourth dummy.
s.face(1.0, 100)
s.walk("W", 34, (1.0, 5.64), then=30)
s.press("F", then=40)
s.face(-9, 11)
s.press("Mouse0", 100)
# The grenade: its group is full, so it takes the launcher's place and the launcher lands on
# the ground. Thrown at the fourth dummy.
s.face(-1.3, 13)
s.walk("W", 74, (-1.3, 13), then=30)
s.press("F", then=40)
s.face(-9, 11)
s.press("Mouse0", then=150)
# The machete last: in place of the pistol, swung once.
s.face(1.3, 11)
s.walk("W", 26, (1.3, 11), then=30)
s.press("F", then=40)
s.press("Mouse0", 10)

path = os.path.join(ROOT, "content", "inputs", "ShooterRange-fire.json")
with open(path, "w") as f:
    f.write('{"events": [\n' + ",\n".join(" " + json.dumps(e) for e in s.events) + "\n]}\n")
print("wrote", os.path.relpath(path, ROOT))

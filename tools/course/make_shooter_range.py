#!/usr/bin/env python3
"""Lays out the ShooterRange scene and the shooter's player template, and writes
content/scenes/ShooterRange.json and content/templates/ShooterPlayer.json.

A walking range for the first-person player, one lane along +Z (x from -3 to 3), then a
climb at its end:

  z  -3  concrete floor; three loose crates to the left of the lane
  z   8  wood floor
  z  16  metal floor
  z  24  stairs: four steps of 0.25 m, each within the player's step offset
  z  26  a concrete platform 1 m up
  z  32  a wooden block 0.6 m above the platform: too high to step onto, jump
  z  36  a metal ladder up the front of a tower (a trigger tagged "Ladder" of material
         LadderMetal), 4 m to the tower's metal top at y = 5.6

Beside the lane: a grass field on the left (x from -12 to -4) and a concrete slope of 55
degrees on the right, steeper than the player's 45-degree slope limit. Every floor has a named
physics material, drawn with the render material of the same name (content/materials.json), and
the player template carries footstep sounds for each (and for surfaces without one, "Not
Defined").

Player tuning (the template; docs/shooter.md says why): walking 4 m/s, running 7.5 m/s, a
jump of 5.5 m/s under twice the world's gravity (0.77 m high, 0.56 s in the air: enough for
the 0.6 m block, not for the tower), climbing 2.5 m/s, a footstep every 5 m of step cycle
(about 0.6 s walking, 0.4 s running).

Run it from the repository root after changing the layout: python3 tools/course/make_shooter_range.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from course_kit import box, comp, image, inst, material, mesh, obj, rect, ref, slab  # noqa: E402
import shooter_health  # noqa: E402
import shooter_inventory  # noqa: E402
import shooter_player  # noqa: E402
import shooter_spawn  # noqa: E402
import shooter_weapons  # noqa: E402
from shooter_controls import input_objects, touch_controls  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")

# ---------------------------------------------------------------------------------- the range

range_ = [
    slab("floorConcrete", "ConcreteFloor", "Concrete", -3, 3, -0.5, 0, -3, 8),
    slab("floorWood", "WoodFloor", "Wood", -3, 3, -0.5, 0, 8, 16),
    slab("floorMetal", "MetalFloor", "Metal", -3, 3, -0.5, 0, 16, 24),
    slab("floorGrass", "GrassField", "Grass", -12, -4, -0.5, 0, -3, 16),
    slab("platform", "Platform", "Concrete", -3, 3, 0, 1.0, 26, 32),
    slab("jumpBlock", "JumpBlock", "Wood", -3, 3, 1.0, 1.6, 32, 36),
    slab("tower", "Tower", "Metal", -3, 3, 0, 5.6, 37, 41),
    # 55 degrees about z: a face too steep to walk up, rising to the right of the lane.
    slab("slope", "SteepSlope", "Concrete", 5, 11, -0.25, 0.25, 0, 8, rot=[0, 0, 55]),
]
for i in range(4):
    range_.append(slab(f"step{i + 1}", f"Step {i + 1}", "Concrete", -3, 3, 0, 0.25 * (i + 1), 24 + 0.5 * i, 24.5 + 0.5 * i))
# The ladder: its trigger stands out from the tower's face (the player climbs inside it), the
# rails drawn flat on the face.
range_.append(obj("ladder", "Ladder", [0, 3.85, 36.6], tag="Ladder", scale=[1.6, 4.5, 0.8], comps=[
    box([1, 1, 1], trigger=True, material=material("LadderMetal"))]))
range_.append(obj("ladderRails", "LadderRails", [0, 3.6, 36.96], scale=[1.2, 4.0, 0.08], comps=[mesh("LadderMetal")]))
for i, z in enumerate([3, 4.5, 6]):
    range_.append(inst("Crate", f"crate{i + 1}", f"Crate {i + 1}", [-2.2, 0.25, z]))


objects = [
    obj("range", "Range", [0, 0, 0], children=range_),
    inst("ShooterPlayer", "player", "Player", [0, 1.0, 0]),
    input_objects(),
    obj("sun", "Sun", [0, 20, 0], rot=[50, -30, 0], comps=[comp("Light", type=0, intensity=1.1)]),
    touch_controls(),
] + shooter_weapons.range_objects()
objects += shooter_health.hurt_lane(slab)
objects += shooter_spawn.objects()


# ---------------------------------------------------------------------------------- the player

player = shooter_player.player("ShooterPlayer", "Player",
                               shooter_weapons.held_weapons(shooter_inventory.LEVEL_FAILED_PANEL))
shooter_health.add_to_player(player)

curves = {
    # The field-of-view kick eases in and out.
    "FovKick": {"interpolation": "smooth", "keys": [[0, 0], [1, 1]]},
    # The head bob's wave: a sine through its keys (slopes of pi at the crossings).
    "HeadBob": {"keys": [[0, 0, 3.1416, 3.1416], [0.5, 1, 0, 0], [1, 0, -3.1416, -3.1416], [1.5, -1, 0, 0],
                         [2, 0, 3.1416, 3.1416]]},
}


def write(path, data, indent=1):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=indent)
        f.write("\n")
    print("wrote", path)


shooter_weapons.write_content(write)
objects += shooter_inventory.objects(shooter_inventory.add_to_player(player))

write("content/scenes/ShooterRange.json", {"objects": objects})
write("content/templates/ShooterPlayer.json", player)
shooter_spawn.write_files(write)
for name, curve in curves.items():
    write(f"content/curves/{name}.json", curve, indent=None)

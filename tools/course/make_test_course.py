#!/usr/bin/env python3
"""Lays out the TestCourse scene and writes content/scenes/TestCourse.json.

The course is a U: a straight run along +Z, a corner pad with a stop wall, a run along +X, a
second corner, and a run back along -Z to the goal. The walls at the corners stop the ball so a
player (or an input script) can turn the camera a quarter and roll on. Water lies under
everything, so every fall costs a health point and brings the ball back to the last checkpoint.

Ball tuning: mass 1 and ballSpeed 7 push with 7 N. On the track, friction 0.6 makes the ball
roll, and angular drag 0.6 acts as rolling resistance: together with drag 0.4 the ball settles
near 3.8 m/s, slow enough to balance along the 4 m wide runs and to stop against the corner
walls without bouncing back. In the air (the wind zone) only drag acts, so the ball carries
over the gap quicker, as a gust should feel. Falling off the left edge of run 1 takes about a
second of holding Left, which the losing input script uses.

Run it from the repository root after changing the layout: python3 tools/course/make_test_course.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from course_kit import inst, level_objects, obj, track, write_course  # noqa: E402

objects = []


def box(size):
    """Field values that resize an instance's box collider."""
    return {"BoxCollider": {"size": size}}


# ---------------------------------------------------------------------------------- the course

course = []
# Run 1 along +Z: x in [-2, 2], z from -4 to 60.
for i, z in enumerate(range(0, 60, 8)):
    course.append(track(f"Run1 {i + 1}", [0, -0.5, z], [4, 1, 8]))
# Corner 1 pad (x -3..3, z 60..69) and its stop wall (near face at z = 66.5: the ball stops on
# the middle of run 2).
course.append(track("Corner1", [0, -0.5, 64.5], [6, 1, 9]))
course.append(inst("Wall", "Wall1", "Wall1", [0, 1, 67], set_=box([6, 2, 1])))
# Run 2 along +X: z in [63, 69], x from 3 to 51.
for i, x in enumerate(range(7, 51, 8)):
    course.append(track(f"Run2 {i + 1}", [x, -0.5, 66], [8, 1, 6]))
# Corner 2 pad (x 51..57) and its stop wall (near face at x = 54.5: the ball stops on the
# middle of run 3).
course.append(track("Corner2", [54, -0.5, 66], [6, 1, 6]))
course.append(inst("Wall", "Wall2", "Wall2", [55, 1, 66], set_=box([1, 2, 6])))
# Run 3 along -Z: x in [51, 57], z from 63 down to 17.
for i, z in enumerate([58.5, 49.5, 40.5, 31.5, 22.5]):
    course.append(track(f"Run3 {i + 1}", [54, -0.5, z], [6, 1, 9]))

# Water: a low "Splash" basin left of run 1, and the "WaterSplash" lake under everything.
course.append(inst("Water", "SplashBasin", "SplashBasin", [-10, -3.2, 30], tag="Splash",
                   set_=box([16, 1, 90])))
course.append(inst("Water", "Lake", "Lake", [27, -3.5, 40], tag="WaterSplash", set_=box([220, 1, 220])))

# Traps beside the racing line, one of each kind.
traps = [("Hammer", [1.6, 0.4, 12]), ("Spear", [-1.6, 0.4, 24]), ("Eaters", [1.6, 0.4, 52]),
         ("Axe", [14, 0.4, 63.8]), ("SawBlade", [38, 0.4, 63.8]),
         ("TrapCutting", [51.9, 0.4, 44]), ("Shock", [56.1, 0.4, 28])]
for tag, pos in traps:
    course.append(inst("Trap", tag, tag, pos, tag=tag))

# Checkpoints: three position forms and three camera yaws.
course.append(inst("Checkpoint", "Checkpoint1", "Checkpoint1", [0, 0.5, 20],
                   set_={"Checkpoint": {"xAngle": 0, "spawnToCentre": False}, "BoxCollider": {"size": [4, 1, 1]}}))
course.append(inst("Checkpoint", "Checkpoint2", "Checkpoint2", [20, 0.5, 66],
                   set_={"Checkpoint": {"xAngle": 90, "spawnToCentre": True, "perfectYPos": False},
                         "BoxCollider": {"size": [1, 1, 6]}}))
course.append(inst("Checkpoint", "Checkpoint3", "Checkpoint3", [54, 0.5, 50],
                   set_={"Checkpoint": {"xAngle": 180, "spawnToCentre": True, "perfectYPos": True},
                         "BoxCollider": {"size": [6, 1, 1]}}))

# Diamonds: "Diamond"-tagged ones pay 5 every play, DiamondPickup ones pay 1 once for good.
course.append(inst("PlainDiamond", "Diamond A", "Diamond A", [0, 0.5, 8], tag="Diamond"))
course.append(inst("PlainDiamond", "Diamond B", "Diamond B", [30, 0.5, 66], tag="Diamond"))
course.append(inst("PersistentDiamond", "Gem 1", "Gem 1", [0, 0.5, 32],
                   set_={"DiamondPickup": {"diamond": "TestCourseGem1"}}))
course.append(inst("PersistentDiamond", "Gem 2", "Gem 2", [54, 0.5, 38],
                   set_={"DiamondPickup": {"diamond": "TestCourseGem2"}}))

# Wind lifts the ball over run 1; tilt zones set the camera's pitch.
course.append(inst("WindZone", "Wind", "Wind", [0, 1, 44], tag="Wind"))
course.append(inst("TiltZone", "Tilt Run1", "Tilt Run1", [0, 1, 36],
                   set_={"AutoRotateValuePutter": {"angle": 20}}))
course.append(inst("TiltZone", "Tilt Corner1", "Tilt Corner1", [0, 1, 64],
                   set_={"AutoRotateValuePutter": {"angle": 35}}))
course.append(inst("TiltZone", "Tilt Run3", "Tilt Run3", [54, 1, 30],
                   set_={"AutoRotateValuePutter": {"angle": 10}}))

# A crate that the reset window puts back after every respawn.
course.append(inst("Crate", "Crate", "Crate", [-1.4, 0.3, 3]))

# The end: the finish records progress, the goal wins.
course.append(inst("Finish", "Finish", "Finish", [54, 0.5, 21], set_={"FinishPoint": {"levelToOpen": 2}}))
course.append(obj("goal", "Goal", [54, 1, 17.5], tag="Win", comps=[
    {"type": "BoxCollider", "fields": {"size": [6, 2, 1]}},
    {"type": "MeshRenderer", "fields": {"mesh": "cube", "material": "Goal"}}]))

objects.append(obj("course", "Course", [0, 0, 0], children=course))

objects += level_objects("Test Course", "TestCourse", [0, 0.5, 0])

templates = [
    {"name": "Splash", "object": {"name": "Splash", "components": [
        {"type": "ParticleEffect", "fields": {"preset": "WaterSplash", "playOnAwake": True, "duration": 1.5}},
        {"type": "SpawnedEffect"}]}},
]
write_course("TestCourse", objects, templates)

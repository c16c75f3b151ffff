#!/usr/bin/env python3
"""Lays out the course levels (Level1 ... Level5), the tutorial and the level-list play scene
(Day_Car), and writes each level's winning input script.

A course is a chain of straight legs. Each leg but the last ends on a corner pad with a stop
wall, so the ball comes to rest on the centre line of the next leg, where the player turns the
camera a quarter (E right, Q left) and rolls on; the last leg ends at the goal. Hazards sit
beside the centre line, water lies under everything (a fall costs a health point and brings the
ball back to the last checkpoint), and each level adds to the one before: narrower tracks, more
legs and turns both ways, more traps closer to the line, wind, tilt zones and side basins.

The winning script holds W along each leg (long enough for the slowest roll; the wall takes the
rest), turns at each wall and holds into the goal. Run it from the repository root after
changing a level: python3 tools/course/make_levels.py
"""

import json
import math
import os
import sys

from course_kit import find, fit_meshes_to_boxes
from level_kit import COURSE_LEVELS, SPLASH_TEMPLATE, button_set, inst, level_objects
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shooter"))
import target_game  # noqa: E402
from menu_kit import (CONTENT, GOLD, SOFT, WHITE, button, call, comp, full_screen, image, label, obj, rect, ref,
                      set_active, text, write_scene)

SPEED = 3.4        # (m/s) a little under the ball's settled speed, so holds are long enough
TURN_FRAMES = 30   # from releasing W to holding it again along the next leg
SLACK = 80         # frames held against the wall beyond the roll itself
FRAME = 0.02       # (s) headless frame
CORNER_EXTRA = 2   # (m) a corner pad is this much wider than its widest leg
PIECE = 8          # (m) longest track piece
BALL_Y = 0.5
BRIDGE_HALF = 6    # (m) each half of a collapsing bridge; the gap is twice that


def fwd(h):
    return (round(math.sin(math.radians(h))), round(math.cos(math.radians(h))))


def right(h):
    f = fwd(h)
    return (f[1], -f[0])


def along(h, size_along, size_across, height):
    """A box size with `size_along` on the heading's axis."""
    return [size_along, height, size_across] if fwd(h)[0] else [size_across, height, size_along]


TITLES = dict(COURSE_LEVELS)


class Course:
    def __init__(self, name, title, next_level, level_number=None, start=(0.0, 0.0), prefix=""):
        """`level_number` is what the finish opens the level after; without one there is no finish.
        `prefix` keeps ids apart where several courses share a scene."""
        self.name, self.title, self.next_level, self.level_number = name, title, next_level, level_number
        self.prefix = prefix
        self.objects = []
        self.events = []
        self.frame = 1
        self.at = start       # where the ball rests at the start of the next leg
        self.heading = 0
        self.legs = 0
        self.track_from = None
        self.points = [start]
        self.counts = {}

    def _id(self, kind):
        self.counts[kind] = self.counts.get(kind, 0) + 1
        return f"{self.prefix}{kind}{self.counts[kind]}"

    def _point(self, d, o=0.0, h=None):
        h = self.heading if h is None else h
        f, r = fwd(h), right(h)
        return [self.at[0] + f[0] * d + r[0] * o, self.at[1] + f[1] * d + r[1] * o]

    def _track(self, a, b, width, gaps=()):
        """Track pieces from distance a to b along the heading, leaving out the gaps (from, to)."""
        for g0, g1 in sorted(gaps):
            self._track(a, g0, width)
            a = g1
        length = b - a
        n = max(1, math.ceil(length / PIECE - 1e-9))
        for k in range(n):
            mid = a + (k + 0.5) * length / n
            x, z = self._point(mid)
            name = self._id("Track")
            self.objects.append(inst("TrackPiece", name, name, [x, -0.5, z],
                                     set_={"BoxCollider": {"size": along(self.heading, length / n, width, 1)},
                                           "MeshRenderer": {}}))
        self.points += [self._point(a - 3, width), self._point(b + 3, -width)]

    def leg(self, length, width, items=(), turn=None, next_width=None):
        """A straight leg of `length` (m) from where the ball rests; `turn` "E" or "Q" ends it at a
        corner wall, None at the goal."""
        start_of_track = -3.0 if self.legs == 0 else self.track_from
        gaps = [(item[2], item[2] + 2 * BRIDGE_HALF) for item in items if item[0] == "bridge"]
        for item in items:
            self._item(item, width)
        if turn:
            c = max(width, next_width or width) + CORNER_EXTRA
            self._track(start_of_track, length - c / 2, width, gaps)
            x, z = self._point(length)
            pad = self._id("Corner")
            self.objects.append(inst("TrackPiece", pad, pad, [x, -0.5, z], set_={"BoxCollider": {"size": [c, 1, c]},
                                                                                 "MeshRenderer": {}}))
            wx, wz = self._point(length + 1.0)
            wall = self._id("Wall")
            self.objects.append(inst("Wall", wall, wall, [wx, 1, wz],
                                     set_={"BoxCollider": {"size": along(self.heading, 1, c, 2)}}))
        else:
            self._track(start_of_track, length + 2.0, width, gaps)
            self._goal(length, width)
        hold = math.ceil(length / SPEED / FRAME) + SLACK
        self.events.append({"frame": self.frame, "type": "keyDown", "key": "W"})
        self.frame += hold
        self.events.append({"frame": self.frame, "type": "keyUp", "key": "W"})
        self.at = self._point(length)
        self.legs += 1
        if turn:
            self.events.append({"frame": self.frame + 10, "type": "keyPress", "key": turn})
            self.frame += TURN_FRAMES
            self.heading = (self.heading + (90 if turn == "E" else -90)) % 360
            self.track_from = c / 2

    def _goal(self, length, width):
        if self.level_number:
            fx, fz = self._point(length - 3.5)
            self.objects.append(inst("Finish", self.prefix + "finish", "Finish", [fx, 0.5, fz],
                                     set_={"FinishPoint": {"levelToOpen": self.level_number + 1},
                                           "BoxCollider": {"size": along(self.heading, 1, width, 2)}}))
        gx, gz = self._point(length + 1.0)
        self.objects.append(obj(self.prefix + "goal", "Goal", pos=[gx, 1, gz], tag="Win", comps=[
            comp("BoxCollider", size=along(self.heading, 1, width + 1, 2)),
            comp("MeshRenderer", mesh="cube", material="Goal")]))

    def _item(self, item, width):
        kind, d = item[0], item[1]
        edge = width / 2 - 0.45
        if kind == "trap":  # ("trap", d, tag, side): side -1 left, +1 right
            tag, side = item[2], item[3]
            x, z = self._point(d, side * edge)
            name = self._id(tag)
            self.objects.append(inst("Trap", name, name, [x, 0.4, z], tag=tag))
        elif kind == "diamond":
            x, z = self._point(d)
            name = self._id("Diamond")
            self.objects.append(inst("PlainDiamond", name, name, [x, BALL_Y, z], tag="Diamond"))
        elif kind == "gem":
            x, z = self._point(d)
            name = self._id("Gem")
            self.objects.append(inst("PersistentDiamond", name, name, [x, BALL_Y, z],
                                     set_={"DiamondPickup": {"diamond": f"{self.name}{name}"}}))
        elif kind == "wind":
            x, z = self._point(d)
            name = self._id("Wind")
            self.objects.append(inst("WindZone", name, name, [x, 1, z], tag="Wind",
                                     set_={"BoxCollider": {"size": along(self.heading, 4, width, 2)}}))
        elif kind == "tilt":  # ("tilt", d, angle)
            x, z = self._point(d)
            name = self._id("Tilt")
            self.objects.append(inst("TiltZone", name, name, [x, 1, z],
                                     set_={"AutoRotateValuePutter": {"angle": item[2]},
                                           "BoxCollider": {"size": along(self.heading, 4, width + 2, 2)}}))
        elif kind == "crate":  # ("crate", d, side)
            x, z = self._point(d, item[2] * (edge - 0.1))
            name = self._id("Crate")
            self.objects.append(inst("Crate", name, name, [x, 0.3, z]))
        elif kind == "checkpoint":
            x, z = self._point(d)
            name = self._id("Checkpoint")
            self.objects.append(inst("Checkpoint", name, name, [x, 0.5, z],
                                     set_={"Checkpoint": {"xAngle": self.heading, "spawnToCentre": True,
                                                          "perfectYPos": True},
                                           "BoxCollider": {"size": along(self.heading, 1, width, 1)}}))
        elif kind == "basin":  # ("basin", d, side, length): a low splash pool beside the track
            side, length = item[2], item[3]
            x, z = self._point(d, side * (width / 2 + 4))
            name = self._id("Basin")
            self.objects.append(inst("Water", name, name, [x, -3.2, z], tag="Splash",
                                     set_={"BoxCollider": {"size": along(self.heading, length, 7, 1)}}))
        elif kind == "gate":  # ("gate", d_switch, d_gate): rolling over the switch opens it for 5 s
            self._gate(d, item[2], width)
        elif kind == "bridge":  # ("bridge", d_switch, d_gap): the switch drops the bridge over the gap for 5 s
            self._bridge(d, item[2], width)
        elif kind == "blade":  # ("blade", d, side, clip, tag, reach): a spinning trap beside the track
            self._blade(d, item[2], item[3], item[4], width, item[5] if len(item) > 5 else 0.0)
        elif kind == "platform":  # ("platform", d, side): a platform sliding out to an island with a gem
            self._platform(d, item[2], width)
        else:
            raise ValueError(f"unknown item {item}")

    def _frame(self, id_, d, lateral=0.0, turned=False, children=()):
        """An empty object on the track, its local +z along the heading (+x to the right, or to
        the left when `turned`), holding `children` in those axes."""
        x, z = self._point(d, lateral)
        return obj(id_, id_, pos=[x, 0, z], rot=[0, (self.heading + (180 if turned else 0)) % 360, 0],
                   children=list(children))

    def _switch(self, id_, d, width, component):
        x, z = self._point(d)
        return obj(id_, id_, pos=[x, 0.1, z], comps=[
            comp("BoxCollider", size=along(self.heading, 1.0, width - 1, 0.4), isTrigger=True),
            comp("MeshRenderer", mesh="cylinder", material="Switch"), component])

    def _sound(self, id_, d):
        x, z = self._point(d)
        return obj(id_, id_, pos=[x, 1, z], comps=[comp("AudioSource", clip="door.wav")])

    def _gate(self, d_switch, d_gate, width):
        g = self._id("Gate")

        def wing(side, x, controller):
            return obj(f"{g}{side}", f"{g} {side}", pos=[x, 0, 0], comps=[comp("Animator", controller=controller)],
                       children=[obj(f"{g}{side}Panel", "Panel", pos=[-x / 2, 1, 0], comps=[
                           comp("BoxCollider", size=[width / 2, 2, 0.3]), comp("MeshRenderer", mesh="cube", material="Gate")])])
        self.objects += [
            self._sound(g + "Sound", d_gate),
            self._switch(g + "Switch", d_switch, width, comp("SingleButton_OpenGate", **{
                "gate1": ref(g + "Left"), "gate2": ref(g + "Right"), "DoorSound": ref(g + "Sound"),
                "ButtonSound": ref("sndSwitch")})),
            self._frame(g, d_gate, children=[wing("Left", -width / 2, "GateWingLeft"),
                                              wing("Right", width / 2, "GateWingRight")])]

    def _bridge(self, d_switch, d_gap, width):
        b = self._id("Bridge")

        def half(id_, d, turned):
            deck = obj(id_ + "Deck", "Deck", pos=[0, -0.25, BRIDGE_HALF / 2], comps=[
                comp("BoxCollider", size=[width, 0.5, BRIDGE_HALF], material={"name": "Track", "friction": 0.6,
                                                                               "bounciness": 0.0}),
                comp("MeshRenderer", mesh="cube", material="Bridge")])
            return self._frame(id_ + "Hinge", d, turned=turned, children=[
                obj(id_, "Half", comps=[comp("Animator", controller="BridgeHalf")], children=[deck])])
        x, z = self._point(d_switch)
        self.objects += [
            obj(b + "Base", b + "Base", pos=[x, 0.02, z], comps=[comp("MeshRenderer", mesh="cylinder", material="SwitchBase")]),
            self._sound(b + "Sound", d_gap + BRIDGE_HALF),
            self._switch(b + "Switch", d_switch, width, comp("SingleButton_CollapseBridze", **{
                "gate1": ref(b + "Near"), "gate2": ref(b + "Far"), "DoorSound": ref(b + "Sound"),
                "ButtonSound": ref("sndSwitch"), "Base": ref(b + "Base")})),
            half(b + "Near", d_gap, False),
            half(b + "Far", d_gap + 2 * BRIDGE_HALF, True)]

    def _blade(self, d, side, clip, tag, width, reach):
        b = self._id("Blade")
        setter = {"blade_col1": "AnimationClipSpeed", "blade2": "AnimationClipSpeed1", "arm": "AnimationClipSpeed2"}[clip]
        self.objects.append(self._frame(b + "Frame", d, children=[
            obj(b, b, pos=[side * (width / 2 + 0.6), 0.6 - reach, 0], tag=tag, comps=[
                comp("ClipPlayer", clips="Blades", clip=clip), comp(setter, anim=ref(b), animSpeed=1.5)], children=[
                obj(b + "Disc", "Disc", pos=[0, reach, 0], tag=tag, comps=[
                    comp("SphereCollider", radius=0.5), comp("MeshRenderer", mesh="cylinder", material="Blade")])])]))

    def _platform(self, d, side, width):
        p = self._id("Platform")
        # Turned so that the platform's slide (+x of its frame) leads away from the track.
        self.objects.append(self._frame(p, d, lateral=side * (width / 2 + 1.0), turned=side < 0, children=[
            obj(p + "Slider", "SlidingPlatform", comps=[comp("Animator", controller="Toggle"), comp("ToggelMove")],
                children=[obj(p + "Floor", "Floor", pos=[0, -0.25, 0], comps=[
                    comp("BoxCollider", size=[2, 0.5, 3]), comp("MeshRenderer", mesh="cube", material="Platform"),
                    comp("PlayformMove")])]),
            obj(p + "Island", "Island", pos=[10, -0.5, 0], comps=[comp("BoxCollider", size=[4, 1, 4]),
                                                               comp("MeshRenderer", mesh="cube", material="Track")]),
            inst("PersistentDiamond", p + "Gem", "Gem", [10, 0.5, 0],
                 set_={"DiamondPickup": {"diamond": f"{self.name}{p}Gem"}})]))
        self.points += [self._point(d, side * (width / 2 + 14))]

    def storm(self):
        """A thunderstorm wandering over the whole course, with rain and lightning."""
        xs = [p[0] for p in self.points]
        zs = [p[1] for p in self.points]
        return obj("storm", "Thunderstorm", pos=[(min(xs) + max(xs)) / 2, 16, (min(zs) + max(zs)) / 2], comps=[
            comp("thunderstorm", minimumX=min(xs), maximumX=max(xs), minimumZ=min(zs), maximumZ=max(zs)),
            comp("AudioSource", volume=0.8), comp("MeshRenderer", mesh="sphere", material="StormCloud"),
            comp("Lightning", offMin=2, offMax=6, lightning=ref("flash"), Thunder=["thunder.wav"]),
            comp("ParticleEffect", preset="Rain", loop=True, playOnAwake=True, rate=60, lifetime=1.6, speed=10, spread=8,
                 direction=[0, -1, 0], size=0.05, maxParticles=120)],
            children=[obj("flash", "Flash", pos=[0, -2, 0], active=False, comps=[
                comp("Light", type=1, intensity=6, range=40), comp("MeshRenderer", mesh="cylinder", material="Lightning")])])

    def lake(self):
        xs = [p[0] for p in self.points]
        zs = [p[1] for p in self.points]
        cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
        size = [max(xs) - min(xs) + 60, 1, max(zs) - min(zs) + 60]
        return inst("Water", "Lake", "Lake", [cx, -3.5, cz], tag="WaterSplash", set_={"BoxCollider": {"size": size}})

    def write(self, sky=None, storm=False):
        extra = [self.storm()] if storm else []
        objects = [obj("course", "Course", pos=[0, 0, 0], children=self.objects + [self.lake()] + extra)]
        objects += level_objects(self.title, self.next_level, "LevelSelector", sky=sky)
        objects.append(obj("sndSwitch", "SwitchSound", comps=[comp("AudioSource", clip="switch.wav")]))
        write_scene(self.name, fit_meshes_to_boxes(objects), templates=[SPLASH_TEMPLATE])
        script = os.path.join(CONTENT, "inputs", f"{self.name}-win.json")
        with open(script, "w") as f:
            json.dump({"events": self.events}, f, indent=1)
            f.write("\n")
        return self.frame


def trap_row(start, step, count, tags, first_side=1):
    """Traps every `step` metres from `start`, alternating sides."""
    return [("trap", start + i * step, tags[i % len(tags)], first_side * (-1) ** i) for i in range(count)]


lengths = {}

# Level 1: two wide legs and a right turn; two traps far off the line.
c = Course("Level1", TITLES["Level1"], "Level2", 1)
c.leg(36, 5, [("diamond", 8), ("trap", 14, "Hammer", 1), ("diamond", 20), ("gem", 28)], turn="E")
c.leg(24, 5, [("checkpoint", 5), ("trap", 12, "Spear", -1), ("diamond", 16)])
lengths[c.name] = c.write()

# Level 2: three legs, a wind zone, a timed gate, a tilt zone and a side basin.
c = Course("Level2", TITLES["Level2"], "Level3", 2)
c.leg(32, 4.5, [("diamond", 6), ("wind", 16), ("trap", 24, "Eaters", 1), ("basin", 20, -1, 20)], turn="E")
c.leg(28, 4.5, [("checkpoint", 3), ("gate", 6, 22), ("tilt", 12, 20), ("trap", 17, "Axe", -1), ("diamond", 25)],
      turn="E")
c.leg(22, 4.5, [("checkpoint", 5), ("trap", 12, "SawBlade", 1), ("gem", 16)])
lengths[c.name] = c.write()

# Level 3: turns to the left, a trap alley with blades spinning beside it, a crate the reset
# window puts back.
c = Course("Level3", TITLES["Level3"], "Level4", 3)
c.leg(40, 4, trap_row(8, 4, 7, ["Hammer", "Spear", "SawBlade"]) + [
    ("diamond", 20), ("crate", 36, -1), ("basin", 24, 1, 30),
    ("blade", 16, 1, "blade_col1", "SawBlade"), ("blade", 30, -1, "blade2", "SawBlade")], turn="Q")
c.leg(30, 4, [("checkpoint", 5)] + trap_row(10, 4, 4, ["Axe", "Eaters"], -1) + [
    ("gem", 20), ("tilt", 26, 30), ("blade", 15, 1, "arm", "TrapCutting", 1.2)], turn="Q")
c.leg(24, 4, [("checkpoint", 5), ("diamond", 10)] + trap_row(12, 3, 3, ["TrapCutting"]))
lengths[c.name] = c.write(sky={"sky": "Overcast", "fog": (0.62, 0.7, 0.8, 1), "sun_rotation": (40, 60, 0)})

# Level 4: a narrow ridge turning both ways: wind, tilt, a platform out to a gem island, and a
# bridge that drops while the ball waits at the wall before it.
c = Course("Level4", TITLES["Level4"], "Level5", 4)
c.leg(30, 3.5, trap_row(6, 5, 4, ["Spear", "Hammer"]) + [("wind", 14), ("diamond", 24), ("platform", 20, -1)],
      turn="E")
c.leg(24, 3.5, [("checkpoint", 5), ("tilt", 10, 25)] + trap_row(12, 3, 3, ["Shock", "Axe"]) + [("basin", 14, 1, 18)],
      turn="Q")
c.leg(34, 3.5, [("bridge", 0, 12), ("checkpoint", 27)] + trap_row(28, 2, 3, ["SawBlade", "Eaters"]) + [("gem", 30)],
      turn="E")
c.leg(20, 3.5, [("checkpoint", 5), ("tilt", 8, 35), ("diamond", 12), ("wind", 6)] + trap_row(14, 2, 2, ["TrapCutting"]))
lengths[c.name] = c.write(sky={"sky": "Dusk", "fog": (0.75, 0.66, 0.55, 1), "sun_rotation": (25, 110, 0),
                               "intensity": 0.9})

# Level 5: five legs on a three-metre track under a thunderstorm: every kind of trap, blades,
# a gate and a bridge.
c = Course("Level5", TITLES["Level5"], "LevelSelector", 5)
every = ["Hammer", "Spear", "Eaters", "Axe", "SawBlade", "TrapCutting", "Shock"]
c.leg(36, 3, trap_row(6, 4, 7, every) + [("wind", 18), ("basin", 18, -1, 24), ("blade", 12, 1, "blade_col1", "SawBlade"),
                                         ("blade", 26, -1, "blade2", "SawBlade")], turn="E")
c.leg(28, 3, [("checkpoint", 3), ("gate", 6, 22), ("tilt", 9, 30)] + trap_row(12, 3, 3, every[2:], -1) +
      [("diamond", 25)], turn="E")
c.leg(24, 3, [("checkpoint", 5), ("wind", 10)] + trap_row(15, 2.5, 3, every[4:]) + [("gem", 22)], turn="Q")
c.leg(34, 3, [("bridge", 0, 12), ("checkpoint", 26), ("tilt", 28, 15)] + trap_row(27, 2, 3, every) +
      [("basin", 14, 1, 20)], turn="Q")
c.leg(24, 3, [("checkpoint", 5), ("tilt", 8, 35), ("blade", 14, 1, "arm", "TrapCutting", 1.2)] +
      trap_row(10, 2.5, 4, every[::-1]) + [("diamond", 6)])
lengths[c.name] = c.write(sky={"sky": "Storm", "fog": (0.36, 0.4, 0.48, 1), "sun_rotation": (20, -60, 0),
                               "intensity": 0.6}, storm=True)

# ---------------------------------------------------------------------------------- tutorial
# A walled practice pad: swipe right, swipe left (each turns the camera too), then the hold
# buttons appear and the ball can be rolled until the tutorial ends itself.

pad = [inst("TrackPiece", "Pad", "Pad", [0, -0.5, 0], set_={"BoxCollider": {"size": [16, 1, 16]}, "MeshRenderer": {}})]
for i, (x, z, size) in enumerate([(0, 8.5, [18, 1.2, 1]), (0, -8.5, [18, 1.2, 1]), (8.5, 0, [1, 1.2, 16]),
                                  (-8.5, 0, [1, 1.2, 16])]):
    pad.append(inst("Wall", f"PadWall{i + 1}", f"PadWall{i + 1}", [x, 0.6, z], set_={"BoxCollider": {"size": size}}))
pad += [inst("PlainDiamond", f"Diamond{i + 1}", f"Diamond{i + 1}", [x, 0.5, z], tag="Diamond")
        for i, (x, z) in enumerate([(0, 5), (5, 0), (-5, -5)])]


def hand(id_, name, sprite, x, active):
    return obj(id_, name, active=active, comps=[rect(x, 250, 160, 160), image((1, 1, 1, 0.9), sprite)])


lessons = [
    hand("swipeRightHand", "SwipeRightHand", "arrow_right", 560, True),
    hand("swipeLeftHand", "SwipeLeftHand", "arrow_left", 560, False),
    text("text1", 140, 160, 1000, 70, "Swipe right to turn the camera", 44, WHITE),
    text("text2", 140, 160, 1000, 70, "Now swipe left to turn it back", 44, WHITE, active=False),
    text("text3", 140, 300, 1000, 70, "Hold the arrows to roll the ball", 44, GOLD, active=False),
]
tutorial_objects = [obj("course", "Course", pos=[0, 0, 0], children=pad)] + level_objects(
    "Tutorial", "LevelSelector", "StartMenu", controls=[button_set(shown=False, chosen_by_player=False)],
    screen_extra=lessons) + [
    obj("tutorial", "Tutorial", comps=[
        comp("tutorial", swipeLeftHand=ref("swipeLeftHand"), swipeRightHand=ref("swipeRightHand"),
             leftBtn=ref("leftButton"), rightBtn=ref("rightButton"), upBtn=ref("upButton"), downBtn=ref("downButton"),
             text1=ref("text1"), text2=ref("text2"), text3=ref("text3")),
        comp("SwipeDetector", onSwipeRight=[call("tutorial", "tutorial", "swipingRight")],
             onSwipeLeft=[call("tutorial", "tutorial", "swipingLeft")])])]
write_scene("Tutorial", fit_meshes_to_boxes(tutorial_objects), templates=[SPLASH_TEMPLATE])

# ---------------------------------------------------------------------------------- level-list play scene
# Day_Car holds every level of the home menu's list; the loader shows the one "LevelID" names.

LIST_LEVELS = 5
roots, dots = [], []
for i in range(LIST_LEVELS):
    # The level list keeps no course progress: no finish.
    c = Course(f"DayLevel{i + 1}", "", "", prefix=f"day{i + 1}")
    traps = trap_row(8, max(2.0, 6 - i), 2 + 2 * i, ["Hammer", "Spear", "Axe", "SawBlade", "Eaters"])
    c.leg(24 + 6 * i, 5 - 0.4 * i, traps + [("diamond", 6), ("diamond", 14 + 3 * i)])
    roots.append(obj(f"dayLevel{i + 1}", f"DayLevel{i + 1}", pos=[0, 0, 0], active=i == 0, children=c.objects))

for i in range(5):
    x = 505 + i * 56
    dots += [obj(f"dot{i}", f"Dot{i + 1}", comps=[rect(x, 600, 46, 46), image((0.5, 0.55, 0.65, 1), "circle")]),
             obj(f"dotSelected{i}", f"DotSelected{i + 1}", comps=[rect(x - 4, 596, 54, 54),
                                                                  image(GOLD, "circle", enabled=False)]),
             obj(f"dotLabel{i}", f"DotLabel{i + 1}", comps=[rect(x, 600, 46, 46), label(str(i + 1), 24, (0.1, 0.1, 0.2, 1))])]

help_messages = ["Hold the arrows or lean the joystick to roll.", "Turn the camera a quarter with the side buttons.",
                 "Walls stop the ball: turn there and roll on.", "Traps cost a health point.",
                 "Water costs one too; you come back at the last checkpoint.",
                 "Wind lifts the ball: keep rolling to carry over.", "Diamonds add five to your wallet.",
                 "Four hearts: lose them all and the level is over.", "Touch the golden goal to win.",
                 "Good luck!"]
help_panel = full_screen("controlsHelp", "ControlsHelp", (0, 0, 0, 0.8), active=False, children=[
    text("helpTitle", 140, 520, 1000, 80, "How to play", 56, GOLD)] + [
    text(f"help{i}", 140, 340, 1000, 90, m, 36, WHITE, active=False) for i, m in enumerate(help_messages)] + [
    button("helpPrevious", "PreviousButton", 300, 160, 200, 80, "Back", [call("helpScreen", "tutorialText", "PreviousMessage")],
           sprite="button_grey"),
    button("helpNext", "NextMessageButton", 780, 160, 200, 80, "Next", [call("helpScreen", "tutorialText", "NextMessage")]),
    button("helpClose", "CloseHelpButton", 540, 60, 200, 70, "Close", [set_active("controlsHelp", False)],
           sprite="button_orange", size=28),
    obj("helpScreen", "HelpScreen", comps=[comp("tutorialText", TutorialText=[ref(f"help{i}") for i in range(10)],
                                                NextButton=ref("helpNext"), PreviousButton=ref("helpPrevious"))])])
rate_panel = full_screen("ratePopup", "RatePopup", (0, 0, 0, 0.8), active=False, children=[
    text("rateText", 140, 400, 1000, 90, "Enjoying the game? Rate it in the store.", 40, WHITE),
    button("rateYes", "RateButton", 330, 220, 280, 90, "Rate", [call("manager", "GameManager", "PressRateBtn"),
                                                                 set_active("ratePopup", False)]),
    button("rateLater", "LaterButton", 670, 220, 280, 90, "Later", [set_active("ratePopup", False)], sprite="button_grey")])

home = [call("flow", "MainMenu", "LoadLevel", "Garage")]
# The level-end reward: an advert pays 50 diamonds while more than three of its five seconds
# are left, 20 after; "Continue" comes after three seconds and leads on to the next level.
continue_calls = [call("ads", "AdCallRefScene2", "InterstitialAd_Complete"), call("levelFlow", "Success", "Continue")]
level_end_reward = obj("levelEndReward", "LevelEndReward", comps=[
    rect(340, 400, 600, 110), image((0.15, 0.2, 0.35, 0.9), "panel"),
    comp("TestScrpt", timerText=ref("rewardClock"), rewardText=ref("rewardAmount"), adButton=ref("rewardButton"),
         RewardType="zentri_rewarded_levelend_reward"),
    comp("TimeForAds2", timecount=3.0, TimerEvent=[set_active("noThanks", True),
                                                   call("ads", "AdCallRefScene2", "UpdateCoinValue")])], children=[
    button("rewardButton", "RewardAdButton", 20, 15, 300, 80, "Watch for", [
        call("levelEndReward", "TestScrpt", "OnClicked"),
        call("ads", "AdsRef", "ShowRewardAd", "zentri_rewarded_levelend_reward"),
        call("ads", "AdsRef", "ShowRewardedNetworkAd")], sprite="button_orange"),
    text("rewardAmount", 330, 15, 120, 80, "50", 48, GOLD),
    text("rewardClock", 470, 15, 110, 80, "5", 40, SOFT)])
complete_wallet = text("completeWallet", 540, 640, 200, 50, "0", 36, GOLD)
ad_screens = [
    full_screen("adHelper", "AdHelperImage", (0, 0, 0, 0.85), active=False, children=[
        text("adHelperText", 140, 320, 1000, 80, "An advert may show before the next level", 40, SOFT)]),
    full_screen("loadingScreen", "LoadingScreen", (0, 0, 0, 1), active=False, children=[
        text("loadingScreenText", 440, 320, 400, 80, "Loading...", 40, SOFT)])]
day_objects = [obj("course", "Course", pos=[0, 0, 0], children=roots + [c.lake()])] + level_objects(
    "", "Day_Car", "Garage", screen_extra=dots + [help_panel, rate_panel], ad_flows=True, complete_buttons=[
        level_end_reward, complete_wallet,
        button("noThanks", "ContinueButton", 490, 300, 300, 80, "Continue", continue_calls, active=False),
        button("homeComplete", "HomeButton", 150, 200, 300, 90, "Home", home),
        button("again", "RestartButton", 830, 200, 300, 90, "Again", [call("ball", "BallController", "Restart")],
               sprite="button"),
        # The rate prompt on the panel; on every fourth level it closes itself after a second.
        obj("rateUsPanel", "RateUsPanel", comps=[rect(440, 60, 400, 130), image((0.15, 0.2, 0.35, 0.9), "panel"),
                                                 comp("RateScript", rateusPanel=ref("rateUsPanel"))], children=[
            text("rateUsText", 0, 70, 400, 50, "Enjoying the game?", 26, WHITE),
            button("rateUsButton", "RateUsButton", 100, 10, 200, 60, "Rate us",
                   [call("rateUsPanel", "RateScript", "PressRateBtn")], sprite="button_orange", size=26)])]) + [
    obj("manager", "Manager", comps=[comp("GameManager", scoreText=ref("diamondLabel")), comp("LevelManager")]),
    # Active from the level's start, so the level's start is reported then.
    obj("levelFlow", "LevelFlow", comps=[comp("Success")]),
    obj("loader", "LevelLoader", comps=[
        comp("LevelLoader", Levels=[ref(f"dayLevel{i + 1}") for i in range(LIST_LEVELS)],
             RateUsShowPopup=[set_active("ratePopup", True)], RateUsHidePopup=[set_active("ratePopup", False)],
             ControlsTutorial=[set_active("controlsHelp", True)]),
        comp("LevelProgression", levels=[ref(f"dot{i}") for i in range(5)],
             selectedImage=[ref(f"dotSelected{i}") for i in range(5)], levelText=[ref(f"dotLabel{i}") for i in range(5)],
             previousImage="circle")]),
    # The energy bar, the health slider and the two countdowns (tools/economy/make_economy_content.py).
    inst("PlayEnergy", "playEnergy", "PlayEnergy", [0, 0, 0])]

# The level scene's advert flow shows its loading and advert screens and the wallet.
ads_flow = next(c for c in find(day_objects, "ads")["components"] if c["type"] == "AdCallRefScene2")
ads_flow["fields"] = {"LoadingScreen": ref("loadingScreen"), "AdHelperImageScreen": ref("adHelper"),
                      "TotalScores": [ref("completeWallet")]}
find(day_objects, "canvas")["children"] += ad_screens
# Banner remnants the play scene still carries; they do nothing.
find(day_objects, "ads")["components"] += [comp("bannerDestroy"), comp("IntAd")]
# The play scene also holds the shooter's target levels; the home menu's "PlayMode" picks which
# game wakes (the ball levels unless it says otherwise).
day_scene = [obj("playMode", "PlayMode", comps=[comp("PlayMode", ballGame=ref("ballGame"), targetGame=ref("targetGame"))]),
             obj("ballGame", "BallGame", active=False, children=fit_meshes_to_boxes(day_objects)),
             target_game.root()]
write_scene("Day_Car", day_scene, templates=[SPLASH_TEMPLATE])

print("wrote", ", ".join(f"{n} ({f} frames to win)" for n, f in lengths.items()))

#!/usr/bin/env python3
"""Lays out the ElementsCourse scene and writes content/scenes/ElementsCourse.json.

A straight course along +Z on two levels, one course element after another, with water under
everything (every fall costs a health point and brings the ball back to the last checkpoint):

  z   0  start pad: an exploding skull and a windmill beside it
  z  10  a timed gate: its switch opens both wings for 5 s
  z  26  a trap switch that sets an axe swinging beside the lane, knocking a brick wall down
  z  36  the bridge switch: the bridge ahead shakes and drops for 5 s; wait for it
  z  66  a crate that breaks and leaves a health item, barrels on the lane's edges
  z  74  a two-switch gate (open after one), then a three-switch gate (open after all three)
  z 100  blades spinning beside the lane at their set clip speeds
  z 114  two switches that stop a bladed wheel guarding a gem
  z 128  a sliding platform to a side island with a gem
  z 134  the lift up to the upper level, under a wandering thunderstorm
  z 168  the finish, slow motion and the goal; a nuclear blast far off to the left

Distances are set for a ball rolling at about 5 m/s, the pace of the winning input script (W
tapped, not held): a gate 6 m or more past its switch is open when the ball gets there, and the
bridge switch leaves 10 m for braking before the gap. Held down, W drives the ball near 10 m/s,
too fast for both.

Run it from the repository root after changing the layout: python3 tools/course/make_elements_course.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from course_kit import box, call, comp, inst, level_objects, mesh, obj, ref, track, write_course  # noqa: E402

LANE = 4            # track width (x from -2 to 2)
UPPER = 4           # height of the upper level's track top
course = []


def upper_track(id_, z0, z1):
    return track(id_, [0, UPPER - 0.5, (z0 + z1) / 2], [LANE, 1, z1 - z0])


def lower_track(id_, z0, z1):
    return track(id_, [0, -0.5, (z0 + z1) / 2], [LANE, 1, z1 - z0])


def switch_pad(id_, name, z, component, x=0.0, width=3.0, extra=None):
    """A floor switch: a thin trigger pad the ball rolls over."""
    return obj(id_, name, [x, 0.1, z], comps=[box([width, 0.4, 1.0], trigger=True), mesh("Switch", "cylinder"),
                                              component] + (extra or []))


def group_switch(id_, z, switch_type, x=0.0):
    """A group switch: a capsule trigger lying across the lane, counted once."""
    return obj(id_, id_, [x, 0.3, z], comps=[
        comp("CapsuleCollider", isTrigger=True, radius=0.45, height=1.6, direction=0),
        mesh("Switch", "capsule"), comp(switch_type, ButtonSound=ref("sndSwitch"))])


def gate(prefix, z):
    """Two wings hinged at the lane's edges, each swung by its own animator."""
    def wing(side, x, controller, panel_x):
        return obj(f"{prefix}{side}", f"{prefix} {side}", [x, 0, z], comps=[comp("Animator", controller=controller)],
                   children=[obj(f"{prefix}{side}Panel", "Panel", [panel_x, 1, 0],
                                 comps=[box([2, 2, 0.3]), mesh("Gate")])])
    return [wing("Left", -LANE / 2, "GateWingLeft", 1), wing("Right", LANE / 2, "GateWingRight", -1)]


def checkpoint(id_, z, y=0.0, angle=0):
    return inst("Checkpoint", id_, id_, [0, y + 0.5, z],
                set_={"Checkpoint": {"xAngle": angle, "spawnToCentre": True, "perfectYPos": False},
                      "BoxCollider": {"size": [LANE, 1, 1]}})


def diamond(id_, x, y, z):
    return inst("PlainDiamond", id_, id_, [x, y + 0.5, z], tag="Diamond")


# ---------------------------------------------------------------------------------- lower level

course.append(lower_track("Start Pad", -4, 8))
course.append(lower_track("Run A", 8, 46))

# A skull placed already in pieces over the water beside the start: it bursts as the level begins.
pieces = [obj(f"skullPiece{i}", f"Piece {i}", [math.cos(a) * 0.35, math.sin(a) * 0.35, 0], comps=[
    comp("SphereCollider", radius=0.18), comp("RigidBody", mass=0.2), mesh("Bone", "sphere")])
    for i, a in enumerate([0.3, 1.9, 3.4, 5.0])]
pieces.append(obj("skullGlow", "Glow", [0, 0, 0], comps=[mesh("SkullGlow", "sphere")]))
course.append(obj("skull", "Skull", [6, 2, 4], comps=[
    comp("ExplodeSkull", MinForce=40, MaxForce=80, Radius=3, DestroyDelay=3)], children=pieces))
course.append(obj("windmill", "Windmill", [-5, 2, 6], comps=[
    mesh("Windmill"), comp("RotationSpin", speed=45, ForwardZ=True)]))

# The timed gate.
course.append(obj("door1Sound", "GateSound", [0, 1, 17], comps=[comp("AudioSource", clip="door.wav")]))
course.append(switch_pad("timedSwitch", "TimedGateSwitch", 10, comp("SingleButton_OpenGate", **{
    "gate1": ref("timedGateLeft"), "gate2": ref("timedGateRight"),
    "DoorSound": ref("door1Sound"), "ButtonSound": ref("sndSwitch")})))
course += gate("timedGate", 17)
course.append(diamond("Diamond A", 0, 0, 20))
course.append(checkpoint("Checkpoint1", 22))

# The axe beside the lane: its switch sets it swinging into a wall of bricks on a ledge.
course.append(switch_pad("axeSwitch", "AxeSwitch", 26, comp("SingleButton_Ball", enableAxeAnim=ref("axe"))))
course.append(obj("axe", "Axe", [4.6, 4.6, 32], comps=[comp("Animator", enabled=False, controller="Axe")], children=[
    obj("axeBlade", "Blade", [0, -2.6, 0], tag="Axe", comps=[
        box([0.3, 1.6, 1.2]), comp("RigidBody", mass=50, drag=20, angularDrag=20, useGravity=False,
                                   freezeRotation=True, sleepThreshold=0),
        mesh("Blade"), comp("Axe_Collider")])]))
course.append(obj("brickLedge", "BrickLedge", [6.8, 0.7, 32], comps=[box([1.6, 1, 2]), mesh("Stone")]))
for i, (dx, y, dz) in enumerate([(dx, y, dz) for y in (1.45, 1.95) for dx in (-0.3, 0.3) for dz in (-0.5, 0.0, 0.5)]):
    course.append(obj(f"brick{i}", f"Brick {i}", [6.8 + dx, y, 32 + dz], tag="Spear", comps=[
        box([0.5, 0.5, 0.5]), comp("RigidBody", mass=0.4, isKinematic=True), mesh("Brick"),
        comp("Destroy_Bricks", enabled=False)]))

# The bridge: its switch drops both halves for 5 s; they rise again and the switch shows red.
course.append(obj("bridgeBase", "BridgeSwitchBase", [0, 0.02, 36], comps=[mesh("SwitchBase", "cylinder")]))
course.append(obj("bridgeSound", "BridgeSound", [0, 0, 52], comps=[comp("AudioSource", clip="door.wav")]))
course.append(switch_pad("bridgeSwitch", "BridgeSwitch", 36, comp("SingleButton_CollapseBridze", **{
    "gate1": ref("bridgeNear"), "gate2": ref("bridgeFar"), "DoorSound": ref("bridgeSound"),
    "ButtonSound": ref("sndSwitch"), "Base": ref("bridgeBase")})))


def bridge_half(id_, z, turned):
    deck = obj(id_ + "Deck", "Deck", [0, -0.25, 3], comps=[box([LANE, 0.5, 6],
               material={"name": "Track", "friction": 0.6, "bounciness": 0.0}), mesh("Bridge")])
    half = obj(id_, "Half", [0, 0, 0], comps=[comp("Animator", controller="BridgeHalf")], children=[deck])
    return obj(id_ + "Hinge", id_ + "Hinge", [0, 0, z], rot=[0, 180 if turned else 0, 0], children=[half])


course.append(bridge_half("bridgeNear", 46, False))
course.append(bridge_half("bridgeFar", 58, True))
course.append(lower_track("Run B", 58, 100))
course.append(checkpoint("Checkpoint2", 62))

# A crate that breaks into planks and leaves a health item; barrels on the lane's edges.
course.append(obj("crate", "Crate", [0, 0.4, 67], comps=[
    box([0.8, 0.8, 0.8]), comp("RigidBody", mass=0.5, drag=0.5, angularDrag=0.5), mesh("Crate"),
    comp("DestroyCrate", destroiedCrate="BrokenCrate", health="HealthItem", giveHealth=True)]))
for i, x in enumerate([-1.7, 1.7]):
    course.append(obj(f"barrel{i}", f"Barrel {i}", [x, 0.5, 70 + 2 * i], comps=[
        comp("CapsuleCollider", radius=0.35, height=1.0), mesh("Barrel", "cylinder"),
        comp("Barrel", destroyParticle="BarrelBurst")]))

# A gate that opens after one of its two switches, then one that needs all three.
course.append(obj("twoGate", "TwoSwitchGate", [0, 0, 0], comps=[comp("TwoButton_OpenGate_Parent", **{
    "gate1": ref("twoGateLeft"), "gate2": ref("twoGateRight"), "DoorSound": ref("door1Sound")})],
    children=[group_switch("twoSwitch1", 74, "TwoButton_OpenGate"),
              group_switch("twoSwitch2", 76, "TwoButton_OpenGate")]))
course += gate("twoGate", 80)
course.append(obj("threeGate", "ThreeSwitchGate", [0, 0, 0], comps=[comp("TwoButton_OpenGate_Parent1", **{
    "gate1": ref("threeGateLeft"), "gate2": ref("threeGateRight"), "DoorSound": ref("door1Sound")})],
    children=[group_switch(f"threeSwitch{i + 1}", z, "TwoButton_OpenGate1") for i, z in enumerate([85, 88, 91])]))
course += gate("threeGate", 98)
course.append(diamond("Diamond B", 0, 0, 94))

# Blades spinning beside the lane, each clip at its own speed.
course.append(lower_track("Run C", 100, 132))


def blade(id_, x, z, clip, setter, speed, tag, reach=0.0):
    """A trap beside the lane whose clip plays at its own speed; `reach` puts the blade on an arm."""
    return obj(id_, id_, [x, 0.6 - reach, z], tag=tag, comps=[
        comp("ClipPlayer", clips="Blades", clip=clip), comp(setter, anim=ref(id_), animSpeed=speed)], children=[
        obj(id_ + "Disc", "Disc", [0, reach, 0], tag=tag, comps=[comp("SphereCollider", radius=0.5), mesh("Blade", "cylinder")])])


course.append(blade("sawLeft", -2.6, 102, "blade_col1", "AnimationClipSpeed", 2.0, "SawBlade"))
course.append(blade("sawRight", 2.6, 105, "blade2", "AnimationClipSpeed1", 1.5, "SawBlade"))
course.append(blade("cutterArm", -2.7, 108, "arm", "AnimationClipSpeed2", 0.8, "TrapCutting", reach=1.2))

# Two switches stop the bladed wheel at the lane's right edge; a gem waits under it.
wheel_discs = [obj(f"wheelDisc{i + 1}", f"Disc{i + 1}", [2.1 * math.cos(a), 2.1 * math.sin(a), 0], tag="SawBlade",
                   comps=[comp("SphereCollider", radius=0.45), mesh("Blade", "cylinder")])
               for i, a in enumerate([0, 2 * math.pi / 3, 4 * math.pi / 3])]
course.append(obj("wheel", "Wheel", [3.5, 1.4, 122], comps=[comp("MoveAndRotate", rotate=[0, 0, 80]), mesh("Hub", "cylinder")],
                  children=[obj("wheelBlades", "Blades", [0, 0, 0], comps=[comp("Animator", controller="WheelBlades")],
                                children=wheel_discs)]))
course.append(obj("wheelSound", "WheelSound", [3.5, 1, 122], comps=[comp("AudioSource", clip="door.wav")]))
course.append(obj("wheelSwitches", "WheelSwitches", [0, 0, 0], comps=[comp("TwoButton_StopWheel_Parent", **{
    "spinBlade": ref("wheelBlades"), "DoorSound": ref("wheelSound"), "Anim": ref("wheel")})],
    children=[group_switch("wheelSwitch1", 114, "TwoButton_StopWheel", -0.3),
              group_switch("wheelSwitch2", 117, "TwoButton_StopWheel", -0.3)]))
course.append(inst("PersistentDiamond", "Gem 1", "Gem 1", [1.6, 0.5, 122],
                   set_={"DiamondPickup": {"diamond": "ElementsCourseGem1"}}))

# A platform sliding between the lane and an island with a gem.
course.append(obj("island", "Island", [-13, -0.5, 128], comps=[box([4, 1, 4]), mesh("Track")]))
course.append(inst("PersistentDiamond", "Gem 2", "Gem 2", [-13, 0.5, 128],
                   set_={"DiamondPickup": {"diamond": "ElementsCourseGem2"}}))
course.append(obj("toggleRail", "ToggleRail", [-10, 0, 128], children=[
    obj("toggle", "SlidingPlatform", [0, 0, 0], comps=[
        comp("Animator", controller="Toggle"), comp("ToggelMove")], children=[
        obj("toggleFloor", "Floor", [0, -0.25, 0], comps=[box([2, 0.5, 3]), mesh("Platform"), comp("PlayformMove")])])]))

# The lift: rolling onto it starts it; it rises to the upper level, waits and goes down again.
course.append(obj("lift", "Lift", [0, 0, 134], comps=[comp("Animator", controller="Lift"), comp("LiftTrigger")], children=[
    obj("liftFloor", "Floor", [0, -0.25, 0], comps=[box([LANE, 0.5, 4], material={"name": "Track", "friction": 0.6,
                                                                                 "bounciness": 0.0}),
                                                   mesh("Lift"), comp("PlayformMove")]),
    obj("liftRailL", "RailLeft", [-LANE / 2 - 0.15, 0.5, 0], comps=[box([0.3, 1, 4]), mesh("Rail")]),
    obj("liftRailR", "RailRight", [LANE / 2 + 0.15, 0.5, 0], comps=[box([0.3, 1, 4]), mesh("Rail")]),
    obj("liftBoarding", "Boarding", [0, 0.5, 0], comps=[box([3, 1, 3], trigger=True), comp("BallTrigger", onEnter=[
        call("lift", "LiftTrigger", "LiftStart")])])]))
course.append(obj("liftShaft", "LiftShaftWall", [0, 1.5, 136.5], comps=[box([LANE, 5, 1]), mesh("Wall")]))

# ---------------------------------------------------------------------------------- upper level

course.append(upper_track("Upper Run", 136, 176))
course.append(checkpoint("Checkpoint3", 140, UPPER))
course.append(diamond("Diamond C", 0, UPPER, 150))
course.append(diamond("Diamond D", 0, UPPER, 160))
course.append(obj("storm", "Thunderstorm", [0, 16, 150], comps=[
    comp("thunderstorm", minimumX=-8, maximumX=8, minimumZ=138, maximumZ=172),
    comp("AudioSource", volume=0.8), mesh("StormCloud", "sphere"),
    comp("Lightning", offMin=2, offMax=6, lightning=ref("flash"), Thunder=["thunder.wav"]),
    comp("ParticleEffect", preset="Rain", loop=True, playOnAwake=True, rate=60, lifetime=1.6, speed=10, spread=8,
         direction=[0, -1, 0], size=0.05, maxParticles=120)],
    children=[obj("flash", "Flash", [0, -2, 0], active=False, comps=[
        comp("Light", type=1, intensity=6, range=40), mesh("Lightning", "cylinder")])]))
course.append(obj("slowMo", "SlowMotionPad", [0, UPPER + 0.5, 165], comps=[
    box([LANE, 1, 1], trigger=True), comp("TimeSlow"),
    comp("BallTrigger", onEnter=[call("slowMo", "TimeSlow", "SlowTime")])]))
course.append(inst("Finish", "Finish", "Finish", [0, UPPER + 0.5, 168], set_={"FinishPoint": {"levelToOpen": 3}}))
course.append(obj("launchPad", "FireworksPad", [0, UPPER + 0.5, 169], comps=[
    box([LANE, 1, 1], trigger=True), comp("BallTrigger", onEnter=[
        call("nukeSilo", "GameObject", "SetActive", True)])]))
course.append(obj("goal", "Goal", [0, UPPER + 1, 172.5], tag="Win", comps=[box([LANE + 2, 2, 1]), mesh("Goal")]))
course.append(obj("trophy", "Trophy", [0, UPPER + 3.5, 174], comps=[mesh("Trophy"), comp("AnimationScript1", **{
    "isAnimated": True, "isRotating": True, "isFloating": True, "isScaling": True,
    "rotationAngle": [0, 1, 0], "rotationSpeed": 60, "floatSpeed": 0.004, "floatRate": 1.0,
    "startScale": [1, 1, 1], "endScale": [1.2, 1.2, 1.2], "scaleSpeed": 1.5, "scaleRate": 1.5})]))

# ---------------------------------------------------------------------------------- all around

# Water under everything, with the splash sound where the ball goes in and the water's murmur
# that swells while the ball falls.
course.append(inst("Water", "Lake", "Lake", [0, -3.5, 85], tag="WaterSplash", set_={"BoxCollider": {"size": [260, 1, 260]}}))
course.append(obj("lakeSurface", "LakeSurface", [0, -2.6, 85], comps=[
    box([260, 0.6, 260], trigger=True), comp("AudioSource", clip="splash.wav"), comp("waterSound")]))
course.append(obj("waterAmbience", "WaterAmbience", [0, -2, 85], comps=[
    comp("AudioSource", clip="water.wav", loop=True, playOnAwake=True, volume=0.1),
    comp("waterSoundSource", ball=ref("ball"), aud=ref("waterAmbience"))]))

# A nuclear blast far off to the left; its shock wave reaches a scarecrow on the shore. Taps
# after the finish drop more of them over there.
course.append(obj("blast", "NuclearBlast", [-90, -3, 110], comps=[comp("Nuclear_bomb", **{
    "NukeDuration": 30, "LightRadius": 400, "LightPower": 40, "sizeSpeed": 2.5,
    "LightPower_curve": "NukeLightPower", "LightRadius_curve": "NukeLightRadius",
    "ShockWaveTransform": ref("shockWave"), "BlastLight": ref("blastLight")})], children=[
    obj("shockWave", "ShockWave", [0, 0, 0], comps=[
        comp("SphereCollider", radius=0.5, isTrigger=True), mesh("ShockWave", "sphere"),
        comp("AudioSource", clip="fire_blast.wav"), comp("ShockWave", shockwaveSound=ref("shockWave"))]),
    obj("blastLight", "BlastLight", [0, 12, 0], comps=[comp("Light", type=1, intensity=0, range=400)])]))
course.append(obj("scarecrow", "Scarecrow", [-78, -2, 110], tag="Player", comps=[
    box([0.6, 2, 0.6]), comp("RigidBody", isKinematic=True), mesh("Scarecrow")]))
course.append(obj("nukeSilo", "NukeSilo", [-90, -3, 150], active=False, comps=[comp("NukeBomb", blast="NukeBlast")]))

course.append(obj("fog", "Weather", [0, 0, 0], comps=[comp("FogChange")]))
course.append(obj("layoutGuide", "LayoutGuide", [0, 0, 0], comps=[mesh("Guide", "plane")]))
course.append(obj("guideHider", "GuideHider", [0, 0, 0], comps=[comp("experimentSc", obj=ref("layoutGuide"))]))
course.append(obj("goBanner", "GoBanner", [0, 3, 12], comps=[mesh("GoBanner", "plane"), comp("selfDeactivate", timeToDeactive=4)]))

objects = [obj("course", "Course", [0, 0, 0], children=course)]
objects += level_objects("Elements Course", "TestCourse", [0, 0.5, 0])
objects.append(obj("sndSwitch", "SwitchSound", [0, 0, 0], comps=[comp("AudioSource", clip="switch.wav")]))

templates = [
    {"name": "Splash", "object": {"name": "Splash", "components": [
        comp("ParticleEffect", preset="WaterSplash", playOnAwake=True, duration=0.3, rate=0, bursts=[[0, 30]],
             speed=4, spread=35, gravity=1, lifetime=1.2),
        comp("timeOutDestroy", time=1.5)]}},
    {"name": "BarrelBurst", "object": {"name": "BarrelBurst", "components": [
        comp("ParticleEffect", preset="BarrelBurst", playOnAwake=True, duration=0.2, rate=0, bursts=[[0, 50]],
             speed=5, spread=90, gravity=0.6, lifetime=1.5, startColor=[1, 0.6, 0.2, 1], endColor=[0.3, 0.3, 0.3, 0]),
        comp("AudioSource", clip="flat_blast.wav", playOnAwake=True),
        comp("selfDeactivate", timeToDeactive=2)]}},
    {"name": "BrokenCrate", "object": {"name": "BrokenCrate", "components": [comp("ParticalDestroy", time=4)],
                                       "children": [
        {"name": f"Plank {i}", "position": [0.25 * (i - 1.5), 0.2 * (i % 2), 0], "rotation": [0, 40 * i, 0],
         "components": [comp("BoxCollider", size=[0.8, 0.08, 0.2]), comp("RigidBody", mass=0.1),
                        comp("AudioSource", clip="knock.wav"), comp("woodCollision"), mesh("Plank")]}
        for i in range(4)]}},
    {"name": "HealthItem", "object": {"name": "HealthItem", "components": [
        mesh("Heart", "sphere"), comp("AnimationScript1", isAnimated=True, isRotating=True,
                                     rotationAngle=[0, 1, 0], rotationSpeed=90)]}},
    {"name": "NukeBlast", "object": {"name": "NukeBlast", "components": [comp("Nuclear_bomb", **{
        "LightPower_curve": "NukeLightPower", "LightRadius_curve": "NukeLightRadius",
        "ShockWaveTransform": ref("wave"), "BlastLight": ref("light")})], "children": [
        {"id": "wave", "name": "ShockWave", "components": [mesh("ShockWave", "sphere")]},
        {"id": "light", "name": "BlastLight", "position": [0, 12, 0], "components": [comp("Light", type=1, range=400)]}]}},
]

write_course("ElementsCourse", objects, templates)

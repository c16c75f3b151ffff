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

import json
import os

objects = []


def ref(i):
    return {"ref": i}


def obj(id_, name, pos=None, comps=None, children=None, tag=None, active=None, rot=None, scale=None):
    o = {"id": id_, "name": name}
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = pos
    if rot is not None:
        o["rotation"] = rot
    if scale is not None:
        o["scale"] = scale
    o["components"] = comps or []
    if children:
        o["children"] = children
    return o


def inst(template, id_, name, pos, tag=None, set_=None, rot=None, active=None):
    o = {"template": template, "id": id_, "name": name, "position": pos}
    if tag:
        o["tag"] = tag
    if rot is not None:
        o["rotation"] = rot
    if active is not None:
        o["active"] = active
    if set_:
        o["set"] = set_
    return o


def box(size):
    return {"BoxCollider": {"size": size}}


def track(id_, center, size):
    return inst("TrackPiece", id_, id_, center, set_={"BoxCollider": {"size": size},
                                                       "MeshRenderer": {}}, )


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

# ---------------------------------------------------------------------------------- the ball

objects.append(obj("ball", "Ball", [0, 0.5, 0], tag="Ball", comps=[
    {"type": "SphereCollider", "fields": {"radius": 0.5,
                                          "material": {"name": "Ball", "friction": 0.6, "bounciness": 0.0}}},
    {"type": "RigidBody", "fields": {"mass": 1, "drag": 0.4, "angularDrag": 0.6}},
    {"type": "MeshRenderer", "fields": {"mesh": "sphere", "material": "BallDefault"}},
    {"type": "AudioSource", "fields": {"clip": "diamond.wav"}},
    {"type": "BallController", "fields": {
        "ballSpeed": 7,
        "yCamera": ref("camYaw"), "pauseMenu": ref("pauseMenu"), "pauseUI": ref("hud"),
        "scoreText": ref("diamondLabel"),
        "materials": ["BallDefault", "BallRed", "BallBlue"], "defalt": "BallDefault",
        "ball1": "BallSkin1", "ball2": "BallSkin2", "ball3": "BallSkin3",
        "ball4": "BallSkin4", "ball5": "BallSkin5", "ball6": "BallSkin6",
        "firstTimeLevelName": ref("levelName"), "nextLevel": "TestCourse",
        "h1": ref("h1"), "h2": ref("h2"), "h3": ref("h3"), "h4": ref("h4"),
        "ballBreak": ref("ballBreak"), "ballPlayer": ref("ball"),
        "trapsound": ref("sndTrap"), "crackSound": ref("sndCrack"), "shieldSound": ref("sndShield"),
        "lightningSound": ref("sndLightning"), "flatBlastSound": ref("sndFlat"),
        "fireBlastSound": ref("sndFire"), "levelCompSound": ref("sndLevel"),
        "diamondCollectible": ref("ball"),
        "hammerEffect": ref("fxHammer"), "spearEffect": ref("fxSpear"), "sawbladeEffect": ref("fxSaw"),
        "CuttingEffect": ref("fxCutting"), "axeEffect": ref("fxAxe"), "eatersEffect": ref("fxEaters"),
        "electricEffect": ref("fxShock"),
        "splash": "Splash",
        "gameOver": ref("gameOver"), "SkipLevel": ref("skipLevel"), "LevelComplete": ref("levelComplete"),
        "fade": ref("fade"), "loadingText": ref("loadingText")}}]))

objects.append(obj("ballBreak", "BallBreak", [0, 0.5, 0], active=False, comps=[
    {"type": "ParticleEffect", "fields": {"preset": "BallShards", "playOnAwake": True}}]))

# ---------------------------------------------------------------------------------- camera rig

objects.append(obj("camYaw", "CameraYaw", [0, 0.5, 0], comps=[
    {"type": "newCamRotator", "fields": {"ball": ref("ball"), "leftBtn": ref("turnLeft"),
                                         "rightBtn": ref("turnRight")}}],
    children=[obj("camPitch", "CameraPitch", [0, 0, 0], comps=[{"type": "autoRotateX"}], children=[
        obj("camera", "Main Camera", [0, 2.5, -6], rot=[12, 0, 0], comps=[
            {"type": "Camera", "fields": {"fieldOfView": 60}}])])]))
objects.append(obj("desktopControls", "DesktopControls", comps=[
    {"type": "DesktopBallControls", "fields": {"ball": ref("ball"), "cameraRotator": ref("camYaw")}},
]))
objects.append(obj("sun", "Sun", [0, 20, 0], rot=[50, -30, 0], comps=[
    {"type": "Light", "fields": {"type": 0, "intensity": 1.1}}]))

# ---------------------------------------------------------------------------------- sounds, effects

sounds = [("sndTrap", "TrapSound", "trap.wav"), ("sndCrack", "CrackSound", "crack.wav"),
          ("sndShield", "ShieldSound", "shield.wav"), ("sndLightning", "LightningSound", "lightning.wav"),
          ("sndFlat", "FlatBlastSound", "flat_blast.wav"), ("sndFire", "FireBlastSound", "fire_blast.wav"),
          ("sndLevel", "LevelCompleteSound", "level_complete.wav")]
objects.append(obj("sounds", "Sounds", children=[
    inst("EffectSound", i, n, [0, 0, 0], set_={"AudioSource": {"clip": c}}) for i, n, c in sounds]))
effects = [("fxHammer", "HammerHit"), ("fxSpear", "SpearHit"), ("fxSaw", "SawBladeHit"),
           ("fxCutting", "CuttingHit"), ("fxAxe", "AxeHit"), ("fxEaters", "EatersHit"),
           ("fxShock", "ElectricHit")]
objects.append(obj("effects", "Effects", children=[
    inst("HitEffect", i, n, [0, 0, 0], set_={"ParticleEffect": {"preset": n}}) for i, n in effects]))
objects.append(obj("ads", "Ads", comps=[{"type": "AdsHandler"}, {"type": "MediationAdManager"}, {"type": "AdCallRefScene2"}]))

# ---------------------------------------------------------------------------------- screen


def rect(x, y, w, h, anchor=(0, 0)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": [0, 0], "anchoredPosition": [x, y],
                                                "sizeDelta": [w, h]}}


def image(color=(1, 1, 1, 1), sprite=""):
    return {"type": "Image", "fields": {"color": list(color), "sprite": sprite}}


def label(text, size=32, color=(1, 1, 1, 1)):
    return {"type": "Text", "fields": {"text": text, "fontSize": size, "color": list(color), "alignment": 4}}


def button(id_, name, x, y, w, h, target, component, operation, text="", anchor=(0, 0)):
    children = [obj(id_ + "Label", "Label", comps=[rect(0, 0, w, h), label(text, 28)])] if text else None
    return obj(id_, name, comps=[rect(x, y, w, h, anchor), image((1, 1, 1, 0.85), "button"),
                                 {"type": "Button", "fields": {"onClick": [
                                     {"target": target, "component": component, "operation": operation}]}}],
               children=children)


def hold_button(id_, name, x, y, direction, anchor):
    calls = lambda op: [{"target": "ball", "component": "BallController", "operation": direction + op}]
    return obj(id_, name, comps=[rect(x, y, 130, 130, anchor), image((1, 1, 1, 0.7), "arrow_" + direction.lower()),
                                 {"type": "EventTrigger", "fields": {"pointerDown": calls("ButtonStay"),
                                                                     "pointerUp": calls("ButtonEscape"),
                                                                     "pointerExit": calls("ButtonEscape")}}])


def panel(id_, name, children, active=False, color=(0, 0, 0, 0.75)):
    return obj(id_, name, active=active, comps=[rect(0, 0, 1280, 720), image(color)], children=children)


hud = [
    hold_button("leftButton", "LeftButton", 40, 40, "Left", (0, 0)),
    hold_button("rightButton", "RightButton", 190, 40, "Right", (0, 0)),
    hold_button("upButton", "UpButton", 1110, 190, "Up", (0, 0)),
    hold_button("downButton", "DownButton", 1110, 40, "Down", (0, 0)),
    button("turnLeft", "TurnLeftButton", 40, 560, 110, 110, "camYaw", "newCamRotator", "LeftArrowUp", "<"),
    button("turnRight", "TurnRightButton", 1130, 560, 110, 110, "camYaw", "newCamRotator", "RightButtonUp", ">"),
    button("pauseButton", "PauseButton", 1130, 430, 110, 90, "ball", "BallController", "PauseButtonPressed", "II"),
    obj("diamondLabel", "DiamondLabel", comps=[rect(540, 650, 200, 50), label("0", 36, (1, 0.84, 0, 1))]),
] + [obj(f"h{i}", f"Health{i}", comps=[rect(30 + (i - 1) * 55, 655, 45, 45), image((1, 0.2, 0.3, 1), "heart")])
     for i in range(1, 5)]

screen = [
    obj("hud", "InGameUI", comps=[rect(0, 0, 1280, 720)], children=hud),
    obj("levelName", "LevelName", active=False, comps=[rect(340, 480, 600, 100), label("Test Course", 56)]),
    panel("pauseMenu", "PauseMenu", [
        obj("pauseTitle", "Title", comps=[rect(440, 520, 400, 80), label("Paused", 56)]),
        button("resume", "ResumeButton", 490, 380, 300, 90, "ball", "BallController", "ResumeBtn_Pressed", "Resume"),
        button("retryPause", "RetryButton", 490, 270, 300, 90, "ball", "BallController", "Retry", "Retry"),
        button("home", "HomeButton", 490, 160, 300, 90, "ball", "BallController", "MainMenu", "Home")]),
    panel("gameOver", "GameOver", [
        obj("gameOverTitle", "Title", comps=[rect(440, 520, 400, 80), label("Game Over", 56)]),
        button("retry", "RetryButton", 490, 330, 300, 90, "ball", "BallController", "Retry", "Retry"),
        obj("skipLevel", "SkipLevel", active=False, comps=[rect(490, 220, 300, 90), image((0.3, 0.8, 0.3, 1), "button"),
                                                          {"type": "Button"}])]),
    panel("levelComplete", "LevelComplete", [
        obj("completeTitle", "Title", comps=[rect(390, 520, 500, 80), label("Level Complete", 56)]),
        button("next", "NextButton", 490, 330, 300, 90, "ball", "BallController", "NextLevel", "Next"),
        button("again", "RestartButton", 490, 220, 300, 90, "ball", "BallController", "Restart", "Again")]),
    panel("fade", "Fade", [], color=(0, 0, 0, 1)),
    obj("loadingText", "LoadingText", active=False, comps=[rect(490, 60, 300, 60), label("Loading...", 36)]),
]
objects.append(obj("canvas", "Canvas", comps=[
    {"type": "Canvas", "fields": {"scaleMode": 1, "referenceResolution": [1280, 720]}}], children=screen))

scene = {
    "templates": [
        {"name": "Splash", "object": {"name": "Splash", "components": [
            {"type": "ParticleEffect", "fields": {"preset": "WaterSplash", "playOnAwake": True, "duration": 1.5}},
            {"type": "SpawnedEffect"}]}},
    ],
    "objects": objects,
}

root = os.path.join(os.path.dirname(__file__), "..", "..", "content", "scenes", "TestCourse.json")
with open(root, "w") as f:
    json.dump(scene, f, indent=1)
    f.write("\n")
print("wrote", os.path.normpath(root), "with", len(json.dumps(scene)), "bytes")

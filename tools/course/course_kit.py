"""Building blocks for course generators: scene objects and template instances, and the parts
every course level carries the same way (the ball, the camera rig, sounds, hit effects, the
HUD and the panels).

A generator builds its own course objects and then calls level_objects() for the rest:

    objects = [obj("course", "Course", [0, 0, 0], children=course)]
    objects += level_objects(level_name="My Course", next_level="TestCourse")
"""

import os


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


def comp(type_, enabled=None, **fields):
    c = {"type": type_}
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def box(size, center=None, trigger=False, material=None):
    fields = {"size": size}
    if center:
        fields["center"] = center
    if trigger:
        fields["isTrigger"] = True
    if material:
        fields["material"] = material
    return comp("BoxCollider", **fields)


def find(tree, id_):
    """The object with `id_` in `tree` (one object or a list of them), depth first; None when
    there is none."""
    for o in tree if isinstance(tree, list) else [tree]:
        if o.get("id") == id_:
            return o
        found = find(o.get("children", []), id_)
        if found:
            return found
    return None


def mesh(material, shape="cube"):
    return comp("MeshRenderer", mesh=shape, material=material)


def material(name):
    """A physics surface of the range's kind: the name picks its sounds and hit effects."""
    return {"name": name, "friction": 0.6, "bounciness": 0.0}


def slab(id_, name, surface, x0, x1, y0, y1, z0, z1, rot=None):
    """A solid block from (x0, y0, z0) to (x1, y1, z1) of one surface."""
    size = [x1 - x0, y1 - y0, z1 - z0]
    centre = [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2]
    return obj(id_, name, centre, rot=rot, scale=size,
               comps=[box([1, 1, 1], material=material(surface)), mesh(surface)])


def track(id_, center, size):
    return inst("TrackPiece", id_, id_, center, set_={"BoxCollider": {"size": size}, "MeshRenderer": {}})


def call(target, component, operation, argument=None):
    b = {"target": target, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


# ---------------------------------------------------------------------------------- the ball

# The ball's skins by "Ball_mat" number; the hub's skin screen sells numbers 1 and up.
BALL_SKINS = ["BallDefault", "BallRed", "BallBlue", "Goal", "Gem", "Diamond", "Heart"]


def ball_objects(level_name_id, next_level, start):
    ball = obj("ball", "Ball", start, tag="Ball", comps=[
        comp("SphereCollider", radius=0.5, material={"name": "Ball", "friction": 0.6, "bounciness": 0.0}),
        comp("RigidBody", mass=1, drag=0.4, angularDrag=0.6),
        mesh("BallDefault", "sphere"),
        comp("AudioSource", clip="diamond.wav"),
        comp("BallController", **{
            "ballSpeed": 7,
            "yCamera": ref("camYaw"), "pauseMenu": ref("pauseMenu"), "pauseUI": ref("hud"),
            "scoreText": ref("diamondLabel"),
            "materials": BALL_SKINS, "defalt": "BallDefault",
            "ball1": "BallSkin1", "ball2": "BallSkin2", "ball3": "BallSkin3",
            "ball4": "BallSkin4", "ball5": "BallSkin5", "ball6": "BallSkin6",
            "firstTimeLevelName": ref(level_name_id), "nextLevel": next_level,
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
            "fade": ref("fade"), "loadingText": ref("loadingText"),
            "shieldEffect": ref("shieldEffect"), "shieldBtn": ref("shieldButton")})],
        children=[obj("shieldEffect", "ShieldEffect", [0, 0, 0], active=False, scale=[1.5, 1.5, 1.5],
                      comps=[mesh("Shield", "sphere")])])
    shards = obj("ballBreak", "BallBreak", start, active=False, comps=[
        comp("ParticleEffect", preset="BallShards", playOnAwake=True)])
    return [ball, shards]


def camera_objects(start):
    return [
        obj("camYaw", "CameraYaw", start, comps=[
            comp("newCamRotator", ball=ref("ball"), leftBtn=ref("turnLeft"), rightBtn=ref("turnRight"))],
            children=[obj("camPitch", "CameraPitch", [0, 0, 0], comps=[comp("autoRotateX")], children=[
                obj("camera", "Main Camera", [0, 2.5, -6], rot=[12, 0, 0], comps=[comp("Camera", fieldOfView=60)])])]),
        obj("desktopControls", "DesktopControls", comps=[
            comp("DesktopBallControls", ball=ref("ball"), cameraRotator=ref("camYaw"))]),
        obj("sun", "Sun", [0, 20, 0], rot=[50, -30, 0], comps=[comp("Light", type=0, intensity=1.1)]),
    ]


SOUNDS = [("sndTrap", "TrapSound", "trap.wav"), ("sndCrack", "CrackSound", "crack.wav"),
          ("sndShield", "ShieldSound", "shield.wav"), ("sndLightning", "LightningSound", "lightning.wav"),
          ("sndFlat", "FlatBlastSound", "flat_blast.wav"), ("sndFire", "FireBlastSound", "fire_blast.wav"),
          ("sndLevel", "LevelCompleteSound", "level_complete.wav")]
EFFECTS = [("fxHammer", "HammerHit"), ("fxSpear", "SpearHit"), ("fxSaw", "SawBladeHit"),
           ("fxCutting", "CuttingHit"), ("fxAxe", "AxeHit"), ("fxEaters", "EatersHit"),
           ("fxShock", "ElectricHit")]


def sound_and_effect_objects():
    return [
        obj("sounds", "Sounds", children=[
            inst("EffectSound", i, n, [0, 0, 0], set_={"AudioSource": {"clip": c}}) for i, n, c in SOUNDS]),
        obj("effects", "Effects", children=[
            inst("HitEffect", i, n, [0, 0, 0], set_={"ParticleEffect": {"preset": n}}) for i, n in EFFECTS]),
        # The second advert back-end sits alone on its object: a duplicate destroys its own object.
        obj("adsHandler", "AdsHandler", comps=[comp("AdsHandler")]),
        # Rewarded buttons record their placement through AdsRef; AdsManager2 pays it.
        obj("ads", "Ads", comps=[comp("MediationAdManager"), comp("AdCallRefScene2"), comp("AdsManager2"),
                                 comp("AdsRef")]),
        popup_kit_object(),
    ]


# The popups of content/templates/popups/ (tools/services/make_service_templates.py).
POPUPS = ["Pause", "RefillHealth", "GetNewGun", "Welcome", "Tutorial", "QuitGame", "Health", "IntroVideo",
          "RewardInitPopUp", "BatteryLife", "RefillCongPopUp", "RateUsPopUp"]


def popup_kit_object():
    """The scene's popup kit with every shipped popup, the canvas they draw on and the popup service."""
    return obj("popups", "Popups", comps=[
        comp("Canvas", scaleMode=1, referenceResolution=[1280, 720], sortOrder=100),
        comp("PopupKit", popups=["popups/" + p for p in POPUPS]), comp("PopUpScript")])


# ---------------------------------------------------------------------------------- screen

def rect(x, y, w, h, anchor=(0, 0)):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=[0, 0],
                anchoredPosition=[x, y], sizeDelta=[w, h])


def image(color=(1, 1, 1, 1), sprite=""):
    return comp("Image", color=list(color), sprite=sprite)


def label(text, size=32, color=(1, 1, 1, 1)):
    return comp("Text", text=text, fontSize=size, color=list(color), alignment=4)


def button(id_, name, x, y, w, h, target, component, operation, text="", anchor=(0, 0), active=None):
    children = [obj(id_ + "Label", "Label", comps=[rect(0, 0, w, h), label(text, 28)])] if text else None
    return obj(id_, name, comps=[rect(x, y, w, h, anchor), image((1, 1, 1, 0.85), "button"),
                                 comp("Button", onClick=[call(target, component, operation)])],
               children=children, active=active)


def hold_button(id_, name, x, y, direction, anchor):
    def calls(op):
        return [call("ball", "BallController", direction + op)]
    return obj(id_, name, comps=[rect(x, y, 130, 130, anchor), image((1, 1, 1, 0.7), "arrow_" + direction.lower()),
                                 comp("EventTrigger", pointerDown=calls("ButtonStay"), pointerUp=calls("ButtonEscape"),
                                      pointerExit=calls("ButtonEscape"))])


def panel(id_, name, children, active=False, color=(0, 0, 0, 0.75), extra=()):
    return obj(id_, name, active=active, comps=[rect(0, 0, 1280, 720), image(color), *extra], children=children)


def canvas_object(level_name_id, level_title):
    hud = [
        hold_button("leftButton", "LeftButton", 40, 40, "Left", (0, 0)),
        hold_button("rightButton", "RightButton", 190, 40, "Right", (0, 0)),
        hold_button("upButton", "UpButton", 1110, 190, "Up", (0, 0)),
        hold_button("downButton", "DownButton", 1110, 40, "Down", (0, 0)),
        button("turnLeft", "TurnLeftButton", 40, 520, 110, 110, "camYaw", "newCamRotator", "LeftArrowUp", "<"),
        button("turnRight", "TurnRightButton", 1130, 520, 110, 110, "camYaw", "newCamRotator", "RightButtonUp", ">"),
        button("pauseButton", "PauseButton", 1130, 400, 110, 90, "ball", "BallController", "PauseButtonPressed", "II"),
        button("shieldButton", "ShieldButton", 1130, 325, 110, 70, "ball", "BallController", "Shield", "Shield"),
        obj("diamondLabel", "DiamondLabel", comps=[rect(540, 650, 200, 50), label("0", 36, (1, 0.84, 0, 1))]),
    ] + [obj(f"h{i}", f"Health{i}", comps=[rect(30 + (i - 1) * 55, 655, 45, 45), image((1, 0.2, 0.3, 1), "heart")])
         for i in range(1, 5)]
    screen = [
        obj("hud", "InGameUI", comps=[rect(0, 0, 1280, 720)], children=hud),
        obj(level_name_id, "LevelName", active=False, comps=[rect(340, 480, 600, 100), label(level_title, 56)]),
        panel("pauseMenu", "PauseMenu", [
            obj("pauseTitle", "Title", comps=[rect(440, 520, 400, 80), label("Paused", 56)]),
            button("resume", "ResumeButton", 490, 380, 300, 90, "ball", "BallController", "ResumeBtn_Pressed", "Resume"),
            button("retryPause", "RetryButton", 490, 270, 300, 90, "ball", "BallController", "Retry", "Retry"),
            button("home", "HomeButton", 490, 160, 300, 90, "ball", "BallController", "MainMenu", "Home")]),
        panel("gameOver", "GameOver", [
            obj("gameOverTitle", "Title", comps=[rect(440, 520, 400, 80), label("Game Over", 56)]),
            button("retry", "RetryButton", 490, 330, 300, 90, "ball", "BallController", "Retry", "Retry"),
            button("skipLevel", "SkipLevel", 490, 220, 300, 90, "ads", "AdCallRefScene2", "ButtonSkipLevel", "Skip level",
                   active=False)]),
        panel("levelComplete", "LevelComplete", [
            obj("completeTitle", "Title", comps=[rect(390, 520, 500, 80), label("Level Complete", 56)]),
            button("next", "NextButton", 490, 330, 300, 90, "ball", "BallController", "NextLevel", "Next"),
            button("again", "RestartButton", 490, 220, 300, 90, "ball", "BallController", "Restart", "Again"),
            obj("rateUsPanel", "RateUsPanel", comps=[rect(440, 60, 400, 130), image((0.15, 0.2, 0.35, 0.9))], children=[
                obj("rateUsText", "Text", comps=[rect(0, 70, 400, 50), label("Enjoying the game?", 26)]),
                button("rateButton", "RateButton", 100, 10, 200, 60, "levelComplete", "RateScript", "PressRateBtn",
                       "Rate us")])],
              extra=[comp("RateScript", rateusPanel=ref("rateUsPanel"))]),
        panel("fade", "Fade", [], color=(0, 0, 0, 1)),
        obj("loadingText", "LoadingText", active=False, comps=[rect(490, 60, 300, 60), label("Loading...", 36)]),
    ]
    return obj("canvas", "Canvas", comps=[comp("Canvas", scaleMode=1, referenceResolution=[1280, 720])],
               children=screen)


def level_objects(level_title, next_level, start):
    """The ball, camera rig, sounds, effects, ads and screen of a course level."""
    return (ball_objects("levelName", next_level, start) + camera_objects(start) + sound_and_effect_objects() +
            [canvas_object("levelName", level_title)])


# ------------------------------------------------------------------------- meshes fit their boxes

def fit_meshes_to_boxes(objects):
    """A built-in shape is 1 m; where an object carries a box collider and a mesh renderer, the
    mesh takes the box's size and centre, so what the player sees is what the ball hits. An
    instance that resizes its template's box resizes the template's mesh the same way."""
    for o in objects:
        comps = {c["type"]: c for c in o.get("components", [])}
        if "BoxCollider" in comps and "MeshRenderer" in comps:
            box_fields = comps["BoxCollider"].get("fields", {})
            mesh_fields = comps["MeshRenderer"].setdefault("fields", {})
            if "size" in box_fields:
                mesh_fields.setdefault("size", box_fields["size"])
            if "center" in box_fields:
                mesh_fields.setdefault("center", box_fields["center"])
        sets = o.get("set", {})
        if "BoxCollider" in sets and "size" in sets["BoxCollider"] and o.get("template") in SIZED_TEMPLATES:
            sets.setdefault("MeshRenderer", {}).setdefault("size", sets["BoxCollider"]["size"])
        fit_meshes_to_boxes(o.get("children", []))
    return objects


def write_course(name, objects, templates):
    """Fits the meshes of the scene and of its templates to their boxes and writes
    content/scenes/<name>.json."""
    import menu_kit  # it builds on this kit, so it is imported only when writing
    fit_meshes_to_boxes(objects)
    for t in templates:
        fit_meshes_to_boxes([t["object"]])
    path = menu_kit.write_scene(name, objects, templates=templates)
    print("wrote", os.path.normpath(path))


# Shared templates whose root carries a box collider and a mesh renderer.
SIZED_TEMPLATES = {"TrackPiece", "Wall", "Water", "Trap", "Crate", "Checkpoint"}

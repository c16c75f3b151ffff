"""The shooter player's health and body, and the hurt lane of ShooterRange, for
make_shooter_range.py.

add_to_player(player) gives the ShooterPlayer template its health (a fall table without gaps
above 3 m, regeneration, the red damage overlay, the death camera), the swimming sounds and a
visible body whose animation follows the movement. hurt_lane(slab) lays out the lane where
all of that is met, right of the range (x 17 to 23), reached along a path at z -3 to -1:

  z  -3  the lane's start, at ground level
  z   6  a 2 m drop onto a wooden ledge, and at z 12 another 2 m onto a metal one: the first
         landing costs nothing, the second counts as a 4 m fall
  z  18  a 5 m drop into a concrete pit (y -9)
  z  24  a pool 2.5 m deep whose surface is level with the pit: a trigger marked Water holds
         the pool and one marked EnterWater lies on its surface
  z  32  the far bank; at z 34 a ceiling 1.3 m above it: crouch through
  z  40  a wall from the left side to lean round; past it, at z 41, a grenade lying on the bank
  z  48  a 12 m drop to y -21: deadly
"""

from course_kit import comp, image, obj, rect, ref

# Fall heights (m) and their cost: every fall above 3 m matches a row.
FALL_TABLE = [
    {"minHeight": 3, "maxHeight": 6, "damage": 20},
    {"minHeight": 6, "maxHeight": 10, "damage": 40},
    {"minHeight": 10, "maxHeight": 1000, "damage": 100},
]

LANE_X0, LANE_X1 = 17, 23
PIT_Y = -9


def _bone(id_, name, pos, children=None, size=None, centre=None):
    """A joint of the body; with `size`, a box drawn below it (a limb hanging from the joint)."""
    comps = [comp("MeshRenderer", mesh="cube", material="PlayerSuit", size=size, center=centre or [0, 0, 0])] if size else []
    return obj(id_, name, pos, comps=comps, children=children)


def _leg(side, x):
    foot = _bone(f"body{side}Foot", f"{side}Foot", [0, -0.42, 0], size=[0.12, 0.08, 0.24], centre=[0, -0.01, 0.06])
    shin = _bone(f"body{side}Leg", f"{side}Leg", [0, -0.45, 0], [foot], size=[0.12, 0.42, 0.12], centre=[0, -0.21, 0])
    return _bone(f"body{side}UpLeg", f"{side}UpLeg", [x, 0, 0], [shin], size=[0.14, 0.45, 0.14], centre=[0, -0.225, 0])


def body():
    """The visible body: hips 0.92 m above the soles, two legs of thigh, shin and foot (the
    ankle 0.05 m up), a torso. Its origin is at the soles, on the ground 0.95 m below the
    player's centre (half the capsule and its skin; 0.59 m crouched, as the capsule shrinks by
    0.72 m about its centre). The feet are placed on the ground under them after each pose."""
    torso = _bone("bodySpine", "Spine", [0, 0.05, 0], size=[0.36, 0.5, 0.2], centre=[0, 0.25, 0])
    hips = _bone("bodyHips", "Hips", [0, 0.92, 0], [_leg("Left", -0.1), _leg("Right", 0.1), torso])
    return obj("playerBody", "Body", [0, -0.9, -0.12], comps=[
        comp("Animator", controller="PlayerBody"),
        comp("FPSBody", default_Y=-0.95, crouch_Y=-0.59, inverseKinematics={"maxStep": 0.4})], children=[hips])


def add_to_player(player):
    o = player["object"]
    o["components"].append(comp(
        "PlayerHealth", health=100, maxHealth=100, startHealth=100, fallDamages=FALL_TABLE,
        useRegeniration=True, regenerationSettings={"interval": 0.5, "value": 5, "time": 4},
        damageImage=ref("damageOverlay"),
        killCam={"killCamera": ref("deathCamera"), "radius": 0.3, "minDistance": 3,
                 "playerModel": ref("playerBody"), "lookAt": ref("bodyHips")}))
    for c in o["components"]:
        if c["type"] == "FPController":
            c["fields"]["m_FPSwimming"].update(
                inWaterSound="water.wav", outWaterSound="splash.wav", landWaterSound="splash.wav")
    o["children"] += [
        body(),
        # Held at the player while he lives; on his death it stands back from the body.
        obj("deathCamera", "DeathCamera", [0, 0.7, 0], comps=[
            comp("Camera", fieldOfView=60, nearClip=0.05, depth=1)]),
        # Clear at full health, redder as it falls; passes touches through.
        obj("damageCanvas", "DamageCanvas", comps=[comp("Canvas", scaleMode=1, referenceResolution=[1280, 720])],
            children=[obj("damageOverlay", "DamageOverlay", comps=[
                comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5],
                     anchoredPosition=[0, 0], sizeDelta=[0, 0]),
                comp("Image", color=[0.7, 0, 0, 0], raycastTarget=False)])])]


def hurt_lane(slab):
    x0, x1 = LANE_X0, LANE_X1
    lane = [
        slab("hurtPath", "HurtPath", "Concrete", 3, x0, -0.5, 0, -3, -1),
        slab("hurtStart", "HurtStart", "Concrete", x0, x1, -0.5, 0, -3, 6),
        slab("ledgeA", "LedgeA", "Wood", x0, x1, -2.5, -2, 6, 12),
        slab("ledgeB", "LedgeB", "Metal", x0, x1, -4.5, -4, 12, 18),
        # The pit and the bank are solid down to the pool's floor: the pool has walls.
        slab("pit", "Pit", "Concrete", x0, x1, PIT_Y - 3, PIT_Y, 18, 24),
        slab("poolFloor", "PoolFloor", "Concrete", x0, x1, PIT_Y - 3, PIT_Y - 2.5, 24, 32),
        slab("bank", "Bank", "Concrete", x0, x1, PIT_Y - 3, PIT_Y, 32, 48),
        slab("lowCeiling", "LowCeiling", "Concrete", x0, x1, PIT_Y + 1.3, PIT_Y + 1.8, 34, 37),
        slab("corner", "Corner", "Wood", x0, 20.5, PIT_Y, PIT_Y + 3, 41, 42),
        slab("deepFloor", "DeepFloor", "Concrete", x0, x1, -21.5, -21, 48, 60),
        # Side walls keep the player in the lane all the way down.
        slab("hurtWallLeft", "HurtWallLeft", "Concrete", x0 - 0.5, x0, -21.5, 1, -1, 60),
        slab("hurtWallRight", "HurtWallRight", "Concrete", x1, x1 + 0.5, -21.5, 1, -3, 60),
        slab("hurtWallEnd", "HurtWallEnd", "Concrete", x0, x1, -21.5, 1, 60, 60.5),
        slab("hurtWallBack", "HurtWallBack", "Concrete", 3, x1, -0.5, 1, -3.5, -3),
        slab("hurtPathWall", "HurtPathWall", "Concrete", 3, x0 - 0.5, -0.5, 1, -1, -0.5),
    ]
    # The pool: the water the player swims in, from its floor to 1 m above the surface (he
    # rises on Jump, high enough to swim onto the bank, and leaves it there), and the surface
    # where swimming starts.
    lane.append(obj("pool", "Pool", [20, PIT_Y - 0.75, 28], scale=[6, 3.5, 8], comps=[
        comp("BoxCollider", size=[1, 1, 1], isTrigger=True), comp("Marking", markItem=2)]))
    lane.append(obj("poolSurface", "PoolSurface", [20, PIT_Y, 28], scale=[6, 0.1, 8], comps=[
        comp("BoxCollider", size=[1, 1, 1], isTrigger=True), comp("Marking", markItem=3),
        comp("MeshRenderer", mesh="cube", material="Water")]))
    # A grenade lying past the corner, to try a throw at one's own feet before the last drop.
    lane.append({"template": "weapons/GrenadeDrop", "id": "laneGrenade", "name": "LaneGrenade",
                 "position": [22, PIT_Y + 0.2, 41]})
    return [obj("hurtLane", "HurtLane", [0, 0, 0], children=lane)]

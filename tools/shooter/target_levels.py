"""The shooter's 45 target levels ("LevelID" 0-44, shown as levels 1-45): one table row a level
and one layout function that turns a row into the level's objects, and the winning input script
of each level (the gun panel's continue, then every skull shot down with the row's gun).

All levels share the arena around the level's start (target_game.py); a level brings its skulls,
its witch, its two gun variants and its play objects (the counter, the win sequence, the clock,
the notice and the variant switch), which wake only once the gun is in the level.

Difficulty rises along the table: more skulls, wider placements (a row ahead, an arc, two heights,
all around), more health and less time. Each level is short to play with its own gun, so every
level's winning run stays a few hundred frames.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "course"))
from course_kit import call, comp, obj, ref  # noqa: E402
from gun_table import GUNS  # noqa: E402

# Where the panel's continue puts the gun's player, and the ground under it (the player's
# root stands 0.95 m above its soles; the camera is 0.7 m above the root).
START = (2391.7, -74.076, 833.8)
GROUND_Y = START[1] - 0.95
EYE = (START[0], START[1] + 0.7, START[2])

# What each gun takes off a skull a hit (see Destructable): twice its row, 65 for "Player10",
# the skull's own `deductHealth` for the plain "Player".
PLAIN_DAMAGE = 25
TAG_DAMAGE = {"Player": PLAIN_DAMAGE, "Player2": 20, "Player3": 40, "Player4": 60, "Player5": 80, "Player6": 86,
              "Player7": 90, "Player8": 100, "Player9": 110, "Player10": 65, "Snipers": 300, "SpecialPlayer": 400,
              "SpecialPlayer2": 500, "SpecialPlayer3": 700, "SpecialPlayer4": 1000}

# The levels with two variants, and the gun from which the second shows (OnGunShift).
SHIFT_LEVELS = [3, 7, 10, 13, 16, 23, 30, 37, 43]
NOTICE_LEVELS = range(2, 11)
REFILL_LEVEL = 45  # from here on running dry offers a refill (online)

# One row a level, in play order:
#   skulls, placement, skull health, seconds on the clock, coins a target, witch, gun of the winning run
# placement: "line" a row ahead, "arc" a wide fan, "rows" two heights, "ring" all around the start.
# witch: "static" stands in the level, "spawned" is brought by WitchInstantiate, None: no witch.
# A skull takes at most four rifle shots of its level's gun: the rifle's aim climbs from the fifth.
LEVELS = [
    (3, "line", 50, 60, 10, "static", 0),
    (3, "line", 40, 60, 10, None, 1),
    (4, "line", 40, 60, 10, "static", 1),
    (4, "arc", 60, 58, 12, "spawned", 1),
    (5, "arc", 40, 58, 12, "static", 1),
    (5, "rows", 60, 56, 12, None, 1),
    (5, "rows", 80, 56, 14, "static", 2),
    (6, "arc", 80, 55, 14, "spawned", 2),
    (6, "rows", 120, 55, 14, "static", 2),
    (4, "line", 180, 54, 16, "static", 3),
    (5, "arc", 180, 54, 16, "spawned", 3),
    (5, "rows", 240, 52, 16, "static", 3),
    (5, "arc", 240, 52, 18, None, 4),
    (6, "rows", 300, 50, 18, "spawned", 4),
    (6, "ring", 320, 50, 18, "static", 4),
    (6, "arc", 258, 50, 20, "static", 5),
    (6, "rows", 258, 48, 20, "spawned", 5),
    (7, "arc", 258, 48, 20, "static", 5),
    (7, "rows", 344, 47, 22, None, 5),
    (7, "ring", 344, 46, 22, "spawned", 5),
    (8, "arc", 344, 45, 22, "static", 5),
    (8, "rows", 344, 45, 24, "spawned", 5),
    (8, "arc", 360, 44, 24, "static", 6),
    (8, "ring", 360, 44, 24, "static", 6),
    (8, "rows", 360, 43, 26, "spawned", 6),
    (9, "arc", 360, 42, 26, None, 6),
    (9, "rows", 360, 42, 26, "static", 6),
    (9, "ring", 360, 41, 28, "spawned", 6),
    (9, "arc", 360, 40, 28, "static", 6),
    (9, "rows", 400, 40, 30, "static", 7),
    (10, "arc", 400, 39, 30, "spawned", 7),
    (10, "ring", 400, 38, 30, "static", 7),
    (10, "rows", 400, 38, 32, None, 7),
    (10, "arc", 400, 37, 32, "spawned", 7),
    (10, "ring", 400, 36, 32, "static", 7),
    (10, "rows", 400, 36, 34, "spawned", 7),
    (10, "arc", 440, 35, 34, "static", 8),
    (11, "rows", 440, 35, 34, "spawned", 8),
    (11, "ring", 440, 34, 36, "static", 8),
    (11, "arc", 600, 34, 36, "static", 10),
    (11, "rows", 800, 33, 36, "spawned", 14),
    (11, "ring", 440, 33, 38, None, 8),
    (12, "arc", 260, 32, 38, "static", 9),
    (12, "rows", 260, 31, 40, "spawned", 9),
    (12, "ring", 260, 30, 40, "static", 9),
]

COUNT = len(LEVELS)


def level_key(n):
    """Ids of level n (counted from 1) stay apart from the other game's in the play scene."""
    return f"tgL{n}"


# ---------------------------------------------------------------------------------- placement

def placements(n):
    """Level n's skulls as (heading, distance, height): heading in degrees to the right of +Z
    from the start, distance in metres from the eye, height above the eye (skulls sit a little
    under it, where the gun's muzzle is)."""
    skulls, pattern = LEVELS[n - 1][0], LEVELS[n - 1][1]
    # The shotguns' pellets fan out: their levels stand closer.
    near = GUNS[LEVELS[n - 1][6]][3] == "Shotgun"
    distance = 6.5 if near else 10.0
    out = []
    for i in range(skulls):
        f = i / max(1, skulls - 1) - 0.5  # -0.5 .. 0.5 across the placement
        if pattern == "line":
            out.append((f * 9.0 * (skulls - 1), distance, -0.2))
        elif pattern == "arc":
            out.append((f * 100.0, distance + (1.5 if i % 2 else 0.0), -0.2))
        elif pattern == "rows":
            out.append((f * 80.0, distance, 0.9 if i % 2 else -1.1))
        else:  # ring: all around, behind the start too
            out.append((i * 330.0 / skulls - 150.0, distance - 1.0, -0.2 + 0.7 * ((i % 3) - 1)))
    return out


def world_point(heading, distance, height):
    h = math.radians(heading)
    return [round(EYE[0] + distance * math.sin(h), 3), round(EYE[1] + height, 3), round(EYE[2] + distance * math.cos(h), 3)]


def witch_point(n):
    """Beyond the skulls ahead, on a rise: shots that go past a falling skull meet her shield."""
    return [START[0] + (3.0 if n % 2 else -3.0), GROUND_Y + 0.5, START[2] + 19.0]


# ---------------------------------------------------------------------------------- layout

def shape(material, mesh="cube", size=(1, 1, 1), center=None):
    fields = {"mesh": mesh, "material": material, "size": list(size)}
    if center:
        fields["center"] = list(center)
    return comp("MeshRenderer", **fields)


# The effects a destroyed skull leaves (templates written by make_target_levels.py).
SKULL_EFFECTS = {"skullEffect": "targets/SkullBurst", "_specialEffect": "targets/SkullSmoke",
                 "SG1_Effect": "targets/StormBurst", "SG2_Effect": "targets/InfernoBurst",
                 "SG3_Effect": "targets/PhantomBurst", "SG4_Effect": "targets/TitanBurst"}
WITCH_TEMPLATE = "targets/Witch"
SKULL_SIZE = 0.9


def skull(key, k, point, health, counter):
    """A skull on a stone post: the bar, shield and flash show for a second after each hit."""
    sid = f"{key}Skull{k}"
    post_height = max(0.05, point[1] - SKULL_SIZE / 2 - GROUND_Y)
    post = obj(f"{sid}Post", "SkullPost", [point[0], GROUND_Y + post_height / 2, point[2]],
               comps=[shape("Stone", "cylinder", (0.25, post_height, 0.25))])
    fields = dict(SKULL_EFFECTS, Enemyhealth=health, maxHealth=health, deductHealth=PLAIN_DAMAGE,
                  targetCount=ref(counter), _skullDestroyed=ref(f"{sid}Post"), healthBarUI=ref(f"{sid}Bar"),
                  EnemyShield=ref(f"{sid}Shield"), SkullBlastEffect=ref(f"{sid}Blast"))
    head = obj(sid, "Skull", point, comps=[
        comp("BoxCollider", size=[SKULL_SIZE] * 3), shape("Bone", "sphere", (0.8, 0.85, 0.8)),
        comp("Destructable", **fields)], children=[
        obj(f"{sid}EyeL", "Eye", [-0.17, 0.08, 0.36], comps=[shape("SkullGlow", "sphere", (0.18, 0.2, 0.1))]),
        obj(f"{sid}EyeR", "Eye", [0.17, 0.08, 0.36], comps=[shape("SkullGlow", "sphere", (0.18, 0.2, 0.1))]),
        obj(f"{sid}Bar", "HealthBar", [0, 0.75, 0], active=False, comps=[shape("Heart", "cube", (0.9, 0.1, 0.05))]),
        obj(f"{sid}Shield", "Shield", active=False, comps=[shape("Shield", "sphere", (1.15, 1.15, 1.15))]),
        obj(f"{sid}Blast", "Flash", active=False, comps=[shape("Glow", "sphere", (0.5, 0.5, 0.5))])])
    # Skulls face the start.
    head["rotation"] = [0, round(math.degrees(math.atan2(EYE[0] - point[0], EYE[2] - point[2])), 2), 0]
    return [head, post]


def variant(key, which, n):
    """The two looks of a level with a gun shift: low cover for the weaker guns, taller pillars
    for the stronger ones; both stand beyond the skulls, out of the line of fire."""
    pieces = []
    for j, heading in enumerate((-60, -25, 25, 60)):
        h = math.radians(heading)
        x, z = START[0] + 23 * math.sin(h), START[2] + 23 * math.cos(h)
        tall = 4.0 if which == 2 else 1.2
        pieces.append(obj(f"{key}Gun{which}Piece{j}", "Pillar" if which == 2 else "Cover",
                          [round(x, 3), GROUND_Y + tall / 2, round(z, 3)],
                          comps=[comp("BoxCollider", size=[1.2, tall, 1.2]),
                                 shape("Brick" if which == 2 else "Plank", "cube", (1.2, tall, 1.2))]))
    return obj(f"{key}Gun{which}Level", f"Gun{which}Level", children=pieces)


def level_root(n, hud):
    """Level n (from 1): its skulls, witch and variants, and the play objects that wake when the
    gun is in. `hud` names the shared labels and panels (target_game.py)."""
    skulls, _, health, seconds, coins, witch, _ = LEVELS[n - 1]
    key = level_key(n)
    counter, win, clock = f"{key}Counter", f"{key}Win", f"{key}Clock"
    children = []
    for k, p in enumerate(placements(n)):
        children += skull(key, k, world_point(*p), health, counter)
    won = [call(clock, "Timer", "Time_Coins")]
    if n == COUNT:
        # The last level has no next one: its finished panel leads home only.
        won.append(call(hud["finishedContinue"], "GameObject", "SetActive", False))
    win_fields = {"LevelFinish": ref(hud["finished"]), "witchcry": ref(hud["witchCry"]), "LevelWon": won}
    play = [
        obj(counter, "TargetCount", comps=[comp(
            "TargetCount", totalTargetValue=skulls, tar_Coins=coins, Tot_Targ=ref(hud["totTarg"]),
            Tot_Coin=ref(hud["totCoin"]), Reward_CoinPanel=ref(hud["reward"]), View_Coins=ref(hud["viewCoins"]),
            completedLevel=ref(win))]),
        obj(clock, "LevelTimer", comps=[comp("Timer", timecount=seconds, timerLabel=ref(hud["timer"]),
                                              lvlFinish=ref(hud["failed"]))]),
    ]
    if witch:
        w = witch_point(n)
        children.append(obj(f"{key}WitchRise", "WitchRise", [w[0], GROUND_Y + 0.25, w[2]],
                            comps=[comp("BoxCollider", size=[2.4, 0.5, 2.4]), shape("Stone", "cube", (2.4, 0.5, 2.4))]))
    if witch == "static":
        children.append({"template": WITCH_TEMPLATE, "id": f"{key}Witch", "name": "Witch", "position": witch_point(n),
                         "rotation": [0, 180, 0]})
        win_fields["die"] = ref(f"{key}Witch")
    elif witch == "spawned":
        # Without `die` the win finds the level's witch, the one this brings.
        play.append(obj(f"{key}WitchSpawn", "WitchInstantiate", witch_point(n), rot=[0, 180, 0],
                        comps=[comp("WitchInstantiate", WitchInsta=WITCH_TEMPLATE)]))
    play.insert(1, obj(win, "WinLevel", comps=[comp("WinLevel", **win_fields)]))
    if n in NOTICE_LEVELS:
        play.append(obj(f"{key}Notice", "NewGunNotice", comps=[comp(f"popUpLoaders_G{n}")]))
    if n in SHIFT_LEVELS:
        children += [variant(key, 1, n), variant(key, 2, n)]
        play.append(obj(f"{key}Shift", "GunShift", comps=[comp(
            "OnGunShift", **{f"L{n}": True}, Gun1Level=ref(f"{key}Gun1Level"), Gun2Level=ref(f"{key}Gun2Level"))]))
    children.append(obj(f"{key}Play", "Play", active=False, children=play))
    return obj(key, f"TargetLevel{n}", [0, 0, 0], active=False, children=children)


def play_objects():
    """The ids of every level's play objects: the gun's arrival wakes them."""
    return [f"{level_key(n)}Play" for n in range(1, COUNT + 1)]

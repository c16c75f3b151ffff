"""The ShooterRange's arsenal: the weapons the player holds, their data and ammunition, their
animation state machines, projectiles, hit effects, and the firing range they are tried on.

make_shooter_range.py calls three things:

  held_weapons(level_failed)  the weapon objects under the player's camera (tag "Weapon"),
                              the rifle in hand; `level_failed` is the id of the level-failed
                              panel inside the player template (or None)
  range_objects()             the firing range on the grass to the left of the lane: dummies,
                              a backstop of three surfaces, a board without a material, and a
                              sparring dummy beside the start for the machete
  write_content(write)        writes the weapon and ammunition assets, the shared templates
                              (decals, hit effects, projectiles, weapons on the ground) and the
                              weapons' animations

The six weapons, in three inventory groups:

  Primary    Rifle (automatic, 30 + 90, spread by state), Shotgun (8 rays, sequential reload)
  Secondary  Pistol (12 + 48), Machete (melee: a blade swung by its animation)
  Special    Launcher (a rocket that explodes), Grenade (thrown: the range's fused grenade)

Hit effects are tables of the ammunition, one entry per surface (Concrete, Wood, Metal, Grass);
Metal has two entries, a hole with a ping and sparks with a ricochet, so both play on a hit.
"""

import os
import uuid

from course_kit import box, comp, material, obj, ref

# Ids are written in the files: the same GUID-form text on every run, one per weapon name.
ID_NAMESPACE = uuid.UUID("6f1c1d2e-33a4-4d8b-9b1e-2a7e5c0d4f10")


def weapon_id(name):
    return str(uuid.uuid5(ID_NAMESPACE, name))


def shared(name, object_):
    return {"name": name, "object": object_}


# ---------------------------------------------------------------------------------- hit effects

def decal(name, size, lifetime=10):
    """A mark on a surface; it ends after `lifetime` seconds so sustained fire stays bounded."""
    return shared(f"weapons/{name}", {"name": name, "components": [
        comp("Decal", size=[size, size], material="BulletHole", lifetime=lifetime)]})


def puff(name, preset, count, speed, gravity, lifetime):
    """A burst of particles at a hit, which ends by itself (SpawnedEffect)."""
    return shared(f"weapons/{name}", {"name": name, "components": [
        comp("ParticleEffect", preset=preset, playOnAwake=True, duration=0.1, rate=0, bursts=[[0, count]],
             lifetime=lifetime, speed=speed, spread=35, gravity=gravity, size=0.05, maxParticles=count),
        comp("SpawnedEffect")]})


EFFECT_TEMPLATES = [
    decal("BulletHole", 0.06),
    decal("BulletHoleSmall", 0.04),
    decal("Scorch", 0.8, lifetime=20),
    puff("Sparks", "MuzzleFlash", 12, 4, 1, 0.25),
    puff("Dust", "Dust", 10, 1.5, 0.5, 0.5),
    puff("Splinters", "Splinters", 8, 2.5, 1, 0.5),
    puff("Blast", "Blast", 60, 6, 0.2, 0.6),
]


def hit(surface, decals, sounds):
    return {"SurfaceName": surface, "HitDecal": [f"weapons/{d}" for d in decals], "HitSound": sounds}


BULLET_HITS = [
    hit("Concrete", ["BulletHole", "Dust"], ["hit_concrete.wav"]),
    hit("Wood", ["BulletHole", "Splinters"], ["hit_wood.wav"]),
    hit("Metal", ["BulletHoleSmall"], ["hit_metal.wav"]),
    hit("Metal", ["Sparks"], ["ricochet.wav"]),
    hit("Grass", ["Dust"], ["hit_grass.wav"]),
]
# A rocket's blast leaves a scorch and one burst wherever it lands.
BLAST_HITS = [hit(s, ["Scorch", "Blast"], ["fire_blast.wav"]) for s in ("Concrete", "Wood", "Metal", "Grass")]
BLADE_HITS = [hit("Wood", ["Splinters"], ["blade_hit.wav"]), hit("Concrete", ["Dust"], ["blade_hit.wav"]),
              hit("Metal", ["Sparks"], ["blade_hit.wav"])]


# ---------------------------------------------------------------------------------- the weapons

# Per weapon: its group, how it attacks and reloads, its counts and its feel. Times in seconds,
# spread in degrees (x up and down, y sideways). The rifle's table widens from standing to
# walking to running and narrows down the sight; a shotgun shot spreads by its rays' variance.
WEAPONS = [
    {"name": "Rifle", "group": "Primary", "attackType": 0, "delay": 0.1, "range": 120, "impulse": 40,
     "ammo": {"caliber": "5.56", "type": "full metal jacket", "damage": 20, "numberbullet": 1, "variance": 0},
     "counts": [30, 90, 30, 180], "reload": {"reloadType": 0, "reloadTime": 2.0, "emptyReloadTime": 2.6},
     "spread": [("Idle", 0.5, 0.5), ("Walk", 1.2, 1.2), ("Run", 3.0, 3.0), ("Fire", 0.9, 0.7), ("Sight", 0.15, 0.15),
                ("Crouch", 0.3, 0.3)],
     "kick": {"amplitudeX": 0.004, "amplitudeZmin": 0.003, "amplitudeZmax": 0.003, "force": 12, "speed": 0.02},
     "sound": "rifle_shot.wav", "model": [0.08, 0.1, 0.7], "hold": [0.2, -0.2, 0.35]},
    {"name": "Shotgun", "group": "Primary", "attackType": 0, "delay": 0.9, "range": 40, "impulse": 25,
     "ammo": {"caliber": "12 gauge", "type": "buckshot", "damage": 12, "numberbullet": 8, "variance": 4},
     "counts": [6, 24, 6, 48], "reload": {"reloadType": 1, "startTime": 0.5, "iterationTime": 0.45},
     "spread": [], "kick": {"amplitudeX": 0.02, "amplitudeZmin": 0.01, "amplitudeZmax": 0.01, "force": 10,
                            "speed": 0.05},
     "sound": "shotgun_shot.wav", "model": [0.09, 0.1, 0.8], "hold": [0.2, -0.2, 0.35]},
    {"name": "Pistol", "group": "Secondary", "attackType": 0, "delay": 0.22, "range": 60, "impulse": 20,
     "ammo": {"caliber": "9 mm", "type": "full metal jacket", "damage": 25, "numberbullet": 1, "variance": 0},
     "counts": [12, 48, 12, 96], "reload": {"reloadType": 0, "reloadTime": 1.4, "emptyReloadTime": 1.8},
     "spread": [("Idle", 0.4, 0.4), ("Walk", 1.0, 1.0), ("Run", 2.5, 2.5), ("Sight", 0.1, 0.1)],
     "kick": {"amplitudeX": 0.008, "amplitudeZmin": 0.004, "amplitudeZmax": 0.004, "force": 12, "speed": 0.01},
     "sound": "pistol_shot.wav", "model": [0.05, 0.12, 0.22], "hold": [0.18, -0.18, 0.3]},
    {"name": "Launcher", "group": "Special", "attackType": 1, "delay": 1.0, "range": 0, "impulse": 30,
     "bullet": "weapons/Rocket", "counts": [1, 4, 1, 8],
     "reload": {"reloadType": 0, "reloadTime": 2.5, "emptyReloadTime": 2.5},
     "spread": [("Walk", 0.5, 0.5), ("Run", 2.0, 2.0)],
     "kick": {"amplitudeX": 0.03, "amplitudeZmin": 0.01, "amplitudeZmax": 0.01, "force": 8, "speed": 0.1},
     "sound": "launcher_shot.wav", "model": [0.14, 0.14, 0.9], "hold": [0.22, -0.18, 0.3]},
    {"name": "Grenade", "group": "Special", "attackType": 2, "delay": 1.0, "range": 0.35, "impulse": 7,
     "bullet": "Grenade", "counts": [1, 3, 1, 6],
     "reload": {"reloadType": 0, "reloadTime": 0.6, "emptyReloadTime": 0.6},
     "spread": [], "kick": {},
     "sound": "throw.wav", "model": [0.09, 0.09, 0.09], "hold": [0.2, -0.2, 0.35]},
    {"name": "Machete", "group": "Secondary", "melee": {"damage": 50, "force": 6},
     "model": [0.04, 0.06, 0.55], "hold": [0.25, -0.25, 0.45]},
]

HELD = "Rifle"  # the weapon in hand at start


def weapon_asset(w):
    fields = {"id": weapon_id(w["name"]), "displayName": w["name"], "group": w["group"], "space": 1,
              "description": w.get("ammo", {}).get("caliber", "melee"), "image": "",
              "drop": f"weapons/{w['name']}Drop"}
    return {"type": "Weapon", "fields": fields}


def ammo_asset(w):
    a = w["ammo"]
    fields = {"model": w["name"], "caliber": a["caliber"], "type": a["type"], "damage": a["damage"],
              "numberbullet": a["numberbullet"], "variance": a["variance"], "bulletHitEffects": BULLET_HITS}
    return {"type": "RayBullet", "fields": fields}


def drop_template(w):
    """The weapon lying on the ground: taken with the action control, left by a drop."""
    size = w["model"]
    return shared(f"weapons/{w['name']}Drop", {"name": f"{w['name']}Drop", "tag": "Weapon", "components": [
        box(size, material={"name": "Metal", "friction": 0.8, "bounciness": 0.0}),
        comp("RigidBody", mass=2, drag=0.5, angularDrag=0.5),
        comp("MeshRenderer", mesh="cube", material="Metal", size=size),
        comp("WeaponIdentifier", weapon=f"weapons/{w['name']}")]})


def projectile_templates():
    rocket = shared("weapons/Rocket", {"name": "Rocket", "components": [
        comp("SphereCollider", radius=0.08),
        comp("RigidBody", mass=1, useGravity=False, continuousCollision=True),
        comp("MeshRenderer", mesh="capsule", material="Metal", size=[0.1, 0.1, 0.4]),
        comp("AudioSource"),
        comp("PhysicsBullet", damage=60, radius=4, power=1500, lifetime=6, destroyOnHit=True,
             bulletHitEffects=BLAST_HITS)]})
    return [rocket]


# ---------------------------------------------------------------------------------- animations

def weapon_animation(w):
    """The weapon's state machine over the parameters its animation system sets ("Movement",
    "Fire", "Sight", "Reload", "TakeOut"). Clips move the child "Model", so the sway and jump
    sway of the weapon object itself stay free; reload clips call AudioHandler.PlaySound."""
    melee = "melee" in w
    rest = [0, 0, 0]

    def pose(name, length, keys, loop=False, rot=None, events=None):
        tracks = [{"path": "Model", "property": "position", "interpolation": "smooth", "keys": keys}]
        if rot:
            tracks.append({"path": "Model", "property": "rotation", "interpolation": "smooth", "keys": rot})
        clip = {"length": length, "loop": loop, "tracks": tracks}
        if events:
            clip["events"] = [{"time": t, "component": "AudioHandler", "operation": "PlaySound", "argument": s}
                              for t, s in events]
        return name, clip

    reload = w.get("reload", {})
    reload_time = reload.get("reloadTime") or reload.get("startTime", 0.5) + 2 * reload.get("iterationTime", 0.4)
    empty_time = reload.get("emptyReloadTime") or reload_time
    shell = reload.get("reloadType") == 1
    reload_events = ([(0.2, "shell_in.wav"), (0.2 + reload.get("iterationTime", 0.4), "shell_in.wav")] if shell else
                     [(reload_time * 0.25, "mag_out.wav"), (reload_time * 0.7, "mag_in.wav")])
    clips = dict([
        pose("Idle", 2.0, [[0, rest], [1, [0, -0.004, 0]], [2, rest]], loop=True),
        pose("Walk", 0.8, [[0, rest], [0.2, [0.01, -0.01, 0]], [0.4, rest], [0.6, [-0.01, -0.01, 0]], [0.8, rest]],
             loop=True),
        pose("Run", 0.5, [[0, [0.04, -0.03, 0]], [0.25, [0.02, -0.05, 0]], [0.5, [0.04, -0.03, 0]]], loop=True,
             rot=[[0, [10, -25, 0]], [0.5, [10, -25, 0]]]),
        pose("Sight", 0.15, [[0, rest], [0.15, [-0.2, 0.06, -0.05]]]),
        pose("TakeOut", 0.3, [[0, [0, -0.3, 0]], [0.3, rest]], rot=[[0, [30, 0, 0]], [0.3, [0, 0, 0]]]),
    ])
    if melee:
        # A slash from right to left in front of the player, reaching about 1.3 m.
        name, swing = pose("Fire", 0.4, [[0, rest], [0.15, [-0.1, 0.0, 0.4]], [0.4, rest]],
                           rot=[[0, [0, 0, 0]], [0.15, [10, -50, 0]], [0.4, [0, 0, 0]]],
                           events=[(0.05, "blade_swing.wav")])
        clips[name] = swing
    else:
        clips.update(dict([
            pose("Fire", min(0.12, w["delay"]), [[0, [0, 0, -0.03]], [min(0.12, w["delay"]), rest]],
                 rot=[[0, [-4, 0, 0]], [min(0.12, w["delay"]), [0, 0, 0]]]),
            pose("Reload", reload_time, [[0, rest], [0.3, [0, -0.12, 0]], [reload_time - 0.3, [0, -0.12, 0]],
                                         [reload_time, rest]],
                 rot=[[0, [0, 0, 0]], [0.3, [20, 0, 30]], [reload_time - 0.3, [20, 0, 30]], [reload_time, [0, 0, 0]]],
                 events=reload_events),
            pose("ReloadEmpty", empty_time, [[0, rest], [0.3, [0, -0.12, 0]], [empty_time - 0.3, [0, -0.12, 0]],
                                             [empty_time, rest]],
                 rot=[[0, [0, 0, 0]], [0.3, [20, 0, 30]], [empty_time - 0.3, [20, 0, 30]], [empty_time, [0, 0, 0]]],
                 events=reload_events + ([] if shell else [(empty_time - 0.35, "bolt.wav")])),
        ]))
    states = [{"name": n, "clip": n} for n in clips]
    moving = ["Idle", "Walk", "Run"]
    transitions = [{"from": "*", "to": "TakeOut", "conditions": [{"trigger": "TakeOut"}]},
                   {"from": "TakeOut", "to": "Idle", "exitTime": 1}]
    if not melee:
        transitions += [
            {"from": "*", "to": "ReloadEmpty", "conditions": [{"int": "Reload", "equals": 0}], "duration": 0.1},
            {"from": "*", "to": "Reload", "conditions": [{"int": "Reload", "equals": 1}], "duration": 0.1},
            {"from": "Reload", "to": "Idle", "conditions": [{"int": "Reload", "equals": -1}], "duration": 0.1},
            {"from": "ReloadEmpty", "to": "Idle", "conditions": [{"int": "Reload", "equals": -1}], "duration": 0.1},
        ]
    transitions += [{"from": s, "to": "Fire", "conditions": [{"int": "Fire", "greater": 0}]} for s in moving + ["Sight"]]
    transitions += [
        {"from": "Fire", "to": "Idle", "exitTime": 1},
        {"from": "Idle", "to": "Sight", "conditions": [{"bool": "Sight", "equals": True}], "duration": 0.1},
        {"from": "Walk", "to": "Sight", "conditions": [{"bool": "Sight", "equals": True}], "duration": 0.1},
        {"from": "Sight", "to": "Idle", "conditions": [{"bool": "Sight", "equals": False}], "duration": 0.1},
        {"from": "Idle", "to": "Walk", "conditions": [{"int": "Movement", "equals": 1}], "duration": 0.15},
        {"from": "Idle", "to": "Run", "conditions": [{"int": "Movement", "equals": 2}], "duration": 0.15},
        {"from": "Walk", "to": "Run", "conditions": [{"int": "Movement", "equals": 2}], "duration": 0.15},
        {"from": "Walk", "to": "Idle", "conditions": [{"int": "Movement", "equals": 0}], "duration": 0.15},
        {"from": "Run", "to": "Walk", "conditions": [{"int": "Movement", "equals": 1}], "duration": 0.15},
        {"from": "Run", "to": "Idle", "conditions": [{"int": "Movement", "equals": 0}], "duration": 0.15},
    ]
    parameters = {"Movement": "int", "Fire": {"type": "int", "default": -1}, "Sight": "bool",
                  "Reload": {"type": "int", "default": -1}, "TakeOut": "trigger"}
    return {"clips": clips, "parameters": parameters, "states": states, "entry": "TakeOut",
            "transitions": transitions}


# ---------------------------------------------------------------------------------- held weapons

def particles(id_, name, pos, preset, count, speed, spread, gravity, lifetime, direction, size):
    return obj(id_, name, pos, comps=[comp("ParticleEffect", preset=preset, duration=0.05, rate=0,
                                           bursts=[[0, count]], lifetime=lifetime, speed=speed, spread=spread,
                                           gravity=gravity, direction=direction, size=size, maxParticles=4 * count)])


def held_weapon(w, level_failed):
    name = w["name"]
    key = name[0].lower() + name[1:]
    size = w["model"]
    # The muzzle sits on the weapon itself, not on the animated model: the recoil clip kicks the
    # model, and the shots keep to the spread table.
    muzzle = obj(f"{key}Muzzle", "Muzzle", [0, 0, size[2] / 2 + 0.02])
    model_children = []
    comps = [comp("WeaponIdentifier", weapon=f"weapons/{name}"),
             comp("AudioSource"),
             comp("AudioHandler"),
             comp("Animator", controller=f"Weapon{name}"),
             comp("WeaponAnimationSystem", useSway=True, amount=0.02, maxAmount=0.03, smooth=6, smoothRotation=4,
                  tiltAngle=2, maxYPosJump=0.03, smoothJump=4, smoothLand=6)]
    if "melee" in w:
        # The blade is a body of its own, moved by the swing, that strikes what it meets. It
        # sits clear of the player's capsule, which would otherwise be pushed by its own blade.
        model_children.append(obj(f"{key}Blade", "Blade", [0, 0, 0.4], comps=[
            box([0.05, 0.08, 0.5]),
            comp("RigidBody", isKinematic=True, useGravity=False),
            comp("AudioSource"),
            comp("MeleeWeapon", damage=w["melee"]["damage"], force=w["melee"]["force"], weaponHitSurface=BLADE_HITS)]))
    else:
        flash = particles(f"{key}Flash", "MuzzleFlash", [0, 0, 0.03], "MuzzleFlash", 6, 1.5, 25, 0, 0.06,
                          [0, 0, 1], 0.08)
        eject = particles(f"{key}Eject", "CartridgeEjection", [0.05, 0.03, 0], "Brass", 1, 2.0, 15, 1, 0.6,
                          [1, 0.6, -0.2], 0.02)
        muzzle["children"] = [flash]
        model_children.append(eject)
        bullets, clips, max_bullets, max_clips = w["counts"]
        reload_fields = dict(w["reload"], bulletCount=bullets, clipCount=clips, maxBulletCount=max_bullets,
                             maxClipCount=max_clips)
        if level_failed:
            reload_fields["LevelFailed"] = ref(level_failed)
        spread = dict(w["kick"], bulletSpreadParams=[
            {"state": s, "minX": -x, "maxX": x, "minY": -y, "maxY": y} for s, x, y in w["spread"]])
        attack = {"attackType": w["attackType"], "attackPoint": ref(f"{key}Muzzle"), "delay": w["delay"],
                  "attackImpulse": w["impulse"], "attackRange": w["range"], "attackSound": w["sound"],
                  "emptySound": "dry_fire.wav", "muzzleFlash": ref(f"{key}Flash"),
                  "cartridgeEjection": ref(f"{key}Eject"), "spreadSystem": spread}
        if w["attackType"] == 0:
            attack["rayBullet"] = f"ammo/{name}"
        else:
            attack["bullet"] = w["bullet"]
            del attack["cartridgeEjection"]
            model_children.remove(eject)
        comps += [comp("WeaponReloadSystem", **reload_fields), comp("WeaponAttackSystem", **attack)]
    model = obj(f"{key}Model", "Model", [0, 0, 0], comps=[comp("MeshRenderer", mesh="cube", material="Metal", size=size)],
                children=model_children)
    children = [model] if "melee" in w else [model, muzzle]
    return obj(f"{key}Weapon", name, w["hold"], tag="Weapon", active=name == HELD, comps=comps, children=children)


def held_weapons(level_failed=None):
    return [held_weapon(w, level_failed) for w in WEAPONS]


# ---------------------------------------------------------------------------------- the range

def dummy(id_, name, pos, rot=None):
    """A training dummy: 100 health, a body that shots and blasts push, wood to hit."""
    return obj(id_, name, pos, rot=rot, comps=[
        box([0.6, 1.8, 0.35], material=material("Wood")),
        comp("RigidBody", mass=40, drag=0.5, angularDrag=2),
        comp("MeshRenderer", mesh="cube", material="Scarecrow", size=[0.6, 1.8, 0.35]),
        comp("AIHealth", health=100, maxHealth=100)])


def panel(id_, name, surface, z0, z1):
    return obj(id_, name, [-12.75, 1.5, (z0 + z1) / 2], comps=[
        box([0.5, 3, z1 - z0], material=material(surface)),
        comp("MeshRenderer", mesh="cube", material=surface, size=[0.5, 3, z1 - z0])])


DUMMY_Z = [2, 5, 8, 11]


def range_objects():
    """Dummies stand on the grass facing the lane; a backstop of concrete, wood and metal panels
    behind them catches what misses; a plain board (no material) stands between them. The
    dummies are scene roots: a shot's damage goes to the root of what it hits."""
    objs = [dummy(f"dummy{i + 1}", f"Dummy {i + 1}", [-9, 0.9, z], rot=[0, 90, 0]) for i, z in enumerate(DUMMY_Z)]
    objs.append(obj("backstop", "Backstop", [0, 0, 0], children=[
        panel("backstopConcrete", "BackstopConcrete", "Concrete", -3, 4),
        panel("backstopWood", "BackstopWood", "Wood", 4, 10),
        panel("backstopMetal", "BackstopMetal", "Metal", 10, 16)]))
    objs.append(obj("plainBoard", "PlainBoard", [-7, 0.75, 13.5], comps=[
        box([0.1, 1.5, 1.2]), comp("MeshRenderer", mesh="cube", material="Plank", size=[0.1, 1.5, 1.2])]))
    # Beside the lane past the machete on the ground, facing the lane: for the blade.
    objs.append(dummy("sparringDummy", "Sparring Dummy", [2.35, 0.9, 13.0], rot=[0, -90, 0]))
    return objs


# ---------------------------------------------------------------------------------- files

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")


def write_content(write):
    for folder in ("assets/weapons", "assets/ammo", "templates/weapons"):
        os.makedirs(os.path.join(ROOT, "content", folder), exist_ok=True)
    for w in WEAPONS:
        write(f"content/assets/weapons/{w['name']}.json", weapon_asset(w))
        if w.get("attackType") == 0:
            write(f"content/assets/ammo/{w['name']}.json", ammo_asset(w))
        write(f"content/templates/weapons/{w['name']}Drop.json", drop_template(w))
        write(f"content/animations/Weapon{w['name']}.json", weapon_animation(w))
    for t in EFFECT_TEMPLATES + projectile_templates():
        write(f"content/templates/{t['name']}.json", t)

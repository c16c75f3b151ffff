#!/usr/bin/env python3
"""Writes what the shooter's target levels need besides the play scene itself (make_levels.py
puts target_game.root() into Day_Car): the witch and the skull effects
(content/templates/targets/), the witch's and the showroom stand's animations, and the input
scripts of the levels:

- content/inputs/TargetLevelNN-win.json (NN 01-45): the gun panel's continue with the level's
  gun (target_levels.LEVELS), then every skull shot down; the level's gun must be owned.
- TargetLevel01-02-win.json: a fresh save wins level 1 with gun 0, continues, buys gun 1 and
  wins level 2 with it.
- TargetLevels.json: for each level its "LevelID", the gun of its winning run (index and tag)
  and the script, for the tests that play them.
- TargetLevel-pause-resume.json, TargetLevel-pause-home.json: continue with gun 0, pause, then
  the pause popup's resume or home.
- TargetLevel-idle.json: continue with gun 0 and nothing more (a run long enough lets the
  clock run out).
- TargetLevel-dry.json: continue with gun 0, then fire at the sky until the gun is dry;
  TargetLevel-dry-retry.json then presses the failed panel's retry.

Each run starts from the saved state it needs, in its "prefs": the target levels ("PlayMode" 1),
its level ("LevelID") and, for a winning run, its gun owned ("Car<n>" 3). So
scripts/play --scene Day_Car --input content/inputs/TargetLevel07-win.json plays level 7 as CI does.

Run it from anywhere after changing a level or the panel: python3 tools/shooter/make_target_levels.py
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "course"))
sys.path.insert(0, HERE)
import shooter_weapons  # noqa: E402
import target_game as game  # noqa: E402
import target_levels as levels  # noqa: E402
from gun_table import FIRST_SPECIAL, GUNS  # noqa: E402

FRAME = 0.02
PIXELS_PER_DEGREE = 5  # "Mouse X"/"Mouse Y" read 0.1 a pixel, the look turns 2 degrees a unit
WEAPONS = {w["name"]: w for w in shooter_weapons.WEAPONS}
SETTLE = 40  # frames from continue until the gun is drawn and the player stands


def frames(seconds):
    return math.ceil(seconds / FRAME - 1e-6)


class Run:
    """Input events frame by frame, and where the view points (heading right of +Z, pitch up)."""

    def __init__(self):
        self.frame = 3
        self.events = []
        self.heading = 0.0
        self.pitch = 0.0

    def at(self, **event):
        event["frame"] = self.frame
        self.events.append(event)

    def wait(self, n):
        self.frame += n

    def click(self, where, then=4):
        self.at(type="click", position=list(where), button=0, hold=1)
        self.wait(then)

    def look(self, heading, pitch):
        turn = (heading - self.heading + 180.0) % 360.0 - 180.0
        dx, dy = round(turn * PIXELS_PER_DEGREE), round((pitch - self.pitch) * PIXELS_PER_DEGREE)
        self.heading += dx / PIXELS_PER_DEGREE
        self.pitch += dy / PIXELS_PER_DEGREE
        self.at(type="mouseDelta", delta=[dx, dy])
        self.wait(3)

    def fire(self, shots, interval):
        """`shots` shots held down, then long enough for the next to come on a fresh press."""
        self.at(type="mouseDown", button=0)
        self.wait((shots - 1) * interval + 2)
        self.at(type="mouseUp", button=0)
        self.wait(interval + 1)

    def end(self, after):
        self.wait(after)
        self.at(type="mouseDelta", delta=[0, 0])

    def script(self):
        return {"events": self.events}


def interval(weapon):
    return frames(weapon["delay"]) + 1


def reload_frames(weapon, empty, missing):
    r = weapon["reload"]
    if r["reloadType"] == 1:  # a shell at a time
        return frames(r["startTime"] + r["iterationTime"] * missing) + 10
    return frames(r["emptyReloadTime"] if empty else r["reloadTime"]) + 5


def choose_gun(run, gun):
    """From the panel: the Welcome notice closed (a fresh save shows it), the gun picked, continue."""
    run.wait(20)  # the notice has grown to its place
    run.click(game.WELCOME_CLOSE, then=15)
    if gun >= FIRST_SPECIAL:
        run.click(game.SPECIAL_TAB, then=5)
        for _ in range(gun - FIRST_SPECIAL):
            run.click(game.NEXT)
        run.click(game.SPECIAL_CONTINUE, then=SETTLE)
    else:
        for _ in range(gun):
            run.click(game.NEXT)
        run.click(game.CONTINUE, then=SETTLE)


def muzzle_offset(weapon):
    """Where the shots leave, in the camera's frame (right, up, forward)."""
    hold = weapon["hold"]
    return hold[0], hold[1], hold[2] + weapon["model"][2] / 2 + 0.02


def aim(point, offset):
    """Heading and pitch (degrees) at which the muzzle's ray passes through `point`."""
    heading, pitch = 0.0, 0.0
    for _ in range(8):
        h, p = math.radians(heading), math.radians(pitch)
        fwd = (math.sin(h) * math.cos(p), math.sin(p), math.cos(h) * math.cos(p))
        right = (math.cos(h), 0.0, -math.sin(h))
        up = (-math.sin(h) * math.sin(p), math.cos(p), -math.cos(h) * math.sin(p))
        muzzle = [levels.EYE[i] + right[i] * offset[0] + up[i] * offset[1] + fwd[i] * offset[2] for i in range(3)]
        d = [point[i] - muzzle[i] for i in range(3)]
        heading = math.degrees(math.atan2(d[0], d[2]))
        pitch = math.degrees(math.atan2(d[1], math.hypot(d[0], d[2])))
    return heading, pitch


def shots_for(weapon, health, damage):
    """Shots a skull takes; a shotgun shot's pellets each hit (half of them are counted on)."""
    per_shot = damage * (4 if weapon["ammo"]["numberbullet"] > 1 else 1)
    return max(1, math.ceil(health / per_shot))


def shoot_skulls(run, n):
    """Every skull of level n shot down with its gun, which is in hand and facing +Z."""
    _, _, health, _, _, _, gun = levels.LEVELS[n - 1]
    tag, _, _, weapon_name = GUNS[gun]
    weapon = WEAPONS[weapon_name]
    magazine, reserve = weapon["counts"][0], weapon["counts"][1]
    loaded = magazine - 1  # a click on the panel may fire once as the gun comes in
    run.heading, run.pitch = 0.0, 0.0
    every = interval(weapon)
    offset = muzzle_offset(weapon)
    for placement in levels.placements(n):
        shots = shots_for(weapon, health, levels.TAG_DAMAGE[tag])
        if shots > loaded:
            missing = magazine - loaded
            run.at(type="keyPress", key="R", hold=2)
            run.wait(reload_frames(weapon, loaded == 0, missing))
            take = min(missing, reserve)
            reserve -= take
            loaded += take
        run.look(*aim(levels.world_point(*placement), offset))
        run.fire(shots, every)
        loaded -= shots
    run.wait(frames(1.5) + 25)  # the finished panel comes 1.5 s after the last skull


def winning_run(n):
    run = Run()
    choose_gun(run, levels.LEVELS[n - 1][6])
    shoot_skulls(run, n)
    run.end(0)
    return run.script()


def first_two_levels():
    """A fresh save: level 1 with gun 0, the finished panel's continue, gun 1 bought with the
    winnings, level 2 with it."""
    run = Run()
    choose_gun(run, 0)
    shoot_skulls(run, 1)
    run.click(game.FINISHED_CONTINUE, then=20)  # the panel frees the cursor from the gun's look
    run.click(game.NEXT)
    run.click(game.BUY, then=6)
    run.click(game.CONTINUE, then=SETTLE)
    shoot_skulls(run, 2)
    run.end(0)
    return run.script()


def pause_run(then):
    """Continue with gun 0, then the level's pause (Escape first frees the cursor from the gun's
    look), and the pause popup's `then` button 50 frames later."""
    run = Run()
    choose_gun(run, 0)
    run.at(type="keyPress", key="Escape", hold=2)
    run.wait(6)
    run.click(game.PAUSE, then=50)
    run.click(then, then=60)
    run.end(0)
    return run.script()


def idle_run():
    run = Run()
    choose_gun(run, 0)
    run.end(10)
    return run.script()


DRY_RETRY = (780, 195)  # the gun player's level-failed panel's retry (make_gun_templates.py)


def dry_run(retry=False):
    """Gun 0 fired at the sky, magazine after magazine, until nothing is left; with `retry`,
    then the failed panel's retry."""
    weapon = WEAPONS[GUNS[0][3]]
    magazine, reserve = weapon["counts"][0], weapon["counts"][1]
    run = Run()
    choose_gun(run, 0)
    run.look(0, 60)
    every = interval(weapon)
    loaded = magazine
    while True:
        run.fire(loaded + 1, every)  # one press more than the magazine holds: it ends dry
        if reserve == 0:
            break
        run.at(type="keyPress", key="R", hold=2)
        run.wait(reload_frames(weapon, True, magazine))
        loaded = min(magazine, reserve)
        reserve -= loaded
    run.wait(frames(1.5) + 25)
    if retry:
        run.click(DRY_RETRY, then=30)
    run.end(0)
    return run.script()


# ---------------------------------------------------------------------------------- templates

def effect(name, preset, count, size, gravity=0.5):
    return {"name": f"targets/{name}", "object": {"name": name, "components": [
        {"type": "ParticleEffect", "fields": {"preset": preset, "playOnAwake": True, "duration": 0.1, "rate": 0,
                                              "bursts": [[0, count]], "size": size, "gravity": gravity}},
        {"type": "SpawnedEffect"}]}}


EFFECTS = [effect("SkullBurst", "BarrelBurst", 24, 0.12), effect("SkullSmoke", "Dust", 12, 0.3, 0),
           effect("StormBurst", "ElectricHit", 30, 0.1), effect("InfernoBurst", "Blast", 30, 0.2),
           effect("PhantomBurst", "WindStreaks", 30, 0.15, 0),
           effect("TitanBurst", "Blast", 50, 0.3)]


def witch():
    """The witch: a robed figure with a hat, her shield, her laugh and her three clips."""
    def part(id_, name, pos, mesh, material, size):
        return {"id": id_, "name": name, "position": pos, "components": [
            {"type": "MeshRenderer", "fields": {"mesh": mesh, "material": material, "size": size}}]}
    return {"name": levels.WITCH_TEMPLATE, "object": {"id": "witch", "name": "Witch", "components": [
        {"type": "BoxCollider", "fields": {"size": [1.0, 2.4, 1.0], "center": [0, 1.2, 0]}},
        {"type": "AudioSource", "fields": {"clip": "witch_laugh.wav", "playOnAwake": False}},
        {"type": "ClipPlayer", "fields": {"clips": "Witch", "clip": "idleBreathe"}},
        {"type": "WitchHit", "fields": {"shield": {"ref": "witchShield"}, "witch": {"ref": "witch"},
                                         "witchLaugh": {"ref": "witch"}}}], "children": [
        {"id": "witchBody", "name": "Body", "components": [], "children": [
            part("witchRobe", "Robe", [0, 0.8, 0], "cylinder", "StormCloud", [0.9, 1.6, 0.9]),
            part("witchHead", "Head", [0, 1.85, 0], "sphere", "Scarecrow", [0.5, 0.55, 0.5]),
            part("witchHatBrim", "HatBrim", [0, 2.1, 0], "cylinder", "StormCloud", [0.9, 0.05, 0.9]),
            part("witchHat", "Hat", [0, 2.4, 0], "cylinder", "StormCloud", [0.35, 0.6, 0.35]),
            part("witchEyes", "Eyes", [0, 1.9, 0.22], "cube", "SkullGlow", [0.3, 0.06, 0.05])]},
        {"id": "witchShield", "name": "Shield", "active": False, "position": [0, 1.2, 0], "components": [
            {"type": "MeshRenderer", "fields": {"mesh": "sphere", "material": "Shield", "size": [2.0, 2.8, 2.0]}}]}]}}


WITCH_CLIPS = {"clips": {
    "idleBreathe": {"loop": True, "tracks": [{"path": "Body", "property": "scale", "y": {
        "interpolation": "smooth", "keys": [[0, 1], [1.2, 1.04], [2.4, 1]]}}]},
    "castSpell1": {"tracks": [{"path": "Body", "property": "position", "y": {
        "interpolation": "smooth", "keys": [[0, 0], [0.6, 0.6], [2, 0]]}}]},
    "death": {"tracks": [{"path": "Body", "property": "rotation", "x": {
        "interpolation": "smooth", "keys": [[0, 0], [1.2, -85]]}},
        {"path": "Body", "property": "position", "y": {"keys": [[0, 0], [1.2, -0.3]]}}]}}}

# The showroom stand turns slowly; "DrawTrigger" spins it round once, "IsDraw" says it did.
TURNTABLE = {
    "clips": {"Turn": {"loop": True, "tracks": [{"property": "rotation", "y": [[0, 0], [12, 360]]}]},
              "Draw": {"tracks": [{"property": "rotation", "y": {"interpolation": "smooth", "keys": [[0, 0], [1, 360]]}}]}},
    "parameters": {"IsDraw": "bool", "DrawTrigger": "trigger"},
    "states": [{"name": "Turn", "clip": "Turn"}, {"name": "Draw", "clip": "Draw"}],
    "transitions": [{"from": "Turn", "to": "Draw", "conditions": [{"trigger": "DrawTrigger"}]},
                    {"from": "Draw", "to": "Turn", "exitTime": 1}]}


def write_json(path, data, compact_events=False):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        if compact_events:
            head = f'"prefs": {json.dumps(data["prefs"])},\n ' if "prefs" in data else ""
            f.write('{' + head + '"events": [\n' + ",\n".join(" " + json.dumps(e) for e in data["events"]) + "\n]}\n")
        else:
            json.dump(data, f, indent=1)
            f.write("\n")


def main():
    content = os.path.join(ROOT, "content")
    for t in EFFECTS + [witch()]:
        write_json(os.path.join(content, "templates", t["name"] + ".json"), t)
    write_json(os.path.join(content, "animations", "Witch.json"), WITCH_CLIPS)
    write_json(os.path.join(content, "animations", "Turntable.json"), TURNTABLE)
    inputs = os.path.join(content, "inputs")

    def on_level(script, level_id=0, gun=None):
        prefs = {"PlayMode": 1, "LevelID": level_id}
        if gun:
            prefs[f"Car{gun}"] = 3
        return {"prefs": prefs, **script}

    for n in range(1, levels.COUNT + 1):
        write_json(os.path.join(inputs, f"TargetLevel{n:02d}-win.json"),
                   on_level(winning_run(n), n - 1, levels.LEVELS[n - 1][6]), compact_events=True)
    write_json(os.path.join(inputs, "TargetLevels.json"), {"levels": [
        {"level_id": n - 1, "gun": levels.LEVELS[n - 1][6], "tag": GUNS[levels.LEVELS[n - 1][6]][0],
         "script": f"TargetLevel{n:02d}-win.json"} for n in range(1, levels.COUNT + 1)]})
    write_json(os.path.join(inputs, "TargetLevel01-02-win.json"), on_level(first_two_levels()), compact_events=True)
    write_json(os.path.join(inputs, "TargetLevel-pause-resume.json"), on_level(pause_run(game.PAUSE_RESUME)), compact_events=True)
    write_json(os.path.join(inputs, "TargetLevel-pause-home.json"), on_level(pause_run(game.PAUSE_HOME)), compact_events=True)
    write_json(os.path.join(inputs, "TargetLevel-idle.json"), on_level(idle_run()), compact_events=True)
    write_json(os.path.join(inputs, "TargetLevel-dry.json"), on_level(dry_run()), compact_events=True)
    write_json(os.path.join(inputs, "TargetLevel-dry-retry.json"), on_level(dry_run(retry=True)), compact_events=True)
    longest = max(winning_run(n)["events"][-1]["frame"] for n in range(1, levels.COUNT + 1))
    print(f"wrote {levels.COUNT} target levels' runs (longest {longest} frames), the witch and the effects")


if __name__ == "__main__":
    main()

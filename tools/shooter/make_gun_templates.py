#!/usr/bin/env python3
"""Writes the eighteen gun players (content/templates/guns/Gun<n>.json) from the gun table
(gun_table.py). Each is the range's whole player (tools/course/shooter_player.py: controller,
health, inventory, HUD with its level-failed panel) tagged with its gun's tag and holding one ray
weapon: the target levels' skulls take only ray hits.

Run it from anywhere after changing the table: python3 tools/shooter/make_gun_templates.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(HERE, "..", "course"))
sys.path.insert(0, HERE)
import shooter_health  # noqa: E402
import shooter_inventory  # noqa: E402
import shooter_player  # noqa: E402
import shooter_weapons  # noqa: E402
from gun_table import GUNS, template_name  # noqa: E402

RAY_WEAPONS = {w["name"]: w for w in shooter_weapons.WEAPONS if w.get("attackType") == 0}


def gun_player(index):
    tag, _, _, weapon = GUNS[index]
    held = shooter_weapons.held_weapon(RAY_WEAPONS[weapon], shooter_inventory.LEVEL_FAILED_PANEL)
    player = shooter_player.player(template_name(index), tag, [held])
    shooter_health.add_to_player(player)
    shooter_inventory.add_to_player(player)
    paint_torso(player["object"])
    return player


def paint_torso(o):
    """The gun panel's paint (ColorPicker) colours the body's torso."""
    if o.get("id") == "bodySpine":
        o["components"].append({"type": "ColorLoader", "fields": {"target": {"ref": "bodySpine"}}})
        return True
    return any(paint_torso(c) for c in o.get("children", []))


def main():
    folder = os.path.join(ROOT, "content", "templates", "guns")
    os.makedirs(folder, exist_ok=True)
    for index in range(len(GUNS)):
        path = os.path.join(folder, f"Gun{index}.json")
        with open(path, "w") as f:
            json.dump(gun_player(index), f, indent=1)
            f.write("\n")
    print("wrote", len(GUNS), "gun templates")


if __name__ == "__main__":
    main()

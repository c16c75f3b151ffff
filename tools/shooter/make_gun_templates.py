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
from course_kit import find  # noqa: E402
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
    add_failed_buttons(find(player["object"], shooter_inventory.LEVEL_FAILED_PANEL))
    return player




def add_failed_buttons(panel):
    """A level lost to an empty gun offers retry and home, through the level's Success (the
    template cannot name the scene's objects: PopupCall finds it by type); the cursor is free
    for them as the panel comes up."""
    def button(id_, name, x, words, operation):
        rect = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                    "anchoredPosition": [x, 150], "sizeDelta": [240, 90]}}
        return {"id": id_, "name": name, "components": [
            rect, {"type": "Image", "fields": {"color": [1, 1, 1, 1], "sprite": "button_green"}},
            {"type": "PopupCall", "fields": {"component": "Success", "operation": operation}},
            {"type": "Button", "fields": {"onClick": [{"target": id_, "component": "PopupCall", "operation": "Invoke"}]}}],
            "children": [{"id": id_ + "Label", "name": "Label", "components": [
                dict(rect, fields=dict(rect["fields"], anchoredPosition=[0, 0])),
                {"type": "Text", "fields": {"text": words, "fontSize": 34, "color": [1, 1, 1, 1], "alignment": 4}}]}]}
    panel["components"].append({"type": "ReleaseCursor"})
    panel["children"] += [button("levelFailedRetry", "RetryButton", 660, "Retry", "Retry"),
                          button("levelFailedHome", "HomeButton", 380, "Home", "Exit")]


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

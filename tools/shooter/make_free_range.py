#!/usr/bin/env python3
"""Writes the free range (content/scenes/Day_Scene.json), the gun shop screen
(content/scenes/Shop.json) and the short scripts that play them and the Garage's gun range
(content/inputs/).

Day_Scene, opened by the showroom's Free range: the special gun saved under "CarHD" (guns 14-17)
is brought in at the start by SpecialVehicleLoader, which also gives the fog a random colour.
Ahead, along +z: loose crates at 8 m, five training dummies from 14 to 22 m and a backstop of
concrete, wood and metal at 30 m. The Home button (top left) and Escape go back to the Garage;
a gun fired dry offers retry (the range again) and home on its out-of-ammunition panel.

Shop, opened by Shop on a gun panel (the showroom, or the gun selection before a level): the
coins held, how to earn more, and Back to the scene it was opened from.

Run it from anywhere: python3 tools/shooter/make_free_range.py
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "course"))
sys.path.insert(0, HERE)
import shooter_weapons  # noqa: E402
from course_kit import comp, inst, obj, ref, slab  # noqa: E402
from gun_table import FIRST_SPECIAL, GUNS, template_name  # noqa: E402
from menu_kit import GOLD, LEFT, SOFT, WHITE, button, call, image, label, press, rect, screen, text, write_scene  # noqa: E402
from shooter_controls import input_objects, touch_controls  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")
COIN = (1, 0.78, 0.2, 1)

# ---------------------------------------------------------------------------------- Day_Scene


def under_the_gun(controls):
    """The on-screen controls' canvas under the gun's HUD, so the out-of-ammunition panel's
    buttons take their taps before the look pad does."""
    controls["components"][0]["fields"]["sortOrder"] = -1
    return controls


def free_range():
    ground = [
        slab("rangeFloor", "RangeFloor", "Concrete", -6, 6, -0.5, 0, -4, 32),
        slab("rangeGrassLeft", "GrassLeft", "Grass", -20, -6, -0.5, 0, -4, 32),
        slab("rangeGrassRight", "GrassRight", "Grass", 6, 20, -0.5, 0, -4, 32),
        slab("backstopConcrete", "BackstopConcrete", "Concrete", -12, -4, 0, 4, 30, 31),
        slab("backstopWood", "BackstopWood", "Wood", -4, 4, 0, 4, 30, 31),
        slab("backstopMetal", "BackstopMetal", "Metal", 4, 12, 0, 4, 30, 31),
    ]
    crates = [inst("Crate", f"rangeCrate{i + 1}", f"Crate {i + 1}", [x, 0.25, 8]) for i, x in enumerate([-3, -1, 1.5, 3.5])]
    dummies = [shooter_weapons.dummy(f"rangeDummy{i + 1}", f"Dummy {i + 1}", [x, 0.9, z], rot=[0, 180, 0])
               for i, (x, z) in enumerate([(-5, 14), (-2.5, 18), (0, 22), (2.5, 18), (5, 14)])]
    specials = [template_name(i) for i in range(FIRST_SPECIAL, len(GUNS))]
    home = [call("rangeMenu", "MainMenu", "LoadLevel", "Garage")]
    # Over the gun's HUD, whose out-of-ammunition panel would cover the way home.
    hud = obj("rangeCanvas", "RangeCanvas", comps=[comp("Canvas", scaleMode=1, referenceResolution=[1280, 720], sortOrder=20)],
              children=[
                  button("rangeHome", "RangeHomeButton", 20, 520, 160, 64, "Home", home, sprite="button_grey", size=28),
                  text("rangeTitle", 440, 650, 400, 50, "Free range", 40, GOLD),
                  text("rangeHint", 390, 612, 500, 36, "Try the special gun. Esc: back to the garage", 22, SOFT)])
    return [
        obj("range", "Range", [0, 0, 0], children=ground + crates + dummies),
        obj("sun", "Sun", [0, 20, 0], rot=[45, 20, 0], comps=[comp("Light", type=0, intensity=1.1)]),
        obj("gunLoader", "GunLoader", [0, 1.0, 0], comps=[comp("SpecialVehicleLoader", vehicles=specials)]),
        obj("fog", "Fog", comps=[comp("SceneFog", density=0.025)]),
        input_objects(),
        under_the_gun(touch_controls()),
        hud,
        # The gun's out-of-ammunition panel reaches a Success by type: retry reloads the range
        # (with a full gun), home opens the Garage.
        obj("rangeMenu", "RangeMenu", comps=[comp("MainMenu"), comp("escapeToLoadScene", levelToLoad="Garage"),
                                             comp("Success", garageName="Garage")]),
    ]


# ---------------------------------------------------------------------------------- Shop

EARN = [("Win target levels", "Every skull you destroy pays 100 coins and a cleared level 300 more."),
        ("Beat the clock", "Finish with more than a minute left for a bonus."),
        ("Spend them", "Buy guns in the garage's showroom or before a level.")]


def shop():
    rows = []
    for i, (head, words) in enumerate(EARN):
        y = 380 - i * 105
        rows += [text(f"earnHead{i}", 240, y + 44, 800, 44, head, 32, GOLD, LEFT),
                 text(f"earnText{i}", 240, y, 800, 44, words, 26, SOFT, LEFT)]
    return screen([
        text("shopTitle", 140, 600, 1000, 90, "Gun shop", 68, GOLD),
        obj("shopCoinIcon", "CoinIcon", comps=[rect(520, 542, 44, 44), image(COIN, "circle")]),
        obj("shopCoins", "CoinsLabel", comps=[rect(574, 535, 300, 58), label("0 $", 44, WHITE, LEFT),
                                              comp("T_Money", totalMoneyKey="Coins", totalMoneyText=ref("shopCoins"))]),
        text("shopHeld", 140, 490, 1000, 40, "coins held", 24, SOFT),
    ] + rows + [
        button("shopBack", "ShopBackButton", 490, 50, 300, 90, "Back", [call("shopScreen", "ReturnScene", "GoBack")],
               sprite="button_grey", size=38),
    ], extra=[obj("shopScreen", "ShopScreen", comps=[comp("ReturnScene", fallback="Garage")])])


# ---------------------------------------------------------------------------------- scripts


HUB = [press(5, "AlertButton1"), press(20, "GunsButton")]  # the terms answered, the gun range opened


def dry_and_retry():
    """The special gun (a rifle) fired dry, magazine after magazine, then the out-of-ammunition
    panel's Retry 1.5 s later."""
    rifle = next(w for w in shooter_weapons.WEAPONS if w["name"] == GUNS[FIRST_SPECIAL][3])
    magazine, reserve = rifle["counts"][0], rifle["counts"][1]
    burst = magazine * (round(rifle["delay"] / 0.02) + 1) + 20
    reload = round(rifle["reload"]["emptyReloadTime"] / 0.02) + 10
    events, frame = [], 5
    for _ in range(1 + -(-reserve // magazine)):
        events += [{"frame": frame, "type": "mouseDown", "button": 0}, {"frame": frame + burst, "type": "mouseUp", "button": 0},
                   {"frame": frame + burst + 5, "type": "keyPress", "key": "R", "hold": 2}]
        frame += burst + 5 + reload
    return events + [press(frame + 100, "RetryButton")]



SCRIPTS = {
    # The gun range closed and opened again, a locked level tapped (nothing), then level 2.
    "Garage-target-level": HUB + [press(30, "CloseGunsButton"), press(40, "GunsButton"), press(50, "TargetLevel4Button"),
                                  press(60, "TargetLevel2Button")],
    # The ball list's Play, after the target levels were played.
    "Garage-ball-level": [press(5, "AlertButton1"), press(20, "PlayLevelButton")],
    # With the gun range looked at, the ball list's level-unlock advert still opens the ball
    # list's next level, which Play then plays (a video pays after 5 s; the first is ready by 4 s).
    "Garage-ball-unlock": HUB + [press(30, "CloseGunsButton"), press(220, "ListUnlock2Button"), press(490, "AdClose"),
                                 press(510, "PlayLevelButton")],
    # Gun 1 bought in the showroom and taken to the free range.
    "Garage-showroom": HUB + [press(30, "ShowroomButton"), press(40, "ShowroomNext"), press(50, "ShowroomBuy"),
                              press(60, "ShowroomSelect")],
    # Walk up to the crates, fire a burst downrange, then Home.
    "Day_Scene-range": [{"frame": 5, "type": "keyDown", "key": "W"}, {"frame": 60, "type": "keyUp", "key": "W"},
                        {"frame": 70, "type": "mouseDown", "button": 0}, {"frame": 110, "type": "mouseUp", "button": 0},
                        press(140, "RangeHomeButton")],
    "Day_Scene-dry-retry": dry_and_retry(),
    # From the showroom with too few coins: the shop offer, the shop, and back to the garage.
    "Shop-back": HUB + [press(30, "ShowroomButton"), press(40, "ShowroomNext"), press(50, "ShowroomBuy"),
                        press(60, "ShowroomShopButton"), press(90, "ShopBackButton")],
}


def main():
    write_scene("Day_Scene", free_range())
    write_scene("Shop", shop())
    for name, events in SCRIPTS.items():
        with open(os.path.join(ROOT, "content", "inputs", name + ".json"), "w") as f:
            json.dump({"events": events}, f, indent=1)
            f.write("\n")
    print("wrote Day_Scene, Shop,", ", ".join(SCRIPTS))


if __name__ == "__main__":
    main()

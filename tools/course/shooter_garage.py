"""The home menu's shooter section (the Garage's "Guns" button): the 45 target levels, the coin
wallet, and the showroom where the guns are browsed and bought.

  section:  9 x 5 level buttons (shown 1-45, "LevelID" 0-44, open below "LevelNum" as the ball
            list is); a tap on an open level plays it: PlayMode 1, then Day_Car. The wallet
            ("Coins") sits top right, the showroom button and the way to earn coins on the right.
  showroom: the gun on show turns on a stand behind the menu's camera, seen by the showroom's own
            camera; arrows step through the 18 guns, Buy pays from the wallet (too few coins: the
            shop offer), Free range opens Day_Scene for an owned gun.

The previews are display models of the guns (one scene template each, tagged with the gun's
tag, so a step takes the last one out of play as it would a gun player): the stand shows the
gun itself, large and turning, where a gun player would show it small in a hand at the eye.

make_flow_scenes.py puts canvas(), objects() and templates() in the Garage.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shooter"))
from course_kit import call, comp, obj, ref  # noqa: E402
from gun_table import GUNS, names, prices  # noqa: E402
from menu_kit import GOLD, LEFT, SOFT, WHITE, box, button, image, label, rect, set_active, text  # noqa: E402

TARGET_LEVELS = 45
COLUMNS = 9
COIN = (1, 0.78, 0.2, 1)

# ---------------------------------------------------------------------------------- the levels

CELL_W, CELL_H, GAP = 92, 76, 12
GRID_X, GRID_TOP = 40, 490


def level_cell(i):
    """Level i (shown i + 1): its button, with the open look and number inside, and the lock
    over it, which takes the taps until the level opens."""
    x = GRID_X + (i % COLUMNS) * (CELL_W + GAP)
    y = GRID_TOP - (i // COLUMNS) * (CELL_H + GAP)
    plays = [call("targetList", "LevelSelect", "SelectLevel", i), call("playMode", "PlayMode", "Choose", 1),
             call("hubEconomy", "AdReference", "ShowAdAfterLevelSelection"),
             call("targetList", "LevelSelect", "SelectLevelNow")]
    cell = button(f"tgtLevel{i}", f"TargetLevel{i + 1}Button", x, y, CELL_W, CELL_H, "", plays, sprite="button_grey",
                  interactable=False, children=[
                      obj(f"tgtOpen{i}", "Open", active=False, comps=[rect(0, 0, CELL_W, CELL_H), image(WHITE, "button_green")]),
                      obj(f"tgtNumber{i}", "Number", active=False, comps=[rect(0, 0, CELL_W, CELL_H), label(str(i + 1), 36)])])
    lock = obj(f"tgtLock{i}", f"TargetLock{i + 1}", comps=[rect(x, y, CELL_W, CELL_H), image((0.1, 0.1, 0.14, 0.92), "panel")],
               children=[obj(f"tgtLock{i}Number", "Number", comps=[rect(0, 22, CELL_W, 50), label(str(i + 1), 28, (0.5, 0.54, 0.62, 1))]),
                         obj(f"tgtLock{i}Text", "Text", comps=[rect(0, 4, CELL_W, 24), label("locked", 16, (0.5, 0.54, 0.62, 1))])])
    return cell, lock


def level_grid():
    widgets, lists = [], {"Locks": [], "Numbers": [], "Selected": [], "levelButton": []}
    for i in range(TARGET_LEVELS):
        widgets += level_cell(i)
        for key, id_ in (("Locks", f"tgtLock{i}"), ("Numbers", f"tgtNumber{i}"), ("Selected", f"tgtOpen{i}"),
                         ("levelButton", f"tgtLevel{i}")):
            lists[key].append(ref(id_))
    return widgets, lists


# ---------------------------------------------------------------------------------- the showroom

# Behind the menu's camera, which looks along +z; the showroom's camera looks along +z too, at the
# stand's sunlit side, with a wall between it and the menu's floor.
SHOWROOM = [0, 0, -40]
POINT = [0, 1.15, -40]


def part(name, size, at, material="Blade", color=None, rot=None, mesh="cube"):
    fields = {"mesh": mesh, "material": material, "size": size}
    if color:
        fields["color"] = list(color)
    o = {"name": name, "position": at, "components": [comp("MeshRenderer", **fields)]}
    if rot:
        o["rotation"] = rot
    return o


def pistol(body):
    return [part("Slide", [0.09, 0.1, 0.42], [0, 0.08, 0], color=body),
            part("Muzzle", [0.05, 0.05, 0.04], [0, 0.08, 0.23], "SwitchBase"),
            part("Grip", [0.08, 0.26, 0.12], [0, -0.1, -0.13], "SwitchBase", rot=[-12, 0, 0]),
            part("Guard", [0.03, 0.06, 0.1], [0, -0.02, 0.0], "SwitchBase")]


def long_gun(body, accent, barrel=0.4, scope=False, pump=False):
    parts = [part("Receiver", [0.09, 0.14, 0.4], [0, 0, 0], color=body),
             part("Barrel", [0.04, 0.04, barrel], [0, 0.02, 0.2 + barrel / 2], "SwitchBase"),
             part("Stock", [0.08, 0.15, 0.3], [0, -0.03, -0.35], color=accent),
             part("Grip", [0.07, 0.16, 0.08], [0, -0.13, -0.1], "SwitchBase", rot=[-15, 0, 0])]
    if pump:
        parts.append(part("Pump", [0.08, 0.07, 0.2], [0, -0.04, 0.35], color=accent))
    else:
        parts.append(part("Magazine", [0.07, 0.2, 0.09], [0, -0.15, 0.08], "SwitchBase", rot=[10, 0, 0]))
    if scope:
        parts.append(part("Scope", [0.07, 0.32, 0.07], [0, 0.13, 0.02], color=accent, rot=[90, 0, 0], mesh="cylinder"))
    else:
        parts.append(part("Sight", [0.03, 0.05, 0.1], [0, 0.1, 0.05], "SwitchBase"))
    return parts


# The body colour of each gun along the list: steel greys warming to bronze, dark sniper green,
# and the special guns in their own bright colours on a gold stock.
BODIES = [(0.75, 0.78, 0.82, 1), (0.55, 0.6, 0.68, 1), (0.4, 0.45, 0.55, 1), (0.65, 0.5, 0.35, 1),
          (0.5, 0.35, 0.25, 1), (0.35, 0.4, 0.3, 1), (0.3, 0.3, 0.36, 1), (0.55, 0.25, 0.22, 1),
          (0.22, 0.3, 0.45, 1), (0.15, 0.15, 0.18, 1), (0.3, 0.38, 0.28, 1), (0.25, 0.32, 0.24, 1),
          (0.2, 0.26, 0.2, 1), (0.14, 0.18, 0.14, 1), (0.3, 0.6, 1.0, 1), (1.0, 0.35, 0.15, 1),
          (0.6, 0.3, 0.95, 1), (0.95, 0.2, 0.35, 1)]


def preview_model(index):
    tag, _, _, weapon = GUNS[index]
    body = BODIES[index]
    accent = (1.0, 0.8, 0.25, 1) if tag.startswith("SpecialPlayer") else (0.55, 0.38, 0.22, 1)
    if tag == "Snipers":
        return long_gun(body, accent, barrel=0.6, scope=True)
    if weapon == "Pistol":
        return pistol(body)
    if weapon == "Shotgun":
        return long_gun(body, accent, barrel=0.5, pump=True)
    return long_gun(body, accent)


def preview_name(index):
    return f"ShowroomGun{index}"


def templates():
    """Gun n's display model, tagged as its player is, turning slowly on the stand."""
    out = []
    for i in range(len(GUNS)):
        model = {"name": "Model", "rotation": [0, 90, 0], "children": preview_model(i), "components": []}
        out.append({"name": preview_name(i), "object": {
            "name": f"Gun{i}Preview", "tag": GUNS[i][0], "scale": [1.25, 1.25, 1.25], "components": [comp("RotationSpin", speed=35, ForwardY=True)],
            "children": [model]}})
    return out


def showroom_world():
    x, y, z = SHOWROOM
    return obj("showroom", "Showroom", SHOWROOM, active=False, children=[
        obj("showroomCamera", "ShowroomCamera", [0, 1.25, -2.2], rot=[5, 0, 0],
            comps=[comp("Camera", fieldOfView=40, depth=5)]),
        obj("showroomFloor", "ShowroomFloor", [0, -0.05, 0], scale=[8, 0.1, 8],
            comps=[comp("MeshRenderer", mesh="cube", material="Hub")]),
        obj("showroomStand", "ShowroomStand", [0, 0.3, 0],
            comps=[comp("MeshRenderer", mesh="cylinder", material="SwitchBase", size=[0.8, 0.6, 0.8])]),
        obj("showroomStandBase", "ShowroomStandBase", [0, 0.03, 0],
            comps=[comp("MeshRenderer", mesh="cylinder", material="Goal", size=[0.95, 0.06, 0.95])]),
        obj("showroomWall", "ShowroomWall", [0, 2.5, 2.5], scale=[12, 5, 0.2],
            comps=[comp("MeshRenderer", mesh="cube", material="Gate")]),
        obj("showroomPoint", "ShowroomPoint", [POINT[0] - x, POINT[1] - y, POINT[2] - z]),
        obj("showroomPanel", "ShowroomGuns", comps=[comp("VehicleSpawn", **{
            "vehicles": [preview_name(i) for i in range(len(GUNS))], "Values": prices(), "gunNames": names(),
            "point": ref("showroomPoint"), "Lock": ref("showLock"), "Unlock": ref("showOwned"), "Buy": ref("showBuy"),
            "NextButton": ref("showSelect"), "Shop": ref("showNoCoins"), "Loading": ref("gunsLoading"),
            "vehiclePriceText": ref("showPrice"), "gunPriceText": ref("showName"), "levelName": "Day_Scene"})]),
    ])


def showroom_view():
    """The showroom's widgets in a band along the top (over the hub's economy strip) and one
    along the bottom; between them the stand shows, with the menu's own canvas put away."""
    no_coins = box("showNoCoins", 390, 200, 500, 260, (0.1, 0.13, 0.25, 0.97), active=False, children=[
        obj("showNoCoinsText", "Text", comps=[rect(20, 130, 460, 110),
                                              label("Not enough coins. Win target levels to earn more.", 28)]),
        button("showShop", "ShowroomShopButton", 30, 30, 210, 80, "Shop", [call("showroomPanel", "VehicleSpawn", "buyFromShop")],
               sprite="button_orange", size=30),
        button("showNoCoinsOk", "ShowroomNoCoinsOk", 260, 30, 210, 80, "OK", [set_active("showNoCoins", False)],
               sprite="button_grey", size=30)])
    back = [set_active("showroomView", False), set_active("showroom", False), set_active("canvas", True),
            set_active("sectionView", True)]
    badge = dict(x=540, y=560, w=200, h=40)

    def state_badge(id_, name, words, colour):
        return obj(id_, name, active=False, comps=[rect(badge["x"], badge["y"], badge["w"], badge["h"]), image(colour, "panel")],
                   children=[obj(id_ + "Text", "Text", comps=[rect(0, 0, badge["w"], badge["h"]), label(words, 26)])])

    band = (0.04, 0.06, 0.12, 1)
    return obj("showroomView", "ShowroomView", active=False, comps=[rect(0, 0, 1280, 720)], children=[
        box("showTop", 0, 550, 1280, 170, band),
        text("showTitle", 40, 640, 300, 64, "Showroom", 48, GOLD, LEFT),
        text("showName", 340, 644, 600, 60, "", 48, WHITE),
        text("showPrice", 440, 604, 400, 38, "", 30, COIN),
        state_badge("showLock", "ShowroomLocked", "Locked", (0.55, 0.12, 0.12, 0.95)),
        state_badge("showOwned", "ShowroomOwned", "Owned", (0.15, 0.5, 0.25, 0.95)),
        # A step puts the shop offer of the last gun away.
        button("showPrev", "ShowroomPrev", 40, 280, 110, 110, "",
               [set_active("showNoCoins", False), call("showroomPanel", "VehicleSpawn", "PrevCar")], sprite="arrow_left"),
        button("showNext", "ShowroomNext", 1130, 280, 110, 110, "",
               [set_active("showNoCoins", False), call("showroomPanel", "VehicleSpawn", "NextCar")], sprite="arrow_right"),
        box("showBottom", 0, 0, 1280, 130, band),
        button("showBuy", "ShowroomBuy", 490, 23, 300, 84, "Buy", [call("showroomPanel", "VehicleSpawn", "BuyCar")],
               sprite="button_orange", size=36, active=False),
        button("showSelect", "ShowroomSelect", 490, 23, 300, 84, "Free range",
               [call("showroomPanel", "VehicleSpawn", "SelectCar")], sprite="button_green", size=34, active=False),
        button("showBack", "ShowroomBack", 40, 23, 220, 84, "Back", back, sprite="button_grey", size=32),
        no_coins])


# ---------------------------------------------------------------------------------- the section

EARN = ("Destroy every skull before the clock runs out. Each skull pays 100 coins, a cleared "
        "level 300 more. Spend them in the showroom.")


def section_view(grid):
    opens_showroom = [set_active("sectionView", False), set_active("canvas", False), set_active("showroom", True),
                      set_active("showroomView", True)]
    return obj("sectionView", "SectionView", comps=[rect(0, 0, 1280, 720), image((0.04, 0.06, 0.12, 0.97))], children=[
        text("gunsTitle", 40, 630, 500, 70, "Gun range", 56, GOLD, LEFT),
        text("gunsLevelsHeader", 40, 574, 600, 44, "Target levels: tap an open one to play", 28, SOFT, LEFT),
    ] + grid + [
        text("gunsHint", 40, 84, 924, 40, "Win a level to open the next.", 24, SOFT, LEFT),
        button("gunsShowroom", "ShowroomButton", 990, 470, 250, 96, "Showroom", opens_showroom, sprite="button_orange", size=36),
        box("gunsEarn", 990, 190, 250, 260, (0.1, 0.14, 0.28, 0.9), children=[
            obj("gunsEarnHeader", "Header", comps=[rect(12, 204, 226, 44), label("Coins", 30, GOLD)]),
            obj("gunsEarnText", "Text", comps=[rect(12, 12, 226, 190), label(EARN, 21, SOFT)])]),
        button("gunsClose", "CloseGunsButton", 990, 40, 250, 80, "Close", [set_active("gunsPanel", False)],
               sprite="button_grey")])


def wallet():
    """The coin total, over both views; T_Money reads "Coins" when the section first opens."""
    return obj("gunsWallet", "GunsWallet", comps=[rect(1030, 645, 230, 54)], children=[
        obj("gunsCoinIcon", "CoinIcon", comps=[rect(0, 7, 40, 40), image(COIN, "circle")]),
        obj("gunsCoins", "CoinsLabel", comps=[rect(50, 0, 180, 54), label("0 $", 34, WHITE, LEFT),
                                              comp("T_Money", totalMoney=0, totalMoneyKey="Coins",
                                                   totalMoneyText=ref("gunsCoins"))])])


_grid, _lists = level_grid()


def canvas():
    """The section's canvas, drawn over the hub's economy strip and under the popups; the relay
    opens its panel."""
    loading = obj("gunsLoading", "GunsLoading", active=False, comps=[rect(0, 0, 1280, 720), image((0, 0, 0, 0.85))],
                  children=[text("gunsLoadingText", 440, 320, 400, 80, "Loading...", 40, SOFT)])
    panel = obj("gunsPanel", "GunsPanel", active=False, comps=[rect(0, 0, 1280, 720)],
                children=[section_view(_grid), showroom_view(), wallet()])
    return obj("gunsCanvas", "GunsCanvas", comps=[comp("Canvas", scaleMode=1, referenceResolution=[1280, 720], sortOrder=10)],
               children=[panel, loading])


def objects():
    """The target level list (awake from the start, before the ball list, which stays the list
    the level-unlock advert reaches), the play-mode switch and the showroom's stand."""
    return [obj("targetList", "TargetLevelList", comps=[comp("LevelSelect", inGarage=True, levelName="Day_Car", count=0,
                                                             loading=ref("gunsLoading"), **_lists)]),
            obj("playMode", "PlayMode", comps=[comp("PlayMode")]),
            showroom_world()]

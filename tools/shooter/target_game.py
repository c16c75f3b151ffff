"""The shooter's game in the level-list play scene (Day_Car): the root "targetGame", saved asleep,
which the scene's PlayMode wakes when the home menu chose the target levels.

It opens on the gun selection: the showroom (a point the previews stand on, a turntable, a
camera the on-screen pad turns), the panel (previous and next through the eighteen guns, buy,
continue, the special-gun tab, the customize menu, the coin wallet and a link to the shop). The
panel's continue puts the chosen gun's player at the level's start; its arrival puts the panel
and its camera away and wakes the level's play objects and the level's screen (the target and
coin labels, the clock, pause, the finished and failed panels). The 45 levels hang under the
game's LevelLoader (target_levels.py), which shows the one "LevelID" names.

make_levels.py adds root() to Day_Car; make_target_levels.py writes the levels' winning runs,
which press the widgets at the places given here.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "course"))
sys.path.insert(0, HERE)
from gun_table import FIRST_SPECIAL, GUNS, names, prices, template_name  # noqa: E402
from menu_kit import (GOLD, SOFT, WHITE, button, call, comp, full_screen, image, label, obj, rect, ref,  # noqa: E402
                      set_active, text)
import target_levels as levels  # noqa: E402

START = levels.START
# The showroom stands apart from the arena, on its own floor.
SHOWROOM = (START[0] + 60.0, levels.GROUND_Y, START[2])
POINT = [SHOWROOM[0], START[1], SHOWROOM[2]]

# Screen places (1280 x 720, origin bottom left) the winning runs press: the centres of the
# widgets below. The row of buttons stays above the preview camera's look pad, which takes the
# lower right of the screen (SimpleSmoothMouseLook).
WELCOME_CLOSE = (980, 540)  # the popup kit's close button of a notice (popups/*.json)
PREVIOUS = (130, 400)
NEXT = (1150, 400)
CONTINUE = (640, 200)
BUY = (640, 200)
SPECIAL_TAB = (1150, 200)
SPECIAL_CONTINUE = (640, 200)
FINISHED_CONTINUE, FINISHED_HOME = (780, 235), (500, 235)  # the level's finished panel
PAUSE = (1220, 515)
PAUSE_RESUME, PAUSE_HOME = (470, 230), (810, 230)  # the buttons of the popup "Pause"

DARK = (0.08, 0.1, 0.16, 0.85)


def centred(id_, name, centre, w, h, words, calls, sprite="button_green", size=34, active=None):
    return button(id_, name, centre[0] - w // 2, centre[1] - h // 2, w, h, words, calls, sprite=sprite, size=size,
                  active=active)


def panel_call(operation, argument=None):
    return call("tgGunPanel", "VehicleSelect", operation, argument)


def special_call(operation):
    return call("tgSpecialPanel", "SpecialVehicleSelect", operation)


# ---------------------------------------------------------------------------------- showroom

def showroom():
    """The floor the previews stand on, a turntable under them with its stand animation, the
    roof variants and the selection's camera."""
    floor_y = SHOWROOM[1]
    roofs = [obj(f"tgRoof{i}", f"Roof{i}", [POINT[0], floor_y + 3.6, POINT[2]], active=i == 0,
                 comps=[comp("MeshRenderer", mesh="cylinder" if i else "cube", material=m, size=[3.2, 0.2, 3.2])])
             for i, m in enumerate(["Metal", "Wood", "Brick"])]
    return obj("tgShowroom", "Showroom", children=[
        obj("tgShowFloor", "ShowroomFloor", [SHOWROOM[0], floor_y - 0.25, SHOWROOM[2]],
            comps=[comp("BoxCollider", size=[14, 0.5, 14]), comp("MeshRenderer", mesh="cube", material="Concrete",
                                                                   size=[14, 0.5, 14])]),
        obj("tgShowWall", "ShowroomWall", [SHOWROOM[0], floor_y + 3, SHOWROOM[2] - 5],
            comps=[comp("MeshRenderer", mesh="cube", material="Hub", size=[14, 6, 0.3])]),
        obj("tgPoint", "ShowroomPoint", POINT, rot=[0, 0, 0]),
        # The stand turns the preview's pedestal; right Control draws it (CharacterAnimations).
        obj("tgStand", "Turntable", [POINT[0], floor_y + 0.05, POINT[2]], comps=[comp("CharacterAnimations")], children=[
            obj("tgStandDisc", "Disc", comps=[comp("Animator", controller="Turntable"),
                                               comp("MeshRenderer", mesh="cylinder", material="Trophy",
                                                    size=[2.2, 0.1, 2.2])])]),
        obj("tgRoofs", "Roofs", comps=[comp("T_Roof1", carHD=0, roofs=[ref(r["id"]) for r in roofs])], children=roofs),
        obj("tgShowLight", "ShowroomLight", [POINT[0], floor_y + 6, POINT[2] - 4], rot=[50, 0, 0],
            comps=[comp("Light", type=0, intensity=0.6)]),
        # Looking at the preview's side, from ahead and a little above; the pad turns it.
        obj("tgSelectCamera", "SelectionCamera", [POINT[0] - 1.0, floor_y + 1.6, POINT[2] + 3.2], rot=[8, 162, 0],
            comps=[comp("Camera", fieldOfView=55, depth=10), comp("SimpleSmoothMouseLook")]),
    ])


# ---------------------------------------------------------------------------------- gun panel

def gun_panel():
    """The selection screen: the gun list's panel, the special tab, the customize menu."""
    plain_prev = centred("tgPrev", "PreviousButton", PREVIOUS, 140, 120, "<", [panel_call("PrevCar")], "button_grey", 56)
    plain_next = centred("tgNext", "NextButton", NEXT, 140, 120, ">", [panel_call("NextCar")], "button_grey", 56)
    # The special guns' steps, one row lower; the panel shows them past gun 13.
    spl_prev = centred("tgSplPrev", "SpecialPreviousButton", (130, 290), 140, 90, "<<", [panel_call("PrevCar")],
                       "button_orange", 40, active=False)
    spl_next = centred("tgSplNext", "SpecialNextButton", (1150, 290), 140, 90, ">>", [panel_call("NextCar")],
                       "button_orange", 40, active=False)
    main_menu = obj("tgMainMenu", "MainMenu", comps=[rect(0, 0, 1280, 720)], children=[
        obj("tgPanelTitle", "Title", comps=[rect(340, 630, 600, 70), label("Choose your gun", 48, GOLD)]),
        obj("tgNameBack", "NameBack", comps=[rect(440, 510, 400, 110), image(DARK, "panel")], children=[
            obj("tgGunName", "GunName", comps=[rect(0, 52, 400, 56), label(names()[0], 40, WHITE)]),
            obj("tgGunPrice", "GunPrice", comps=[rect(0, 6, 400, 46), label("FREE $", 32, GOLD)])]),
        obj("tgLock", "Lock", active=False, comps=[rect(855, 545, 40, 40), image((0.9, 0.3, 0.3, 1), "circle")]),
        obj("tgUnlock", "Unlock", comps=[rect(850, 540, 60, 50), image((0.3, 0.9, 0.4, 1), "checkmark")]),
        centred("tgContinue", "ContinueButton", CONTINUE, 300, 90, "Continue",
                [panel_call("SelectCar"), panel_call("DelayCreate")]),
        centred("tgBuy", "BuyButton", BUY, 300, 90, "Buy", [panel_call("BuyOrShop")], "button_orange", active=False),
        centred("tgCustomize", "CustomizeButton", (180, 95), 240, 80, "Customize", [panel_call("OpenCustomizeMenu")],
                "button", 30),
    ])
    select_buttons = obj("tgSelectButtons", "SelectButtons", comps=[rect(0, 0, 1280, 720)], children=[
        plain_prev, plain_next, spl_prev, spl_next,
        centred("tgSpecialTab", "SpecialTab", SPECIAL_TAB, 200, 80, "Special", [
            set_active("tgSpecialPanel", True), set_active("tgMainMenu", False), panel_call("DestroyWeapons")],
            "button_orange", 30)])
    colours = [(0.85, 0.2, 0.2, 1), (0.2, 0.5, 0.9, 1), (0.2, 0.8, 0.3, 1), (0.95, 0.8, 0.2, 1)]
    customize = obj("tgCustomizeMenu", "CustomizeMenu", active=False, comps=[
        rect(340, 150, 600, 260), image(DARK, "panel"),
        comp("ColorPicker", Colors=[list(c) for c in colours]),
        comp("CustomButtons", customButton=ref("tgCustomDone"))], children=[
        obj("tgCustomTitle", "Title", comps=[rect(0, 190, 600, 60), label("Paint", 40, GOLD)])] + [
        obj(f"tgColour{i}", f"Colour{i}", comps=[rect(60 + i * 130, 90, 100, 80), image(c, "button"),
                                                 comp("Button", onClick=[call("tgCustomizeMenu", "ColorPicker", "SetColor", i)])])
        for i, c in enumerate(colours)] + [
        button("tgCustomDone", "DoneButton", 200, 10, 200, 70, "Done", [
            set_active("tgMainMenu", True), set_active("tgCustomizeMenu", False),
            set_active("tgSelectButtons", True)], sprite="button_grey", size=30)])
    special = special_panel()
    wallet = obj("tgWallet", "Wallet", comps=[rect(1010, 640, 250, 60), image(DARK, "panel"),
                                              comp("T_Money", totalMoney=0, totalMoneyText=ref("tgWalletText"))],
                 children=[obj("tgWalletIcon", "CoinIcon", comps=[rect(10, 12, 36, 36), image(GOLD, "circle")]),
                           obj("tgWalletText", "WalletText", comps=[rect(50, 5, 190, 50), label("0 $", 32, GOLD)])])
    shop = centred("tgShop", "ShopButton", (1135, 595), 250, 50, "Get coins", [panel_call("buyFromShop")],
                   "button", 24)
    loading = full_screen("tgLoading", "Loading", (0, 0, 0, 0.85), active=False, children=[
        text("tgLoadingText", 440, 320, 400, 80, "Loading...", 40, SOFT)])
    vehicle_select = comp(
        "VehicleSelect", vehicles=[template_name(i) for i in range(len(GUNS))], point=ref("tgPoint"),
        Values=prices(), gunNames=names(), Lock=ref("tgLock"), Unlock=ref("tgUnlock"), Buy=ref("tgBuy"),
        NextButton=ref("tgContinue"), Shop=ref("tgShop"), Loading=ref("tgLoading"),
        vehiclePriceText=ref("tgGunPrice"), gunPriceText=ref("tgGunName"), mainMenu=ref("tgMainMenu"),
        customizeMenu=ref("tgCustomizeMenu"), selectButtons=ref("tgSelectButtons"),
        startPosition=list(START), GunSpawned=level_start_calls(),
        PrevBtn=[ref("tgPrev"), ref("tgSplPrev")], NextBtn=[ref("tgNext"), ref("tgSplNext")],
        _popRef=ref("tgPopups"))
    return obj("tgSelectCanvas", "GunSelection", comps=[
        comp("Canvas", scaleMode=1, referenceResolution=[1280, 720], sortOrder=10)], children=[
        obj("tgGunPanel", "GunPanel", comps=[rect(0, 0, 1280, 720), vehicle_select], children=[
            main_menu, select_buttons, customize, special, wallet, shop, loading])])


def special_panel():
    """The special guns' own tab: its list is guns 14-17, its place is "CarHD"."""
    entries = list(range(FIRST_SPECIAL, len(GUNS)))
    return obj("tgSpecialPanel", "SpecialPanel", active=False, comps=[
        rect(0, 0, 1280, 720),
        comp("SpecialVehicleSelect", vehicles=[template_name(i) for i in entries], point=ref("tgPoint"),
             Values=[prices()[i] for i in entries], gunNames=[names()[i] for i in entries], Lock=ref("tgSplLock"),
             Unlock=ref("tgSplUnlock"), Buy=ref("tgSplBuy"), NextButton=ref("tgSplContinue"), Shop=ref("tgShop"),
             Loading=ref("tgLoading"), vehiclePriceText=ref("tgSplPrice"), gunPriceText=ref("tgSplName"),
             startPosition=list(START), GunSpawned=level_start_calls())], children=[
        obj("tgSplTitle", "Title", comps=[rect(340, 630, 600, 70), label("Special guns", 48, GOLD)]),
        obj("tgSplNameBack", "NameBack", comps=[rect(440, 510, 400, 110), image(DARK, "panel")], children=[
            obj("tgSplName", "GunName", comps=[rect(0, 52, 400, 56), label(names()[FIRST_SPECIAL], 40, WHITE)]),
            obj("tgSplPrice", "GunPrice", comps=[rect(0, 6, 400, 46), label("", 32, GOLD)])]),
        obj("tgSplLock", "Lock", active=False, comps=[rect(855, 545, 40, 40), image((0.9, 0.3, 0.3, 1), "circle")]),
        obj("tgSplUnlock", "Unlock", active=False, comps=[rect(850, 540, 60, 50), image((0.3, 0.9, 0.4, 1), "checkmark")]),
        centred("tgSplStepBack", "PreviousButton", PREVIOUS, 140, 120, "<", [special_call("PrevCar")], "button_grey", 56),
        centred("tgSplStep", "NextButton", NEXT, 140, 120, ">", [special_call("NextCar")], "button_grey", 56),
        centred("tgSplContinue", "ContinueButton", SPECIAL_CONTINUE, 300, 90, "Continue",
                [special_call("SelectCar"), special_call("InstaWeapons")], active=False),
        centred("tgSplBuy", "BuyButton", SPECIAL_CONTINUE, 300, 90, "Buy", [special_call("BuyCar")], "button_orange",
                active=False),
        centred("tgPlainTab", "GunsTab", SPECIAL_TAB, 200, 80, "Guns", [
            special_call("DestroyWeapons"), set_active("tgMainMenu", True), set_active("tgSpecialPanel", False)],
            "button_grey", 30)])


def level_start_calls():
    """The gun is in the level: the selection goes, the level's screen and play objects wake."""
    return ([set_active("tgSelectCanvas", False), set_active("tgSelectCamera", False), set_active("tgHud", True)] +
            [set_active(p, True) for p in levels.play_objects()])


# ---------------------------------------------------------------------------------- level screen

HUD_IDS = {"finished": "tgFinished", "failed": "tgFailed", "reward": "tgReward", "totTarg": "tgTotTarg",
           "totCoin": "tgTotCoin", "viewCoins": "tgViewCoins", "timer": "tgTimerText", "witchCry": "tgWitchCry",
           "finishedContinue": "tgFinishedContinue"}


def level_screen():
    """The level's screen: the target count ("Targets" and "TotalTargets"), the coins won
    ("CoinText"), the clock, pause, the coin reward, and the finished and failed panels."""
    flow = "tgLevelFlow"
    strip = obj("tgHudStrip", "HudStrip", comps=[rect(330, 640, 450, 64), image(DARK, "panel")], children=[
        obj("tgTargets", "Targets", comps=[rect(10, 7, 200, 50), label("Targets:0", 32, WHITE, 5)]),
        obj("tgTotalTargets", "TotalTargets", comps=[rect(214, 7, 76, 50), label("/0", 32, WHITE, 3)]),
        obj("tgCoinIcon", "CoinIcon", comps=[rect(295, 16, 32, 32), image(GOLD, "circle")]),
        obj("tgCoinText", "CoinText", comps=[rect(335, 7, 110, 50), label("0", 32, GOLD, 3)])])
    clock = obj("tgClock", "Clock", comps=[rect(790, 640, 140, 64), image(DARK, "panel")], children=[
        obj("tgTimerText", "TimerText", comps=[rect(0, 7, 140, 50), label("0:00", 36, WHITE)])])
    pause = button("tgPauseButton", "PauseButton", 1180, 480, 80, 70, "II", [call("tgManager", "LevelPause", "PauseLevel")],
                   sprite="button_grey", size=34)
    reward = obj("tgReward", "RewardCoinPanel", active=False, comps=[rect(340, 480, 600, 120), image(DARK, "panel")],
                 children=[obj("tgTotTarg", "TotalTargetsCoins", comps=[rect(0, 62, 600, 50), label("", 30, WHITE)]),
                           obj("tgTotCoin", "TotalCoins", comps=[rect(0, 10, 600, 50), label("", 30, GOLD)]),
                           obj("tgViewCoins", "ViewCoins", active=False, comps=[rect(540, 40, 40, 40),
                                                                                image(GOLD, "circle")])])

    def result_panel(id_, name, title, colour, buttons):
        return obj(id_, name, active=False, comps=[rect(340, 150, 600, 300), image(DARK, "panel"), comp("ReleaseCursor")],
                   children=[
            obj(id_ + "Title", "Title", comps=[rect(0, 200, 600, 80), label(title, 52, colour)])] + buttons)

    finished = result_panel("tgFinished", "LevelFinished", "Level complete", GOLD, [
        button("tgFinishedContinue", "ContinueButton", 320, 40, 240, 90, "Continue", [call(flow, "Success", "Continue")]),
        button("tgFinishedHome", "HomeButton", 40, 40, 240, 90, "Home", [call(flow, "Success", "Exit")],
               sprite="button_grey")])
    failed = result_panel("tgFailed", "LevelFailed", "Time is up", (1, 0.45, 0.4, 1), [
        button("tgFailedRetry", "RetryButton", 320, 40, 240, 90, "Retry", [call(flow, "Success", "Retry")]),
        button("tgFailedHome", "HomeButton", 40, 40, 240, 90, "Home", [call(flow, "Success", "Exit")],
               sprite="button_grey")])
    return obj("tgHud", "LevelScreen", active=False, comps=[
        comp("Canvas", scaleMode=1, referenceResolution=[1280, 720], sortOrder=20)], children=[
        strip, clock, pause, reward, finished, failed])


# ---------------------------------------------------------------------------------- arena and game

def arena():
    """The ground every level shares, walls around it, the sky's sun."""
    gx, gz = START[0], START[2]
    y = levels.GROUND_Y
    walls = [obj(f"tgWall{i}", "ArenaWall", [gx + dx, y + 2.5, gz + dz],
                 comps=[comp("BoxCollider", size=size), comp("MeshRenderer", mesh="cube", material="Stone", size=size)])
             for i, (dx, dz, size) in enumerate([(0, 30, [60, 5, 1]), (0, -30, [60, 5, 1]), (30, 0, [1, 5, 60]),
                                                 (-30, 0, [1, 5, 60])])]
    return obj("tgArena", "Arena", children=[
        obj("tgGround", "Ground", [gx, y - 0.25, gz],
            comps=[comp("BoxCollider", size=[60, 0.5, 60], material={"name": "Grass", "friction": 0.6, "bounciness": 0.0}),
                   comp("MeshRenderer", mesh="cube", material="Grass", size=[60, 0.5, 60])]),
        obj("tgSun", "Sun", [gx, y + 20, gz], rot=[45, -30, 0], comps=[comp("Light", type=0, intensity=1.1)]),
        obj("tgSky", "LevelSetup", comps=[comp("Level_Controller", skyBoxMat="Day", fogColor=[0.7, 0.78, 0.86, 1],
                                               directionLPos=[gx, y + 20, gz], directionLRotation=[45, -30, 0],
                                               directionLightTransform=ref("tgSun"), intensityValue=1.1)])] + walls)


def root():
    """The shooter's game under one root, saved asleep (PlayMode wakes it)."""
    popups = obj("tgPopups", "Popups", comps=[
        comp("Canvas", scaleMode=1, referenceResolution=[1280, 720], sortOrder=100),
        comp("PopupKit", popups=["popups/" + p for p in ("Welcome", "GetNewGun", "RefillHealth", "Pause")]),
        comp("PopUpScript")])
    loader = obj("tgLoader", "LevelLoader", comps=[
        comp("LevelLoader", Levels=[ref(levels.level_key(n)) for n in range(1, levels.COUNT + 1)])],
        children=[levels.level_root(n, HUD_IDS) for n in range(1, levels.COUNT + 1)])
    # The gun players read the controls through these (as in the firing range).
    controls = obj("tgInput", "Input", comps=[
        comp("InputManager", inputConfigurations=["KeyboardAndMouse", "Windows_Gamepad", "OSX_Gamepad", "Linux_Gamepad"],
             playerOneDefault="KeyboardAndMouse"),
        comp("StandaloneController"), comp("InputAdapter")])
    return obj("targetGame", "TargetGame", active=False, children=[
        controls,
        obj("tgManager", "Manager", comps=[comp("GameManager"), comp("LevelPause")]),
        obj(HUD_IDS["witchCry"], "WitchCry", comps=[comp("AudioSource", clip="witch_cry.wav", playOnAwake=False)]),
        obj("tgLevelFlow", "LevelFlow", comps=[comp("Success")]),
        # The pause popup's resume and home reach these by type. The target levels show no
        # adverts (no advert manager), so home leads straight to the garage.
        obj("tgPause", "Pause", comps=[comp("Pause")]),
        obj("tgAds", "AdFlow", comps=[comp("AdCallRefScene2", LoadingScreen=ref("tgLoading"))]),
        obj("tgFlow", "Flow", comps=[comp("MainMenu", Loading=ref("tgLoading"))]),
        popups, arena(), showroom(), loader, gun_panel(), level_screen()])

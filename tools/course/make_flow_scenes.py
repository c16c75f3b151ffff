#!/usr/bin/env python3
"""Lays out the menu and flow scenes and writes them to content/scenes/.

The course flow, as a player meets it:

  Intro -> StartMenu -> (play) LoadTutorial -> Tutorial -> EndTutorial -> LoadAScene -> LevelSelector
        -> Level1 -> (next) StartNewScene -> Level2 -> ...
  StartMenu -> Settings (controls and quality) -> Controls (buttons or joystick) -> back to StartMenu
  StartMenu -> Graphics (low or high)           StartMenu -> Garage (the level-list hub) -> Day_Car
  a course level, lost twice -> (skip) NextCourse -> the level after it

Every screen is laid out on the 1280 x 720 canvas. Run it from the repository root after
changing a screen: python3 tools/course/make_flow_scenes.py
"""

import shooter_garage
from course_kit import inst, popup_kit_object
from level_kit import COURSE_LEVELS
from menu_kit import (GOLD, LEFT, NIGHT, SOFT, WHITE, box, button, call, canvas, comp, fade, full_screen, image,
                      label, menu_camera, obj, rect, ref, screen, set_active, text, title, write_scene)

written = []


def scene(name, objects, templates=None):
    written.append(write_scene(name, objects, templates))


def stretch():
    """A RectTransform filling its parent."""
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0], anchoredPosition=[0, 0],
                sizeDelta=[0, 0])


# ---------------------------------------------------------------------------------- intro

scene("Intro", screen([
    title("ZARNQUILL", y=400, size=120),
    text("tagline", 140, 330, 1000, 60, "Roll the ball. Mind the traps. Reach the goal.", 36, SOFT),
    text("hint", 140, 80, 1000, 50, "Loading...", 28, SOFT),
    button("skip", "SkipButton", 1040, 40, 200, 70, "Skip", [call("intro", "introScript", "OnSkipPress")],
           sprite="button_grey", active=False),
], extra=[obj("intro", "Intro", comps=[
    comp("introScript", skipButton=ref("skip")),
    # The intro's own end: on to the start menu after three seconds.
    comp("timeOutChangeSceneWithoutLoad", time=3.0, levelToLoad="StartMenu")])]))

# ---------------------------------------------------------------------------------- start menu


def menu_column(entries, x=460, top=430, w=360, h=80, gap=16):
    out = []
    for i, (id_, name, words, calls, sprite) in enumerate(entries):
        out.append(button(id_, name, x, top - i * (h + gap), w, h, words, calls, sprite=sprite))
    return out


scene("StartMenu", screen([
    title("ZARNQUILL", y=570, size=96),
    text("subtitle", 140, 520, 1000, 44, "a ball-balancing obstacle course", 28, SOFT),
] + menu_column([
    ("play", "PlayButton", "Play", [call("menu", "startMenu", "LoadLevelSelector")], "button_green"),
    ("garage", "GarageButton", "Quick play", [call("menu", "MainMenu", "LoadLevel", "Garage")], "button_orange"),
    ("settings", "SettingsButton", "Settings", [call("menu", "startMenu", "LoadSettings")], "button"),
    ("graphics", "GraphicsButton", "Graphics", [call("menu", "MainMenu", "LoadLevel", "Graphics")], "button"),
    ("quit", "QuitButton", "Quit", [call("menu", "startMenu", "QuitGame")], "button_red"),
]) + [fade()], extra=[
    obj("music", "Music", comps=[comp("AudioSource", clip="menu_music.wav", loop=True, playOnAwake=True, volume=0.6)]),
    obj("menu", "Menu", comps=[comp("AudioSource", clip="click.wav"),
                               comp("startMenu", fade=ref("fade"), bGMusic=ref("music")),
                               comp("MainMenu", Loading=ref("fade"))]),
    obj("remoteConfig", "RemoteConfig", comps=[comp("RemoteConfigLoader")]),
]))

# ---------------------------------------------------------------------------------- graphics choice

scene("Graphics", screen([
    title("Choose your graphics", y=540, size=64),
    text("explain", 140, 470, 1000, 50, "Low runs smoothly on any device; high looks its best.", 30, SOFT),
    button("low", "LowButton", 260, 280, 340, 120, "Low", [call("graphics", "firstTimeGraphics", "SetLow")],
           sprite="button_orange", size=44),
    button("high", "HighButton", 680, 280, 340, 120, "High", [call("graphics", "firstTimeGraphics", "SetHigh")],
           sprite="button_green", size=44),
    text("later", 140, 150, 1000, 40, "You can change this later in Settings.", 26, SOFT),
    fade(),
], extra=[obj("graphics", "GraphicsChoice", comps=[comp("firstTimeGraphics", fade=ref("fade"))])]))

# ---------------------------------------------------------------------------------- settings


def checkbox(id_, name, x, y, words, owner):
    """A toggle with its check mark and label; the owner's rememberChoice switches it off again."""
    return obj(id_, name, comps=[rect(x, y, 420, 64), image((1, 1, 1, 0.0)),
                                 comp("Toggle", isOn=False, graphic=ref(id_ + "Check"),
                                      onValueChanged=[call(owner, "rememberChoice", "OnValueChanged")])],
               children=[
                   obj(id_ + "Box", "Box", comps=[rect(0, 8, 48, 48), image(WHITE, "panel")], children=[
                       obj(id_ + "Check", "Check", comps=[rect(4, 4, 40, 40), image((0.2, 0.7, 0.3, 1), "checkmark")])]),
                   obj(id_ + "Label", "Label", comps=[rect(64, 0, 356, 64), label(words, 28, WHITE, LEFT)])])


settings_calls = lambda op: [call("settings", "invertControlSetting", op)]
scene("Settings", screen([
    title("Settings", y=590, size=72),
    text("controlsHeader", 180, 520, 420, 50, "Controls", 34, GOLD),
    button("invert", "SwapSidesButton", 180, 420, 420, 84, "Swap sides (left-handed)", settings_calls("InvertControls"),
           sprite="button", size=30),
    button("controlSet", "ControlSetButton", 180, 320, 420, 84, "Buttons or joystick",
           [call("settings", "MainMenu", "LoadLevel", "Controls")], sprite="button", size=30),
    checkbox("remember", "RememberToggle", 180, 230, "Remember my choice", "settings"),
    text("qualityHeader", 680, 520, 420, 50, "Graphics", 34, GOLD),
    button("low", "LowButton", 680, 420, 420, 84, "Low quality", settings_calls("SetGraphicsToLow"),
           sprite="button_orange", size=30),
    button("high", "HighButton", 680, 320, 420, 84, "High quality", settings_calls("SetGraphicsToHigh"),
           sprite="button_green", size=30),
    button("erase", "EraseButton", 460, 60, 360, 80, "Erase saved game", [set_active("confirm", True)],
           sprite="button_red", size=28),
    button("back", "BackButton", 180, 60, 260, 80, "Back", settings_calls("GoBack"), sprite="button_grey"),
    button("quit", "QuitButton", 840, 60, 260, 80, "Quit game", [call("settings", "ExitManager", "QuitGame")],
           sprite="button_red"),
    full_screen("confirm", "ConfirmErase", (0, 0, 0, 0.8), active=False, children=[
        box("confirmBox", 290, 200, 700, 320, (0.16, 0.2, 0.34, 1), children=[
            obj("confirmText", "Text", comps=[rect(30, 170, 640, 120),
                                              label("Erase every level, diamond and setting?", 34)]),
            button("eraseYes", "EraseYesButton", 40, 40, 290, 90, "Erase",
                   [call("settings", "PlayerPrefReset", "ResetPlayerPref"),
                    call("settings", "MainMenu", "LoadLevel", "Intro")], sprite="button_red"),
            button("eraseNo", "EraseNoButton", 370, 40, 290, 90, "Keep", [set_active("confirm", False)],
                   sprite="button_green")])]),
    fade(),
], extra=[obj("settings", "Settings", comps=[
    comp("AudioSource", clip="click.wav"),
    comp("invertControlSetting", fade=ref("fade")),
    comp("MainMenu", Loading=ref("fade")),
    comp("rememberChoice", myToggle=ref("remember")),
    comp("PlayerPrefReset"),
    comp("ExitManager")])]))

# ---------------------------------------------------------------------------------- control set

skin = {"box": {"fontSize": 40, "textColor": [1, 0.84, 0.2, 1], "background": [0.16, 0.2, 0.34, 0.95],
                "sprite": "panel", "alignment": 1},
        "button": {"fontSize": 36, "textColor": [1, 1, 1, 1], "background": [0.25, 0.6, 0.3, 1],
                   "sprite": "button_green", "alignment": 4}}
scene("Controls", screen([
    text("back", 140, 20, 1000, 44, "Esc or Back returns to the start menu", 26, SOFT),
], extra=[obj("choice", "ControlChoice", comps=[comp("inputChoice", settingSkin=skin)])]))

# ---------------------------------------------------------------------------------- hand-over screens

scene("LoadAScene", screen([
    title("Loading", y=480, size=72),
    box("barBack", 240, 320, 800, 44, (0, 0, 0, 0.5), children=[
        obj("barFill", "BarFill", comps=[stretch(), image(GOLD, type=3, fillMethod=0, fillOrigin=0, fillAmount=0)])]),
    text("percent", 540, 250, 200, 50, "0%", 34, WHITE),
    text("tip", 140, 120, 1000, 50, "Tip: turn the camera a quarter at each wall.", 28, SOFT),
], extra=[obj("loader", "Loader", comps=[
    comp("loadAScene"),
    comp("LoadingBar", fill=ref("barFill"), percent=ref("percent")),
    comp("escapeToLoadScene", levelToLoad="StartMenu")])]))

scene("LoadTutorial", screen([
    title("Tutorial", y=430, size=84),
    text("explain", 140, 340, 1000, 60, "Learn to turn the camera and roll the ball.", 34, SOFT),
], extra=[obj("handOver", "HandOver", comps=[comp("timeOutChangeSceneWithoutLoad", time=2.0, levelToLoad="Tutorial")])]))

scene("EndTutorial", screen([
    title("Well done!", y=430, size=84),
    text("explain", 140, 340, 1000, 60, "You are ready for the first chapter.", 34, SOFT),
], extra=[obj("handOver", "HandOver", comps=[comp("timoOutChangeScene", time=3.0, levelToLoad="LevelSelector")])]))

scene("StartNewScene", screen([
    title("Next level", y=430, size=84),
    text("explain", 140, 340, 1000, 60, "Get ready...", 34, SOFT),
], extra=[obj("handOver", "HandOver", comps=[comp("startPLevelAfterTime", time=1.5)])]))

# The game-over panel's skip button: straight on to the level after the one lost.
scene("NextCourse", screen([
    title("Skipping ahead", y=430, size=84),
    text("explain", 140, 340, 1000, 60, "On to the next level.", 34, SOFT),
], extra=[obj("handOver", "HandOver", comps=[comp("loadNext")])]))

# ---------------------------------------------------------------------------------- level selector

CHAPTER_FIRST_LEVEL = [1, 16, 31, 46]


def lock_overlay(id_, x, y, w, h, level_to_unlock, words="Locked"):
    """Covers what it locks (and takes its clicks) until a finish opens that level."""
    return obj(id_, id_[0].upper() + id_[1:], comps=[rect(x, y, w, h), image((0.1, 0.1, 0.14, 0.96), "panel"),
                                                     comp("destroyLockedBtn", levelToUnlock=level_to_unlock)],
               children=[obj(id_ + "Text", "Text", comps=[rect(0, 0, w, h), label(words, 28, SOFT)])])


level_widgets = []
for i, (level, level_title) in enumerate(COURSE_LEVELS):
    x = 130 + i * 210
    level_widgets.append(button(f"level{i + 1}", f"{level}Button", x, 230, 180, 180, str(i + 1),
                                [call("selector", "MainMenu", "LoadLevel", level)], sprite="button_green", size=72))
    level_widgets.append(text(f"level{i + 1}Title", x - 15, 190, 210, 36, level_title, 24, SOFT))
    if i > 0:
        level_widgets.append(lock_overlay(f"lock{i + 1}", x, 230, 180, 180, i + 1))
chapter_panels = [obj("ch1", "Chapter1", active=False, comps=[rect(0, 0, 1280, 720)], children=level_widgets + [
    text("ch1Hint", 140, 130, 1000, 44, "Finish a level to open the next.", 28, SOFT)])]
for n in range(2, 5):
    chapter_panels.append(obj(f"ch{n}", f"Chapter{n}", active=False, comps=[rect(0, 0, 1280, 720)], children=[
        text(f"ch{n}Text", 140, 280, 1000, 60, f"Chapter {n}: new courses are on their way.", 34, SOFT)]))

tabs = []
for n in range(1, 5):
    x = 110 + (n - 1) * 280
    tabs.append(button(f"tab{n}", f"Chapter{n}Tab", x, 470, 250, 70, f"Chapter {n}",
                       [call("selector", "ChapterActive", f"GoToChapter{n}")], sprite="button", size=30))
    if n > 1:
        tabs.append(lock_overlay(f"tabLock{n}", x, 470, 250, 70, CHAPTER_FIRST_LEVEL[n - 1], f"Chapter {n} locked"))

scene("LevelSelector", screen([title("Choose a level", y=580, size=64)] + chapter_panels + tabs + [
    button("shop", "ShopButton", 1000, 50, 240, 80, "Ball shop", [call("selector", "MainMenu", "LoadLevel", "BallShop")],
           sprite="button_orange", size=26, children=[obj("shopNotice", "ShopNotice", comps=[rect(210, 55, 40, 40),
                                                                                            image(GOLD, "circle")])]),
    button("back", "BackButton", 40, 50, 240, 80, "Back", [call("selector", "escapeToLoadScene", "LoadNewScene")],
           sprite="button_grey"),
    fade(),
], extra=[obj("selector", "LevelSelectorScreen", comps=[
    comp("ChapterActive", ch1=ref("ch1"), ch2=ref("ch2"), ch3=ref("ch3"), ch4=ref("ch4"),
         notificationIcon=ref("shopNotice")),
    comp("MainMenu", Loading=ref("fade")),
    comp("escapeToLoadScene", levelToLoad="StartMenu")])]))

# ---------------------------------------------------------------------------------- garage (level-list hub)

LIST_LEVELS = 5


def joystick(id_, name, type_, x, y, w, h, pivot=(0, 0)):
    """A joystick background with its knob; the pivot corner is where the offset counts from."""
    return obj(id_, name, comps=[comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 0], pivot=list(pivot),
                                      anchoredPosition=[x + pivot[0] * w, y + pivot[1] * h], sizeDelta=[w, h]),
                                 image((1, 1, 1, 0.25), "panel"), comp(type_)],
               children=[obj(id_ + "Knob", "Knob", comps=[comp("RectTransform", sizeDelta=[min(w, h) * 0.8] * 2),
                                                          image((1, 1, 1, 0.85), "circle")])])


level_rows, lists = [], {"Locks": [], "AdsButton": [], "Numbers": [], "Selected": [], "levelButton": []}
for i in range(LIST_LEVELS):
    y = 500 - i * 84
    level_rows += [
        button(f"listLevel{i}", f"ListLevel{i + 1}Button", 40, y, 200, 70, "", [call("list", "LevelSelect", "SelectLevel", i)],
               sprite="button", interactable=False, children=[
                   obj(f"listSelected{i}", "Selected", active=False, comps=[rect(-6, -6, 212, 82), image(GOLD, "panel")]),
                   obj(f"listNumber{i}", "Number", active=False, comps=[rect(0, 0, 200, 70), label(f"Level {i + 1}", 30)])]),
        obj(f"listLock{i}", f"ListLock{i + 1}", comps=[rect(40, y, 200, 70), image((0.1, 0.1, 0.14, 0.88), "panel")],
            children=[obj(f"listLock{i}Text", "Text", comps=[rect(0, 0, 200, 70), label(f"Level {i + 1} locked", 24, SOFT)])]),
        # A rewarded video opens the level (the dispatcher calls the list's AdWatchUnlockLevel).
        button(f"listAd{i}", f"ListUnlock{i + 1}Button", 250, y, 110, 70, "Unlock",
               [call("ads", "AdsRef", "ShowRewardAd", "zentri_rewarded_levelselect_unlocklevel"),
                call("ads", "AdsRef", "ShowRewardedNetworkAd")], sprite="button_orange", size=24),
    ]
    for key, id_ in (("Locks", f"listLock{i}"), ("AdsButton", f"listAd{i}"), ("Numbers", f"listNumber{i}"),
                     ("Selected", f"listSelected{i}"), ("levelButton", f"listLevel{i}")):
        lists[key].append(ref(id_))

stat_rows = [("statPassed", "Levels won", "TotalPassed"), ("statFailed", "Levels lost", "TotalFailed"),
             ("statFirst", "First wins", "PassedLevels"), ("statHits", "Collisions", "TotalCollisions"),
             ("statCoins", "Coins", "TotalScores")]
stats = [text("statsHeader", 990, 560, 250, 50, "Statistics", 32, GOLD)]
stat_fields = {}
for i, (id_, words, field) in enumerate(stat_rows):
    y = 510 - i * 44
    stats.append(text(id_ + "Name", 990, y, 170, 40, words, 24, SOFT, LEFT))
    stats.append(text(id_, 1160, y, 90, 40, "0", 24, WHITE))
    stat_fields[field] = ref(id_)
stats += [text("xpName", 990, 280, 170, 40, "Experience", 24, SOFT, LEFT), text("xpValue", 1160, 280, 90, 40, "0", 24),
          obj("xp", "XpBar", comps=[rect(990, 250, 250, 20), image((0, 0, 0, 0.5), "panel"),
                                     comp("Slider", maxValue=1000, interactable=False, fillRect=ref("xpFill"))],
              children=[obj("xpFill", "Fill", comps=[stretch(), image(GOLD, "panel")])])]

challenge_buttons = [button(f"challenge{i}", f"Challenge{i + 1}Button", 190 + i * 230, 380, 210, 90, f"Challenge {i + 1}",
                            [call("manager", "GameManager", "OnPlayButtonClicked")], sprite="button_green", size=28)
                     for i in range(4)]
lock_images = [obj(f"lockImage{i}", f"LockImage{i}", comps=[rect(215 + (i - 1) * 88, 250, 70, 70),
                                                          image((0.6, 0.62, 0.7, 1), "circle")],
                   children=[obj(f"lockImage{i}Text", "Text", comps=[rect(0, 0, 70, 70), label(str(i), 28, NIGHT)])])
               for i in range(1, 11)]
challenges = full_screen("challenges", "Challenges", (0.04, 0.06, 0.12, 0.94), active=False, children=[
    text("challengesTitle", 140, 560, 1000, 80, "Challenges", 56, GOLD),
    obj("challengeLock", "ChallengeLock", tag="Lock", comps=[rect(190, 500, 900, 40), label("Win challenges to open more", 26, SOFT)]),
] + challenge_buttons + lock_images + [
    button("challengesClose", "CloseChallengesButton", 540, 80, 200, 80, "Close", [set_active("challenges", False)],
           sprite="button_grey"),
    obj("challengeScreen", "ChallengeScreen", comps=[
        comp("LevelSelector", levelButtons=[ref(f"challenge{i}") for i in range(4)]),
        comp("level_lock_unlock", **{f"img{i}": ref(f"lockImage{i}") for i in range(1, 11)})])])

garage_ui = [
    box("listBacking", 20, 20, 360, 620, (0.07, 0.1, 0.2, 0.78)),
    # A rewarded video for 20 diamonds: the placement first, then the video.
    button("currency", "CurrencyButton", 480, 640, 320, 60, "+20 diamonds: watch a video",
           [call("ads", "AdsRef", "ShowRewardAd", "zentri_rewarded_menu_currency"),
            call("ads", "AdsRef", "ShowRewardedNetworkAd")], sprite="button_orange", size=24,
           extra=[comp("SendAnalyticsForButtons", buttonName="Currency")]),
    box("statsBacking", 975, 10, 285, 610, (0.07, 0.1, 0.2, 0.78)),
    text("garageTitle", 40, 630, 400, 70, "Garage", 56, GOLD, LEFT),
    obj("walletIcon", "WalletIcon", comps=[rect(1080, 650, 44, 44), image((0.35, 0.9, 1, 1), "diamond")]),
    text("wallet", 1130, 645, 120, 54, "0", 34, WHITE, LEFT),
    text("listHeader", 40, 580, 320, 50, "Levels", 32, GOLD, LEFT),
] + level_rows + [
    # The home menu's advert counters ride beside its navigation buttons.
    button("playLevel", "PlayLevelButton", 40, 40, 320, 90, "Play",
           [call("hubEconomy", "AdReference", "ShowAdAfterLevelSelection"), call("playMode", "PlayMode", "Choose", 0),
            call("list", "LevelSelect", "SelectLevelNow")],
           sprite="button_green", size=40, extra=[comp("NextScene")]),
    text("turnHint", 480, 130, 320, 34, "Drag to turn the ball", 22, SOFT),
    joystick("turnStick", "TurnStick", "VJForAngle", 490, 60, 300, 60, pivot=(0, 0)),
    joystick("tiltStick", "TiltStick", "VJForAngleY", 900, 260, 60, 300, pivot=(0, 0)),
    joystick("lookStick", "LookStick", "VirtualJoystick", 820, 40, 120, 120, pivot=(0, 0)),
] + stats + [
    button("openChallenges", "ChallengesButton", 990, 160, 250, 64, "Challenges", [set_active("challenges", True)],
           sprite="button", size=26),
    # The relay opens the shooter section on the first press; it starts once, so the button
    # opens the section itself as well, for every later press.
    button("guns", "GunsButton", 990, 90, 120, 60, "Guns", [call("manager", "SceneScript", "SceneChange_toGunSelection"),
                                                           set_active("gunRelay", True), set_active("gunsPanel", True)],
           sprite="button", size=24),
    button("rate", "RateButton", 1120, 90, 120, 60, "Rate us", [call("manager", "GameManager", "PressRateBtn")],
           sprite="button_orange", size=24),
    button("garageBack", "BackButton", 990, 20, 250, 60, "Back",
           [call("hubEconomy", "AdReference", "ShowAdAtLevelsToHome"), call("manager", "MainMenu", "LoadLevel", "StartMenu")],
           sprite="button_grey", size=26),
    obj("adNotice", "AdNotice", active=False, comps=[rect(390, 300, 500, 120), image((0, 0, 0, 0.8), "panel")],
        children=[obj("adNoticeText", "Text", comps=[rect(0, 0, 500, 120), label("An advert may show first", 30)])]),
    obj("gunsOpener", "GunsOpener", comps=[rect(0, 0, 1, 1), image((0, 0, 0, 0), raycastTarget=False),
                                           comp("Button", onClick=[set_active("gunsPanel", True)])]),
    challenges,
    full_screen("garageLoading", "Loading", (0, 0, 0, 0.85), active=False,
                children=[text("garageLoadingText", 440, 320, 400, 80, "Loading...", 40, SOFT)]),
]

scene("Garage", [
    menu_camera(),  # steps aside: the showroom brings its own camera
    obj("showCamera", "Main Camera", pos=[0, 1.6, -4.5], rot=[8, 0, 0], tag="MainCamera",
        comps=[comp("Camera", fieldOfView=50), comp("Player", jStick=ref("lookStick"))]),
    obj("sun", "Sun", pos=[0, 10, 0], rot=[50, -30, 0], comps=[comp("Light", type=0, intensity=1.1)]),
    obj("floor", "Floor", pos=[0, -0.1, 0], scale=[8, 0.2, 8], comps=[comp("MeshRenderer", mesh="cube", material="Track")]),
    obj("turntable", "Turntable", pos=[0, 0.9, 0], comps=[comp("JStickAngle", jStick=ref("turnStick"))], children=[
        obj("tilt", "Tilt", comps=[comp("JStickAngle", jStick=ref("tiltStick"))], children=[
            obj("showBall", "ShowBall", comps=[comp("MeshRenderer", mesh="sphere", material="BallDefault")])])]),
    obj("manager", "Manager", comps=[comp("GameManager", scoreText=ref("wallet")), comp("SceneScript"),
                                     comp("MainMenu", Loading=ref("garageLoading")),
                                     comp("escapeToLoadScene", levelToLoad="StartMenu"),
                                     comp("Statistics", levelXP=ref("xp"), levelXpTXT=ref("xpValue"), **stat_fields)]),
    obj("gunRelay", "GunRelay", active=False, comps=[comp("DumpScript", btn=ref("gunsOpener"))]),
    # The home menu's adverts and online services; the second advert back-end alone on its object.
    obj("adsHandler", "AdsHandler", comps=[comp("AdsHandler")]),
    # The reward dispatcher sits in HubEconomy, beside the skin entries its trials lend.
    obj("ads", "Ads", comps=[comp("MediationAdManager", gameManager=ref("manager")),
                             comp("AdsRef", RewardType="zentri_rewarded_menu_currency"),
                             comp("DummyDestroyBanner")]),  # a banner remnant: does nothing
    obj("services", "Services", comps=[comp("PushMessaging"),
                                       comp("TermsAndServicesPopup", url="https://www.example.com/zarnquill/privacy"),
                                       comp("SendAnalyticsForScreens", MenuName="Garage")]),
    popup_kit_object(),
    *shooter_garage.objects(),
    obj("list", "LevelList", comps=[comp("LevelSelect", adPolicyHelperImg=ref("adNotice"), loading=ref("garageLoading"),
                                         inGarage=True, levelName="Day_Car", count=0, **lists)]),
    canvas(garage_ui),
    shooter_garage.canvas(),  # over the hub's economy strip
    # The wheel, daily cards, chest, energy and skins (tools/economy/make_economy_content.py).
    inst("HubEconomy", "hubEconomy", "HubEconomy", [0, 0, 0]),
], templates=shooter_garage.templates())

print("wrote", len(written), "scenes:", ", ".join(p.split("/")[-1] for p in written))

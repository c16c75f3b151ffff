"""Lays out the economy's content: the hub's economy (wheel, chest, energy, daily cards, coin
burst, customisation screen) as the template HubEconomy that the hub scene instantiates, the
play scene's energy bar and countdowns as the template PlayEnergy, the four-page ball shop
scene BallShop, and the daily card's flip animation.

Run from the repository root after changing a layout; the content checker checks the result:

    python3 tools/economy/make_economy_content.py

The hub's waits are real ones: a free spin every 4 hours, the chest every 6 hours, an energy
refill in 30 minutes.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "course"))
from course_kit import BALL_SKINS, call, comp, obj, ref  # noqa: E402
from menu_kit import CONTENT, GOLD, HEIGHT, WHITE, WIDTH, image, label, rect, set_active  # noqa: E402

HOUR_MS = 3_600_000
FREE_SPIN_WAIT_MS = 4 * HOUR_MS
CHEST_WAIT_MS = 6 * HOUR_MS
ENERGY_WAIT_MS = HOUR_MS // 2
SKINS = [  # (material index in the ball's list, price in "Diamond")
    (1, 150), (2, 250), (3, 400), (4, 600), (5, 900), (6, 1400)]
# Each skin's swatch, in its material's colour (content/materials.json).
SKIN_COLOURS = {1: (0.92, 0.16, 0.16, 1), 2: (0.2, 0.42, 1, 1), 3: (1, 0.84, 0.2, 1), 4: (1, 0.3, 0.85, 1),
                5: (0.35, 0.9, 1, 1), 6: (0.95, 0.2, 0.35, 1)}
SECTOR_COLOURS = {45: (0.6, 0.6, 0.6, 1), 90: (1, 0.84, 0.2, 1), 135: (0.3, 0.8, 1, 1), 180: (0.4, 0.9, 0.4, 1),
                  225: (1, 0.3, 0.8, 1), 270: (1, 0.55, 0.1, 1), 315: (0.6, 0.4, 1, 1), 360: (0.9, 0.2, 0.2, 1)}


# ------------------------------------------------------------------------------- widgets

# The hub's widgets are named by their ids, so input scripts and the simulator can find them.

def text(id_, x, y, w, h, words="", size=28, color=WHITE):
    return obj(id_, id_, comps=[rect(x, y, w, h), label(words, size, color)])


def box(id_, x, y, w, h, children=None, color=(0.1, 0.14, 0.25, 1), sprite="panel", active=None, extra=None):
    return obj(id_, id_, active=active, comps=[rect(x, y, w, h), image(color, sprite)] + (extra or []),
               children=children)


def button(id_, x, y, w, h, words, calls, sprite="button_green", size=28, extra=None, children=None, active=None):
    kids = [obj(id_ + "Label", "Label", comps=[rect(0, 0, w, h), label(words, size)])] if words else []
    return obj(id_, id_, active=active, comps=[rect(x, y, w, h), image(WHITE, sprite), comp("Button", onClick=calls)] +
               (extra or []), children=kids + (children or []))


def rewarded(placement):
    """A rewarded advert: the placement recorded through the hub's AdsRef, then the video."""
    return [call("hubEconomy", "AdsRef", "ShowRewardAd", placement), call("hubEconomy", "AdsRef", "ShowRewardedNetworkAd")]


def wallet(id_, x, y):
    """A diamond icon and the "Diamond" wallet, kept fresh by the menu's AdReference."""
    return box(id_ + "Badge", x, y, 190, 50, color=(0, 0, 0, 0.4), children=[
        obj(id_ + "Icon", id_ + "Icon", comps=[rect(8, 5, 40, 40), image(GOLD, "diamond")]),
        obj(id_, id_, comps=[rect(50, 0, 135, 50), label("0", 30, GOLD)])])


def close_button(id_, x, y, calls):
    return button(id_, x, y, 60, 60, "X", calls, sprite="button_red")


# ---------------------------------------------------------------------------------- wheel

def wheel_disc():
    """The 3D wheel the wheel manager turns about its depth axis, in front of the hub's camera
    between the hub's side panels. A turn of -a degrees brings the marker of sector a, which sits
    a degrees anticlockwise from the top, under the pointer."""
    markers = []
    for a, colour in SECTOR_COLOURS.items():
        r = math.radians(a)
        markers.append(obj(f"sector{a}", f"Sector{a}", [round(-math.sin(r) * 0.33, 4), round(math.cos(r) * 0.33, 4), -0.04],
                           scale=[0.13, 0.13, 0.04], comps=[comp("MeshRenderer", mesh="cube", material="Hub", color=list(colour))]))
    face = obj("wheelFace", "Face", rot=[90, 0, 0], scale=[0.9, 0.03, 0.9],
               comps=[comp("MeshRenderer", mesh="cylinder", material="Hub")])
    disc = obj("wheelDisc", "WheelDisc", [0, 1.25, -2.6], children=[face] + markers)
    pointer = obj("wheelPointer", "WheelPointer", [0, 1.75, -2.66], rot=[0, 0, 45], scale=[0.09, 0.09, 0.04],
                  comps=[comp("MeshRenderer", mesh="cube", material="Goal")])
    return [disc, pointer]


def wheel_panel():
    """Controls on both sides, the wheel in the open middle, the prize below it."""
    popup = (0.05, 0.05, 0.1, 0.97)
    return obj("WheelPanel", "WheelPanel", active=False, comps=[rect(0, 0, WIDTH, HEIGHT)], children=[
        box("WheelInfo", 20, 70, 380, 480, children=[
            text("WheelTitle", 0, 400, 380, 70, "FORTUNE WHEEL", 38, GOLD),
            wallet("WheelWallet", 95, 340),
            text("WheelPrizes", 10, 150, 360, 170, "Prizes 1 50 25 15 30 20 10 or a free spin", 26),
            text("SpinTimer", 0, 40, 380, 70, "Spin!", 40)]),
        box("WheelControls", 880, 70, 380, 480, children=[
            button("SpinButton", 20, 330, 340, 90, "FREE SPIN", [call("wheelManager", "FortuneWheelManager", "TurnWheel")]),
            button("PaidSpinButton", 20, 220, 340, 90, "SPIN FOR 200",
                   [call("wheelManager", "FortuneWheelManager", "CoinWheel")], sprite="button_orange"),
            # The prize doubled, and the wait for the free spin halved, each for an advert.
            button("SpinAdButton", 20, 110, 160, 80, "AD x2", rewarded("zentri_rewarded_menu_randomgift"),
                   sprite="button", active=False),
            button("SpinForAdButton", 200, 110, 160, 80, "AD WAIT/2", rewarded("zentri_rewarded_menu_waittime"),
                   sprite="button", size=24),
            button("WheelClose", 100, 15, 180, 70, "CLOSE", [set_active("WheelPanel", False)], sprite="button_red")]),
        box("WheelPrize", 440, 20, 400, 230, active=False, color=popup, children=[
            text("WheelPrizeTitle", 0, 160, 400, 60, "YOU WON", 36, GOLD),
            text("WheelPrizeAmount", 0, 95, 400, 70, "0", 56, GOLD),
            button("WheelClaimButton", 100, 15, 200, 75, "CLAIM",
                   [call("wheelManager", "FortuneWheelManager", "ClaimCoins"), set_active("WheelPrize", False)])]),
        box("WheelNotEnough", 440, 20, 400, 230, active=False, color=popup, children=[
            text("WheelNotEnoughText", 0, 110, 400, 100, "Not enough diamonds", 32),
            button("WheelNotEnoughOk", 100, 15, 200, 75, "OK", [set_active("WheelNotEnough", False)])]),
    ] + wheel_disc())


# ---------------------------------------------------------------------------------- daily

def daily_card(n):
    i = f"DailyCard{n}"
    return obj(i, i, comps=[rect(40 + n * 190, 40, 160, 220), image((0.2, 0.3, 0.6, 1), "button"),
                            comp("Button", onClick=[call("dailyRewards", "DailyRewardsManager", "ClaimPrize", n)]),
                            comp("Animator", enabled=False, controller="CardFlip"),
                            comp("DailyRewardUI", rewardIcon=ref(i + "Icon"), rewardAmount=ref(i + "Amount"),
                                 questionMark=ref(i + "Icon"), delayForAnim=0.6,
                                 normalQuestionMark="circle", highlightedQuestionMark="checkmark")],
               children=[obj(i + "Icon", "Icon", comps=[rect(40, 90, 80, 80), image(WHITE, "circle")]),
                         obj(i + "Amount", "Amount", comps=[rect(0, 20, 160, 50), label("?", 34, GOLD)])])


def daily_panel():
    return box("DailyPanel", 240, 80, 800, 560, active=False, children=[
        text("DailyTitle", 0, 480, 800, 70, "DAILY REWARD", 44, GOLD),
        wallet("DailyWallet", 20, 420),
        text("DailyInfo", 100, 360, 600, 50, "Tap on a card to get a reward!", 28),
        obj("DailyCards", "DailyCards", comps=[rect(0, 60, 800, 300)], children=[daily_card(n) for n in range(3)]),
        obj("DailyStart", "DailyStart", comps=[rect(390, 280, 20, 20)]),
        button("DailyBack", 730, 490, 60, 60, "X", [set_active("DailyPanel", False)], sprite="button_red"),
        box("DailyComeBack", 150, 130, 500, 120, active=False, color=(0, 0, 0, 0.85), children=[
            text("DailyDueText", 0, 0, 500, 120, "Come back Next Day!", 34)]),
        box("DailyResult", 150, 60, 500, 300, active=False, color=(0.05, 0.05, 0.1, 0.97), children=[
            text("DailyDelta", 0, 200, 500, 70, "", 36),
            obj("DailyDeltaIcon", "DailyDeltaIcon", comps=[rect(210, 130, 80, 60), image(GOLD, "diamond")],
                children=[obj("DailyDeltaGlow", "Glow", comps=[rect(0, 0, 80, 60), image((1, 1, 1, 0.2), "circle")]),
                          obj("DailyDeltaCoin", "CoinMark", active=False, comps=[rect(60, 40, 30, 30), image(GOLD, "checkmark")])]),
            button("DailyClaimButton", 50, 30, 190, 80, "CLAIM", [call("dailyRewards", "DailyRewardsManager", "OnClaimClicked")],
                   active=False),
            button("DailyDoubleButton", 260, 30, 190, 80, "x2 (AD)", rewarded("zentri_rewarded_menu_dailyreward"),
                   sprite="button_orange", active=False),
            obj("DailyX2", "DailyX2", active=False, comps=[rect(440, 230, 50, 50), label("x2", 30, GOLD)])]),
    ])


# ------------------------------------------------------------------------ chest and energy

def chest_panel():
    return box("ChestPanel", 390, 230, 500, 260, active=False, children=[
        text("ChestPanelTitle", 0, 170, 500, 70, "CHEST OPENED", 40, GOLD),
        text("ChestPanelText", 20, 100, 460, 60, "An empty energy bar fills up again.", 26),
        button("ChestClose", 150, 20, 200, 70, "OK", [call("chestButton", "Chest", "CloseBtn")])])


def energy_panel():
    return box("EnergyPanel", 390, 200, 500, 320, active=False, children=[
        text("EnergyTitle", 0, 240, 500, 70, "ENERGY", 40, GOLD),
        text("EnergyTimerText", 0, 170, 500, 60, "", 34),
        button("EnergyRefillButton", 100, 80, 300, 80, "REFILL", [call("energy", "EnergyTimer", "RefillBtn")]),
        close_button("EnergyClose", 430, 250, [call("energy", "EnergyTimer", "CloseBtn"), set_active("EnergyPanel", False)]),
        box("EnergyRefilling", 50, 10, 400, 60, active=False, color=(0, 0, 0, 0.5), children=[
            text("EnergyRefillingText", 0, 0, 400, 60, "Refilling...", 26)])])


# ------------------------------------------------------------------------------ skins

def skin_entry(n, material, price):
    i = f"Skin{n}"
    return obj(i, i, comps=[rect(((n - 1) % 3) * 205, 195 - ((n - 1) // 3) * 195, 185, 180),
                            image((0.25, 0.3, 0.45, 1), "button"),
                            comp("Button", onClick=[call(i, "Customize_Ball", "ButtonClicked")]),
                            comp("Customize_Ball", materialnumber=material, BuyAmount=price, tryOnceButton=ref(i + "Try"),
                                 insufficientcoinsPanel=ref("SkinNotEnough"), priceBG=ref(i + "PriceBG"))],
               children=[obj(i + "Swatch", "Swatch", comps=[rect(50, 90, 80, 80), image(SKIN_COLOURS[material], "circle")]),
                         obj(i + "Lock", "Lock", comps=[rect(130, 140, 40, 40), image((1, 1, 1, 0.8), "panel")]),
                         obj(i + "Icon", "Icon", comps=[rect(10, 140, 40, 40), image(GOLD, "diamond")]),
                         obj(i + "PriceBG", "PriceBG", comps=[rect(20, 15, 140, 60), image((0, 0, 0, 0.5), "panel")]),
                         obj(i + "Price", "BuyAmount", comps=[rect(20, 15, 140, 60), label(str(price), 30, GOLD)]),
                         # Lends this skin for one level for an advert.
                         button(i + "Try", 150, 15, 30, 30, "", rewarded(f"zentri_rewarded_menu_tryBall{n}"),
                                sprite="button")])


def preview_ball():
    """The skin screen's preview ball, in the open middle of the hub's view while the screen is."""
    return obj("ballCustom", "Ball_Custom", [0.55, 1.15, -1.0], active=False, comps=[
        comp("MeshRenderer", mesh="sphere", material="BallDefault"),
        comp("BallSkin", materials=BALL_SKINS, defalt="BallDefault")])


def customization():
    """The skin grid on the left, the preview ball in the open middle of the hub's view."""
    screen = obj("Container", "Container", scale=[1, 0, 1], comps=[rect(0, 0, WIDTH, HEIGHT)], children=[
        box("SkinGrid", 20, 20, 640, 600, children=[
            text("SkinTitle", 0, 530, 640, 60, "CUSTOMISE YOUR BALL", 38, GOLD),
            wallet("SkinWallet", 225, 480),
            button("DiamondsAdButton", 425, 480, 90, 50, "+10", [call("hubEconomy", "Ad_Diamonds", "OnDiamondsWatchAdClicked", True)] +
                   rewarded("zentri_rewarded_diamond"), sprite="button_orange", size=26),
            obj("SkinPanel", "SkinPanel", comps=[rect(20, 90, 600, 380), comp("Customize_UI")],
                children=[skin_entry(n, m, p) for n, (m, p) in enumerate(SKINS, start=1)]),
            button("DefaultSkinButton", 20, 15, 280, 65, "DEFAULT LOOK", [call("ballCustom", "BallSkin", "defaultSkin")],
                   sprite="button_grey", size=24),
            button("CustomizeBack", 340, 15, 280, 65, "DONE", [call("skinChanger", "SkinChange", "OnExitBtn"),
                                                                 set_active("ballCustom", False)],
                   sprite="button_red", size=26)]),
        # Five adverts within the offer's 90 s buy the last skin of the grid; then the offer goes.
        box("AdsOffer", 980, 20, 280, 190, children=[
            text("AdsOfferTitle", 0, 140, 280, 45, "5 ADVERTS: A SKIN", 24, GOLD),
            text("AdsOfferWatched", 60, 95, 80, 45, "0", 30),
            text("AdsOfferTotal", 140, 95, 80, 45, "/5", 30),
            text("AdsOfferTimer", 0, 60, 280, 40, "01:30", 26),
            button("AdsOfferWatch", 40, 10, 200, 50, "WATCH", [call("AdsOffer", "TimerForAds", "AdsToWatch")] +
                   rewarded("zentri_rewarded_menu_item1"), sprite="button_orange", size=24)],
            extra=[comp("TimerForAds", timecount=90, minutes=1, seconds=30, timerLabel=ref("AdsOfferTimer"),
                        currentAdText=ref("AdsOfferWatched"), TotalAdText=ref("AdsOfferTotal"),
                        TimerEvent=[set_active("AdsOffer", False)])]),
        box("SkinNotEnough", 390, 230, 500, 260, active=False, children=[
            text("SkinNotEnoughText", 0, 130, 500, 100, "Not enough diamonds", 34),
            button("SkinNotEnoughOk", 150, 30, 200, 80, "OK", [set_active("SkinNotEnough", False)])]),
    ])
    return obj("skinChanger", "SkinChanger", comps=[rect(0, 0, WIDTH, HEIGHT), comp("SkinChange")], children=[screen])


# -------------------------------------------------------------------------------- strip

def strip():
    """The hub's economy buttons in a row over the showroom, below the hub's top bar and between
    its side panels."""
    return box("EconomyStrip", 392, 566, 580, 70, color=(0, 0, 0, 0.45), children=[
        button("WheelButton", 6, 6, 100, 58, "WHEEL", [set_active("WheelPanel", True)], sprite="button_orange", size=22),
        button("DailyButton", 112, 6, 100, 58, "DAILY", [set_active("DailyPanel", True)], sprite="button_orange", size=22),
        obj("chestButton", "ChestButton", comps=[
            rect(218, 6, 110, 58), image(WHITE, "button_green"),
            comp("Button", onClick=[call("chestButton", "Chest", "ChestClick")]),
            comp("Chest", msToWait=CHEST_WAIT_MS, chestTimer=ref("ChestTimer"), Panel=ref("ChestPanel"), u2=ref("energy"))],
            children=[obj("ChestTimer", "ChestTimer", comps=[rect(0, 0, 110, 58), label("CHEST", 16)])]),
        obj("EnergyBarBack", "EnergyBarBack", comps=[rect(334, 20, 100, 30), image((0, 0, 0, 0.6), "panel")], children=[
            obj("EnergyBar", "EnergyBar", comps=[rect(0, 0, 100, 30), image((0.3, 0.9, 0.4, 1), "", type=3, fillMethod=0)])]),
        button("EnergyButton", 438, 6, 50, 58, "+", [set_active("EnergyPanel", True)], size=34),
        button("CustomizeButton", 494, 6, 80, 58, "SKIN", [call("skinChanger", "SkinChange", "OnClickBtn"),
                                                           set_active("ballCustom", True)],
               sprite="button", size=22),
    ])


def hub_economy():
    managers = [
        obj("wheelManager", "WheelManager", comps=[comp(
            "FortuneWheelManager", CoinButton=ref("PaidSpinButton"), TurnButton=ref("SpinButton"), AdKey=ref("SpinAdButton"),
            Spin_Coin=ref("SpinForAdButton"), SpinBT=ref("SpinTimer"), Circle=ref("wheelDisc"), TurnCost=200,
            CoinRewarded=ref("WheelPrize"), CoinRewardedTXT=ref("WheelPrizeAmount"), MstoWait=FREE_SPIN_WAIT_MS,
            insufficient=ref("WheelNotEnough"))]),
        obj("dailyRewards", "DailyRewards", comps=[comp(
            "DailyRewardsManager", dailyRewards=[{"icon": "diamond", "reward_type": "Coins", "amount": 0}],
            randButtons=[ref(f"DailyCard{n}") for n in range(3)], dueTime=ref("DailyDueText"), dueTimeBg=ref("DailyComeBack"),
            claimBtn=ref("DailyClaimButton"), adBtn=ref("DailyDoubleButton"), infoText=ref("DailyInfo"),
            DeltaCoinsText=ref("DailyDelta"), DeltaIcon=ref("DailyDeltaIcon"), iOverrideQuesMark="diamond",
            backBtn=ref("DailyBack"), DailyRewardsPopup=ref("DailyResult"), InfoTxtGameObj=ref("DailyInfo"),
            UiContainer=ref("DailyCards"), x2Button=ref("DailyX2"), coinTemplate="FlyingCoin",
            startPoint=ref("DailyStart"), endPointCoin=ref("DailyWalletIcon"))]),
        obj("energy", "Energy", comps=[
            comp("EnergyTimer", msToWait=ENERGY_WAIT_MS, energyTimer=ref("EnergyTimerText"), Panel=ref("EnergyRefilling"),
                 TimerEvent=[call("energy", "U2", "HealthUpdate")]),
            comp("U2", HealthPanel=ref("EnergyBar"))]),
    ]
    canvas = obj("economyCanvas", "EconomyCanvas",
                 comps=[comp("Canvas", scaleMode=1, referenceResolution=[WIDTH, HEIGHT], sortOrder=5, worldScale=100)],
                 children=[strip(), wheel_panel(), daily_panel(), chest_panel(), energy_panel(), customization(),
                           # Where the hub shows its wallet: coin bursts end there.
                           obj("walletTarget", "WalletTarget", comps=[rect(1080, 650, 44, 44)]),
                           obj("CoinAnim", "CoinAnim", comps=[rect(620, 340, 40, 40), comp(
                               "CoinAnimation", coinTemplate="BurstCoin", target=ref("walletTarget"), maxCoins=30,
                               minAnimDuration=0.5, maxAnimDuration=1.1, easeType="inOutSine", spread=1.5)])])
    root = obj("hubEconomy", "HubEconomy", comps=[
        comp("AdReference", TotalScores=[ref("WheelWallet"), ref("DailyWallet"), ref("SkinWallet")], AD2=ref("hubEconomy"),
             SpinWheelCanvas=ref("WheelPanel"), InSufficient=ref("SkinNotEnough")),
        # The hub's reward dispatcher: trial k lends the skin of entry k.
        comp("AdsManager2", cBall=[ref(f"Skin{n}") for n in range(1, len(SKINS) + 1)]),
        comp("AdsRef"), comp("Ad_Diamonds")],
        children=managers + [canvas, preview_ball()])
    return root


def coin_template(name):
    return {"name": name, "object": obj(name.lower(), name, comps=[rect(0, 0, 36, 36), image(GOLD, "diamond")])}


# --------------------------------------------------------------------------- play energy

def play_energy():
    """Day_Car's energy bar (U1 spends 10 a level), the slider health bar and the two countdowns."""
    return obj("playEnergy", "PlayEnergy", children=[
        obj("playEnergyCanvas", "PlayEnergyCanvas",
            comps=[comp("Canvas", scaleMode=1, referenceResolution=[WIDTH, HEIGHT], sortOrder=4)], children=[
                obj("PlayEnergyBack", "PlayEnergyBack", comps=[rect(20, 590, 220, 36), image((0, 0, 0, 0.6), "panel")],
                    children=[obj("PlayEnergyBar", "PlayEnergyBar", comps=[
                        rect(0, 0, 220, 36), image((0.3, 0.9, 0.4, 1), "", type=3, fillMethod=0),
                        comp("U1", HealthPanel=ref("PlayEnergyBar"))])]),
                obj("PlayHealth", "PlayHealth", comps=[rect(20, 550, 220, 24), comp("Slider", maxValue=100, interactable=False,
                                                                                    fillRect=ref("PlayHealthFill")),
                                                       comp("HealthBar", slider=ref("PlayHealth"))],
                    children=[obj("PlayHealthFill", "Fill", comps=[rect(0, 0, 220, 24), image((0.9, 0.2, 0.3, 1), "panel")])]),
                obj("BatteryCount", "BatteryCount", comps=[rect(250, 590, 80, 36), label("", 28, GOLD),
                                                          comp("CountDownBattery", timecount=45, timerLabel=ref("BatteryCount"))]),
                obj("DiamondCount", "DiamondCount", comps=[rect(250, 550, 80, 36), label("", 28, GOLD),
                                                          comp("CountDownTimer", timecount=30, timerLabel=ref("DiamondCount"))]),
            ])])


# ------------------------------------------------------------------------------- ball shop

BALL_MATERIALS = ["BallSkin1", "BallSkin2", "BallSkin3", "BallSkin4"]


def ball_page(n):
    nxt = n % 4 + 1
    prev = (n + 2) % 4 + 1
    page = obj(f"page{n}", f"Ball{n}Page", active=False, comps=[rect(0, 0, WIDTH, HEIGHT), comp(
        "shopmanager", ballNo=n, ballName=f"ShopBall{n}", buyBtn=ref(f"buy{n}"), selectBtn=ref(f"select{n}"),
        priceTag=ref(f"price{n}"), previousBall=ref(f"ball{prev}"), thisBall=ref(f"ball{n}"), nextBall=ref(f"ball{nxt}"),
        previousBallUI=ref(f"page{prev}"), thisballUI=ref(f"page{n}"), nextBallUI=ref(f"page{nxt}"),
        noDiamondError=ref("noDiamonds"), hand=ref(f"hand{n}"), diamondAud=ref("buySound"), fade=ref("fade")),
        comp("AudioSource", clip="click.wav")], children=[
        text(f"BallName{n}", 440, 560, 400, 70, f"BALL {n}", 48, GOLD),
        box(f"price{n}", 540, 200, 200, 60, color=(0, 0, 0, 0.5), children=[
            text(f"Price{n}Text", 0, 0, 200, 60, "10", 34, GOLD)]),
        button(f"buy{n}", 440, 110, 180, 80, "BUY", [call(f"page{n}", "shopmanager", "OnBuy")]),
        button(f"select{n}", 660, 110, 180, 80, "SELECT", [call(f"page{n}", "shopmanager", "OnSelectPressed")],
               sprite="button"),
        obj(f"hand{n}", f"Hand{n}", active=False, comps=[rect(850, 120, 60, 60), image(GOLD, "arrow_left")]),
        button(f"next{n}", 1120, 320, 110, 110, ">", [call(f"page{n}", "shopmanager", "NextButtonpressed")], sprite="button"),
        button(f"previous{n}", 50, 320, 110, 110, "<", [call(f"page{n}", "shopmanager", "PreviousButtonpressed")],
               sprite="button")])
    return page


def ball_shop():
    balls = [obj(f"ball{n}", f"Ball{n}", [0, 1.2, 0], active=False,
                 comps=[comp("MeshRenderer", mesh="sphere", material=BALL_MATERIALS[n - 1])]) for n in range(1, 5)]
    canvas = obj("canvas", "Canvas", comps=[comp("Canvas", scaleMode=1, referenceResolution=[WIDTH, HEIGHT])], children=[
        text("ShopTitle", 340, 640, 600, 70, "BALL SHOP", 52, GOLD),
        box("walletBox", 40, 640, 260, 60, color=(0, 0, 0, 0.45), children=[
            obj("walletIcon", "WalletIcon", comps=[rect(8, 10, 40, 40), image(GOLD, "diamond")]),
            obj("shopWallet", "ShopWallet", comps=[rect(50, 0, 200, 60), label("", 30, GOLD)])]),
        obj("caption", "Caption", comps=[rect(40, 590, 300, 40), label("", 22), comp("showDiamond")]),
        button("back", 1150, 630, 100, 70, "BACK", [call("shop", "shopScript", "GoBack")], sprite="button_red", size=24),
    ] + [ball_page(n) for n in range(1, 5)] + [
        box("noDiamonds", 390, 230, 500, 260, active=False, children=[
            text("NoDiamondsText", 0, 120, 500, 100, "You need 10 diamonds", 32),
            button("noDiamondsOk", 150, 30, 200, 80, "OK", [set_active("noDiamonds", False)])]),
        box("lessDiamonds", 390, 230, 500, 260, active=False, children=[
            text("LessDiamondsText", 0, 120, 500, 100, "Collect diamonds in the levels", 30),
            button("lessDiamondsOk", 150, 30, 200, 80, "OK", [call("shop", "shopScript", "OKPressedInMessage")])]),
        obj("fade", "Fade", active=False, comps=[rect(0, 0, WIDTH, HEIGHT), image((0, 0, 0, 1))]),
    ])
    shop = obj("shop", "Shop", comps=[comp("shopScript", **{
        **{f"ball{n}UI": ref(f"page{n}") for n in range(1, 5)}, **{f"ball{n}": ref(f"ball{n}") for n in range(1, 5)},
        "lessDiamondmessage": ref("lessDiamonds"), "diamondText": ref("shopWallet"), "fade": ref("fade")}),
        comp("AudioSource", clip="click.wav")])
    return [
        obj("camera", "Main Camera", [0, 1.6, -4], rot=[5, 0, 0], tag="MainCamera", comps=[comp("Camera", fieldOfView=60)]),
        obj("sun", "Sun", [0, 10, 0], rot=[50, -30, 0], comps=[comp("Light", type=0, intensity=1.1)]),
        obj("buySound", "BuySound", comps=[comp("AudioSource", clip="diamond.wav")]),
        shop, canvas] + balls


# ------------------------------------------------------------------------------ animation

CARD_FLIP = {
    "clips": {"Flip": {"length": 0.5, "loop": False, "tracks": [
        {"path": "Icon", "property": "scale", "interpolation": "linear",
         "keys": [[0, [1, 1, 1]], [0.25, [0, 1, 1]], [0.5, [1, 1, 1]]]}]}},
    "states": [{"name": "Flip", "clip": "Flip", "loop": False}],
}


def write(relative, data):
    path = os.path.join(CONTENT, relative)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path), len(json.dumps(data)), "bytes")


write("templates/HubEconomy.json", {"name": "HubEconomy", "object": hub_economy()})
write("templates/FlyingCoin.json", coin_template("FlyingCoin"))
write("templates/BurstCoin.json", coin_template("BurstCoin"))
write("templates/PlayEnergy.json", {"name": "PlayEnergy", "object": play_energy()})
write("scenes/BallShop.json", {"objects": ball_shop()})
write("animations/CardFlip.json", CARD_FLIP)

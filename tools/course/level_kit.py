"""Building blocks for course-like scenes (the course levels, the tutorial and the level-list
play scene): the ball, its camera rig, sounds, hit effects, and a screen with both on-screen
control sets (the hold buttons and the joystick; "InputOpt" keeps one), their left-handed
places, the pause, game-over and level-complete panels.

    objects = course_objects + level_objects("Level 1", next_level="Level2", home="LevelSelector")
"""

import course_kit
from course_kit import ball_objects, inst, sound_and_effect_objects  # noqa: F401 (inst for the generators)
from menu_kit import GOLD, SOFT, button, call, canvas, comp, full_screen, image, label, obj, rect, ref

# The course levels in play order, with the titles their banners and the level selector show.
COURSE_LEVELS = [("Level1", "First Roll"), ("Level2", "Windy Bend"), ("Level3", "Trap Alley"),
                 ("Level4", "Narrow Ridge"), ("Level5", "Storm Run")]

# ---------------------------------------------------------------------------------- the ball


def camera_objects(start):
    """The test course's camera rig and desktop controls, and a swipe across the screen (not on a
    control) turns the camera a quarter; the sun comes with the level set-up."""
    rig, desktop, _sun = course_kit.camera_objects(start)
    desktop["components"].append(comp("SwipeDetector", onSwipeRight=[call("camYaw", "newCamRotator", "RightButtonUp")],
                                      onSwipeLeft=[call("camYaw", "newCamRotator", "LeftArrowUp")]))
    return [rig, desktop]


def sun_objects(sky="Day", fog=(0.7, 0.78, 0.86, 1), sun_rotation=(50, -30, 0), intensity=1.1):
    return [
        obj("sun", "Sun", pos=[0, 20, 0], rot=list(sun_rotation), comps=[comp("Light", type=0, intensity=intensity)]),
        obj("levelSetup", "LevelSetup", comps=[comp("Level_Controller", skyBoxMat=sky, fogColor=list(fog),
                                                    directionLPos=[0, 20, 0], directionLRotation=list(sun_rotation),
                                                    directionLightTransform=ref("sun"), intensityValue=intensity)]),
    ]


SPLASH_TEMPLATE = {"name": "Splash", "object": {"name": "Splash", "components": [
    {"type": "ParticleEffect", "fields": {"preset": "WaterSplash", "playOnAwake": True, "duration": 1.5}},
    {"type": "SpawnedEffect"}]}}

# ---------------------------------------------------------------------------------- screen

W = 1280


def hold_button(id_, name, x, y, direction, inverted_x, active=None):
    def calls(op):
        return [call("ball", "BallController", direction + op)]
    return obj(id_, name, active=active, comps=[rect(x, y, 130, 130), image((1, 1, 1, 0.7), "arrow_" + direction.lower()),
                                 comp("EventTrigger", pointerDown=calls("ButtonStay"), pointerUp=calls("ButtonEscape"),
                                      pointerExit=calls("ButtonEscape")),
                                 comp("InvertControls", xPos=inverted_x, yPos=y)])


def hud_button(id_, name, x, y, w, h, words, calls, inverted_x=None):
    extra = [comp("InvertControls", xPos=inverted_x, yPos=y)] if inverted_x is not None else None
    return button(id_, name, x, y, w, h, words, calls, sprite="button_grey", size=40, extra=extra)


def button_set(shown=True, chosen_by_player=True):
    """The four hold buttons; in a level destroyJoystick keeps them only when "InputOpt" says so."""
    off = None if shown else False
    return obj("buttonSet", "ButtonSet", comps=[rect(0, 0, W, 720)] +
               ([comp("destroyJoystick", isThisJS=False)] if chosen_by_player else []),
               children=[hold_button("leftButton", "LeftButton", 40, 40, "Left", 960, off),
                         hold_button("rightButton", "RightButton", 190, 40, "Right", 1110, off),
                         hold_button("upButton", "UpButton", 1110, 190, "Up", 40, off),
                         hold_button("downButton", "DownButton", 1110, 40, "Down", 40, off)])


def control_sets():
    """The two on-screen control sets; destroyJoystick keeps the one "InputOpt" names."""
    stick = obj("joystickSet", "JoystickSet", comps=[rect(0, 0, W, 720), comp("destroyJoystick", isThisJS=True),
                                                     comp("BallJoystick", jStick=ref("joystick"), ball=ref("ball"))],
                children=[obj("joystick", "Joystick", comps=[
                    rect(360, 40, 240, 240), image((1, 1, 1, 0.22), "circle"), comp("VirtualJoystick"),
                    comp("InvertControls", xPos=W - 360 - 240, yPos=40)], children=[
                    obj("joystickKnob", "Knob", comps=[comp("RectTransform", sizeDelta=[100, 100]),
                                                       image((1, 1, 1, 0.8), "circle")])])])
    return [button_set(), stick]


# The level-list play scene's navigation: each goes through the level scene's advert flow, with
# the advert counter of its placement beside it.
AD_FLOWS = {
    "retry_pause": [call("ads", "AdCallRefScene2", "InterstitialAd_Pause_HomeOrRestart"),
                    call("ads", "AdCallRefScene2", "Retry_Pause")],
    "retry_failed": [call("ads", "AdCallRefScene2", "InterstitialAd_LevelFailed"),
                     call("ads", "AdCallRefScene2", "Retry_Button_Failed")],
    "home": [call("pauseMenu", "Pause", "Home_Return"), call("ads", "AdCallRefScene2", "InterstitialAd_Pause_HomeOrRestart"),
             call("ads", "AdCallRefScene2", "ButtonPauseToHome")],
    "skip": [call("ads", "AdCallRefScene2", "ButtonSkipLevel")],
}


def level_canvas(level_title, home, controls=None, complete_buttons=None, extra=None, ad_flows=False):
    hud = (controls if controls is not None else control_sets()) + [
        hud_button("turnLeft", "TurnLeftButton", 40, 560, 110, 110, "<", [call("camYaw", "newCamRotator", "LeftArrowUp")]),
        hud_button("turnRight", "TurnRightButton", 1130, 560, 110, 110, ">",
                   [call("camYaw", "newCamRotator", "RightButtonUp")]),
        hud_button("pauseButton", "PauseButton", 1130, 430, 110, 90, "II",
                   [call("ball", "BallController", "PauseButtonPressed")], inverted_x=40),
        hud_button("shieldButton", "ShieldButton", 1130, 330, 110, 90, "S",
                   [call("ball", "BallController", "Shield")], inverted_x=40),
        obj("diamondIcon", "DiamondIcon", comps=[rect(560, 655, 40, 40), image((0.35, 0.9, 1, 1), "diamond")]),
        obj("diamondLabel", "DiamondLabel", comps=[rect(610, 650, 140, 50), label("0", 36, GOLD, 3)]),
    ] + [obj(f"h{i}", f"Health{i}", comps=[rect(180 + (i - 1) * 55, 655, 45, 45), image((1, 0.2, 0.3, 1), "heart")])
         for i in range(1, 5)]

    def panel(id_, name, words, buttons):
        return full_screen(id_, name, (0, 0, 0, 0.75), active=False, children=[
            obj(id_ + "Title", "Title", comps=[rect(340, 520, 600, 80), label(words, 56)])] + buttons)

    def menu(id_, name, y, words, calls, sprite="button_green"):
        return button(id_, name, 490, y, 300, 90, words, calls, sprite=sprite)

    home_calls = [call("pauseMenu", "Pause", "Home_Return"), call("flow", "MainMenu", "LoadLevel", home)]
    retry_pause = retry_failed = [call("ball", "BallController", "Retry")]
    skip = [call("flow", "MainMenu", "LoadLevel", "NextCourse")]
    if ad_flows:
        home_calls, retry_pause, retry_failed, skip = (AD_FLOWS[k] for k in ("home", "retry_pause", "retry_failed", "skip"))
    complete = complete_buttons or [
        menu("next", "NextButton", 330, "Next", [call("ball", "BallController", "NextLevel")]),
        menu("again", "RestartButton", 220, "Again", [call("ball", "BallController", "Restart")], "button"),
    ]
    screen_objects = [
        obj("hud", "InGameUI", comps=[rect(0, 0, W, 720)], children=hud),
        obj("levelName", "LevelName", active=False, comps=[rect(340, 480, 600, 100), label(level_title, 56)]),
        obj("pauseMenu", "PauseMenu", active=False, comps=[rect(0, 0, W, 720), image((0, 0, 0, 0.75)), comp("Pause")],
            children=[
            obj("pauseTitle", "Title", comps=[rect(440, 520, 400, 80), label("Paused", 56)]),
            menu("resume", "ResumeButton", 380, "Resume", [call("ball", "BallController", "ResumeBtn_Pressed")]),
            menu("retryPause", "RetryButton", 270, "Retry", retry_pause, "button"),
            menu("home", "HomeButton", 160, "Home", home_calls, "button_grey")]),
        panel("gameOver", "GameOver", "Game Over", [
            menu("retry", "RetryButton", 330, "Retry", retry_failed),
            button("skipLevel", "SkipLevel", 490, 220, 300, 90, "Skip level", skip, sprite="button_orange", active=False),
            menu("homeOver", "HomeButton", 110, "Home", home_calls, "button_grey")]),
        panel("levelComplete", "LevelComplete", "Level Complete", complete),
        full_screen("fade", "Fade", (0, 0, 0, 1), active=False),
        obj("loadingText", "LoadingText", active=False, comps=[rect(490, 60, 300, 60), label("Loading...", 36, SOFT)]),
    ]
    return canvas(screen_objects[:1] + (extra or []) + screen_objects[1:])


def level_objects(level_title, next_level, home, start=(0, 0.5, 0), controls=None, complete_buttons=None,
                  sky=None, screen_extra=None, ad_flows=False):
    """The ball, camera rig, sun, sounds, effects, flow buttons and screen of a course-like scene.
    `screen_extra` widgets sit over the HUD and under the panels; `ad_flows` sends retry, home and
    skip through the level scene's advert flows (the level-list play scene)."""
    start = list(start)
    return (ball_objects("levelName", next_level, start) + camera_objects(start) + sun_objects(**(sky or {})) +
            sound_and_effect_objects() +
            [obj("flow", "Flow", comps=[comp("MainMenu", Loading=ref("loadingText"))]),
             level_canvas(level_title, home, controls, complete_buttons, screen_extra, ad_flows)])

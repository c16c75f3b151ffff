"""The shooter scenes' input: the input manager with its four configurations, and the phone's
on-screen controls (a move stick, a look pad, jump, run, fire and crouch)."""

from course_kit import comp, image, obj, rect, ref


def input_objects():
    configurations = ["KeyboardAndMouse", "Windows_Gamepad", "OSX_Gamepad", "Linux_Gamepad"]
    return obj("input", "Input", comps=[
        comp("InputManager", inputConfigurations=configurations, playerOneDefault="KeyboardAndMouse"),
        comp("StandaloneController"),
        comp("InputAdapter")])


def touch_button(id_, name, x, y, key):
    return obj(id_, name, comps=[rect(x, y, 120, 120, (1, 0)), image((1, 1, 1, 0.5)),
                                 comp("OnScreenButton", key=key)])


def touch_controls():
    """The phone's controls: a move stick lower left, a look pad over the right half, and
    buttons for jump, run, fire and crouch."""
    stick = obj("moveStick", "MoveStick", comps=[rect(60, 60, 240, 240), image((1, 1, 1, 0.35)),
                                                comp("OnScreenStick", radius=100, deadZone=0.3, knob=ref("stickKnob"))],
                children=[obj("stickKnob", "Knob", comps=[
                    comp("RectTransform", anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], pivot=[0.5, 0.5],
                         anchoredPosition=[0, 0], sizeDelta=[100, 100]),
                    image((1, 1, 1, 0.6))])])
    pad = obj("lookPad", "LookPad", comps=[rect(640, 0, 640, 720), image((1, 1, 1, 0.0)),
                                          comp("OnScreenLookPad", sensitivity=0.5)])
    buttons = [touch_button("jumpButton", "JumpButton", -160, 60, "Space"),
               touch_button("runButton", "RunButton", -300, 60, "LeftShift"),
               touch_button("fireButton", "FireButton", -160, 200, "Mouse0"),
               touch_button("crouchButton", "CrouchButton", -300, 200, "C")]
    # The look pad lies under the buttons (drawn first), so a press on a button is the button's.
    return obj("canvas", "Canvas", comps=[comp("Canvas", scaleMode=1, referenceResolution=[1280, 720])],
               children=[obj("touchControls", "TouchControls", comps=[rect(0, 0, 1280, 720)],
                             children=[pad, stick] + buttons)])

"""Building blocks for the menu and flow scenes: scene objects, and the widgets of a screen laid
out on a 1280 x 720 canvas (origin at the lower left, sizes in canvas units).

A screen is a list of objects; screen(...) wraps its widgets in a canvas over a full-screen
background and adds the menu camera:

    write_scene("StartMenu", screen([title("ZARNQUILL"), menu_button(...)], extra=[...]))
"""

import json
import os

from course_kit import call, comp, obj, ref  # noqa: F401 (re-exported for the generators)

WIDTH, HEIGHT = 1280, 720
WHITE = (1, 1, 1, 1)
GOLD = (1, 0.84, 0.2, 1)
SOFT = (0.8, 0.86, 0.95, 1)
NIGHT = (0.07, 0.1, 0.2, 1)
CENTER = 4  # TextAnchor.MiddleCenter
LEFT = 3    # TextAnchor.MiddleLeft

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content"))


def set_active(target, on):
    return call(target, "GameObject", "SetActive", on)


def press(frame, widget):
    """An input-script event: a finger on the named button, down at `frame`, the click a frame
    later."""
    return {"frame": frame, "type": "buttonHold", "widget": widget, "hold": 1}


def rect(x, y, w, h, pivot=(0, 0)):
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[0, 0], pivot=list(pivot), anchoredPosition=[x, y],
                sizeDelta=[w, h])


def image(color=WHITE, sprite="", **extra):
    return comp("Image", color=list(color), sprite=sprite, **extra)


def label(text, size=32, color=WHITE, align=CENTER):
    return comp("Text", text=text, fontSize=size, color=list(color), alignment=align)


def text(id_, x, y, w, h, words, size=32, color=WHITE, align=CENTER, active=None):
    return obj(id_, id_[0].upper() + id_[1:], comps=[rect(x, y, w, h), label(words, size, color, align)],
               active=active)


def box(id_, x, y, w, h, color=(1, 1, 1, 0.1), sprite="panel", children=None, active=None, extra=None):
    return obj(id_, id_[0].upper() + id_[1:], comps=[rect(x, y, w, h), image(color, sprite)] + (extra or []),
               children=children, active=active)


def title(words, y=560, size=72, color=GOLD):
    return text("title", 140, y, 1000, 110, words, size, color)


def button(id_, name, x, y, w, h, words, calls, sprite="button_green", size=34, interactable=True, extra=None,
           active=None, children=None):
    fields = {"onClick": calls}
    if not interactable:
        fields["interactable"] = False
    kids = [obj(id_ + "Label", "Label", comps=[rect(0, 0, w, h), label(words, size)])] if words else []
    return obj(id_, name, comps=[rect(x, y, w, h), image(WHITE, sprite), comp("Button", **fields)] + (extra or []),
               children=kids + (children or []), active=active)


def full_screen(id_, name, color, children=None, active=None):
    return obj(id_, name, comps=[rect(0, 0, WIDTH, HEIGHT), image(color)], children=children, active=active)


def canvas(children, id_="canvas"):
    return obj(id_, "Canvas", comps=[comp("Canvas", scaleMode=1, referenceResolution=[WIDTH, HEIGHT])],
               children=children)


def menu_camera():
    """The menu's own camera; it steps aside in the garage scenes, which bring theirs."""
    return obj("menuCamera", "MenuCamera", pos=[0, 1, -10], tag="MainCamera",
               comps=[comp("Camera", fieldOfView=60), comp("MenuCamera")])


def screen(widgets, extra=None, color=NIGHT):
    """A menu scene: the camera, then a canvas with the background under the widgets."""
    return [menu_camera()] + (extra or []) + [canvas([full_screen("background", "Background", color)] + widgets)]


def fade(active=False):
    return full_screen("fade", "Fade", (0, 0, 0, 0.85), active=active,
                       children=[text("fadeText", 440, 320, 400, 80, "Loading...", 40, SOFT)])


def write_scene(name, objects, templates=None):
    scene = {"objects": objects}
    if templates:
        scene = {"templates": templates, "objects": objects}
    path = os.path.join(CONTENT, "scenes", name + ".json")
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    return path

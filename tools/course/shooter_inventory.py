"""The range's inventory side: the player's HUD (health, ammunition, weapon, crosshair, the
message and pickup hint panels and the level-failed panel, all inside the player template,
since a template spawned at run time cannot reach scene objects), the player's inventory
groups, weapons lying on the ground to take, and crates marked for the grab.

make_shooter_range.py calls add_to_player(player) once the player template has its weapons
under the camera (shooter_weapons.py), and objects(ground) with what it returned for the scene. The level-failed panel's id is
LEVEL_FAILED_PANEL: weapons' reload systems name it.
"""

from course_kit import box, comp, obj, ref
import shooter_weapons

LEVEL_FAILED_PANEL = "levelFailedPanel"
WIDTH, HEIGHT = 1280, 720
WHITE = [1, 1, 1, 1]
SHADE = [0, 0, 0, 0.45]

# The crosshair's spread by the held weapon's state: wide while moving or firing, tight while
# crouched, gone while aiming (the bars hide then anyway). Speeds in canvas units per second.
CROSSHAIR = [
    {"state": "Idle", "force": 1.0, "speed": 60},
    {"state": "Walk", "force": 1.6, "speed": 80},
    {"state": "Run", "force": 2.4, "speed": 120},
    {"state": "Fire", "force": 2.0, "speed": 240},
    {"state": "Sight", "force": 0.6, "speed": 200},
    {"state": "Reload", "force": 1.3, "speed": 60},
    {"state": "Crouch", "force": 0.8, "speed": 60},
    {"state": "TakeUp", "force": 1.0, "speed": 60},
]


def rect(x, y, w, h, anchor=(0, 0), pivot=(0, 0)):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), pivot=list(pivot),
                anchoredPosition=[x, y], sizeDelta=[w, h])


def label(id_, x, y, w, h, text="", size=30, anchor=(0, 0), align=3):
    return obj(id_, id_[0].upper() + id_[1:], comps=[
        rect(x, y, w, h, anchor), comp("Text", text=text, fontSize=size, color=WHITE, alignment=align)])


def crosshair_bar(id_, x, y, w, h):
    return obj(id_, id_[0].upper() + id_[1:], comps=[
        rect(x, y, w, h, (0.5, 0.5), (0.5, 0.5)), comp("Image", color=[1, 1, 1, 0.9], raycastTarget=False)])


def health_bar():
    """A track whose handle covers the health's share of it (a scroll bar's size)."""
    handle = obj("healthBarFill", "Fill", comps=[
        comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0], anchoredPosition=[0, 0],
             sizeDelta=[0, 0]),
        comp("Image", color=[0.85, 0.2, 0.2, 1], raycastTarget=False)])
    return obj("healthBar", "HealthBar", comps=[
        rect(14, 64, 262, 18), comp("Image", color=SHADE),
        comp("Scrollbar", size=1, interactable=False, handleRect=ref("healthBarFill"))], children=[handle])


def hud():
    """The player's canvas: the crosshair in the middle, health upper left, the weapon and its
    counts upper right (the touch controls have the lower corners), messages at the top
    between them, the pickup hint under the crosshair."""
    crosshair = obj("crosshair", "Crosshair", comps=[
        rect(0, 0, 80, 80, (0.5, 0.5), (0.5, 0.5)),
        comp("Crosshair", inventory=ref("player"), up=ref("crossUp"), down=ref("crossDown"),
             left=ref("crossLeft"), right=ref("crossRight"), crosshairParam=CROSSHAIR)],
        children=[crosshair_bar("crossUp", 0, 14, 3, 12), crosshair_bar("crossDown", 0, -14, 3, 12),
                  crosshair_bar("crossLeft", -14, 0, 12, 3), crosshair_bar("crossRight", 14, 0, 12, 3)])
    weapon = obj("weaponPanel", "WeaponPanel", comps=[rect(-330, -150, 310, 130, (1, 1)), comp("Image", color=SHADE)],
                 children=[label("bulletCountText", 150, 50, 90, 60, "--", 44, align=5),
                           label("clipCountText", 245, 56, 60, 40, "----", 24),
                           label("weaponNameText", 12, 8, 290, 36, "Hands", 24),
                           obj("weaponImage", "WeaponImage", comps=[
                               rect(12, 48, 120, 60), comp("Image", color=[1, 1, 1, 0.35], raycastTarget=False)])])
    # Health starts full; the HUD writes it from its first change on.
    health = obj("healthPanel", "HealthPanel", comps=[rect(20, -120, 290, 100, (0, 1)), comp("Image", color=SHADE)],
                 children=[label("healthCountText", 14, 14, 120, 40, "100%", 30), health_bar()])
    message = obj("messagePanel", "MessagePanel", active=False, comps=[
        rect(-300, -110, 600, 70, (0.5, 1)), comp("Image", color=SHADE)],
        children=[label("messageText", 0, 0, 600, 70, "", 30, align=4)])
    hint = obj("pickupHint", "PickupHint", active=False, comps=[
        rect(-200, -120, 400, 50, (0.5, 0.5)), comp("Image", color=SHADE)],
        children=[label("pickupHintText", 0, 0, 400, 50, "", 26, align=4)])
    failed = obj(LEVEL_FAILED_PANEL, "LevelFailed", active=False, comps=[
        rect(0, 0, WIDTH, HEIGHT), comp("Image", color=[0.25, 0, 0, 0.8])],
        children=[label("levelFailedTitle", 0, 380, WIDTH, 100, "LEVEL FAILED", 72, align=4),
                  label("levelFailedReason", 0, 300, WIDTH, 60, "Out of ammunition", 34, align=4)])
    return obj("hudCanvas", "HUD", comps=[
        comp("Canvas", scaleMode=1, referenceResolution=[WIDTH, HEIGHT]),
        comp("HUDManager", player=ref("player"), healthSlider=ref("healthBar"), healthCount=ref("healthCountText"),
             bulletCount=ref("bulletCountText"), clipCount=ref("clipCountText"), weaponName=ref("weaponNameText"),
             weaponImage=ref("weaponImage"), root=ref("messagePanel"), message=ref("messageText"))],
        children=[crosshair, health, weapon, message, hint, failed])


def add_to_player(player):
    """Gives the player template its inventory (from the weapons under its camera), the HUD
    and the pickup hint; the first carried weapon is in hand. Returns the weapons to lay on the
    ground, for objects()."""
    weapons = camera_weapons(player)
    groups, ground = layout(weapons)
    first = next((name for _, slots in groups for name, _ in slots if name), None)
    for child, name, _ in weapons:
        child["active"] = name == first
    root = player["object"]
    root["id"] = "player"
    root["components"].append(comp("PlayerInventory", fpsCamera=ref("fpCamera"), inventoryGroups=[
        {"name": name, "weaponCompartment": [dict({"key": key}, **({"weapon": w} if w else {})) for w, key in slots]}
        for name, slots in groups]))
    controller = next(c for c in root["components"] if c["type"] == "FPController")
    controller["fields"]["m_PickUpWeapon"].update(panel=ref("pickupHint"), textMessage=ref("pickupHintText"))
    root.setdefault("children", []).append(hud())
    return ground


def grab_crate(id_, name, pos):
    return obj(id_, name, pos, comps=[
        box([0.5, 0.5, 0.5]), comp("RigidBody", mass=4, drag=0.2, angularDrag=0.5), comp("Marking", markItem=0),
        comp("MeshRenderer", mesh="cube", material="Crate", size=[0.5, 0.5, 0.5])])


def objects(ground=()):
    """Crates to grab and throw on the concrete floor's right, and the weapons lying on the
    ground (what add_to_player returned)."""
    out = [grab_crate(f"grabCrate{i + 1}", f"GrabCrate {i + 1}", [2.2, 0.25, z]) for i, z in enumerate([3, 4.5])]
    for i, (name, fields) in enumerate(ground):
        label = fields.get("displayName", name.split("/")[-1]).replace(" ", "")
        out.append({"template": fields["drop"], "id": f"pickup{label}", "name": f"{label}Pickup",
                    "position": PICKUP_SPOTS[i % len(PICKUP_SPOTS)]})
    return out


# ---------------------------------------------------------------------------------- layout

KEYS = [f"Alpha{i}" for i in range(1, 10)]
# Where the weapons left on the ground lie: beside the lane on the concrete and wood floors.
PICKUP_SPOTS = [[1.6, 0.2, 6.0], [1.6, 0.2, 11.0], [-1.6, 0.2, 13.0]]


def camera_weapons(player):
    """The weapons under the player's camera, in order: (object, asset name, asset fields)."""
    assets = {f"weapons/{w['name']}": shooter_weapons.weapon_asset(w)["fields"] for w in shooter_weapons.WEAPONS}
    camera = next(c for c in player["object"].get("children", []) if c.get("id") == "fpCamera")
    out = []
    for child in camera.get("children", []):
        if child.get("tag") != "Weapon":
            continue
        ident = next((c for c in child["components"] if c["type"] == "WeaponIdentifier"), None)
        name = ident and ident.get("fields", {}).get("weapon")
        if not name:
            continue
        out.append((child, name, assets[name]))
    return out


def layout(weapons):
    """The inventory groups and the weapons left on the ground. Each group carries its weapons
    but the last, which lies on the ground: the first group keeps a compartment free for it,
    the others are full, so one pickup fills a free compartment and the other swaps."""
    groups = []
    for _, name, fields in weapons:
        group = next((g for g in groups if g[0] == fields["group"]), None)
        if not group:
            group = (fields["group"], [])
            groups.append(group)
        group[1].append((name, fields))
    inventory, ground, keys = [], [], iter(KEYS)
    for i, (group_name, members) in enumerate(groups):
        carried = members[:-1] if len(members) > 1 else members
        slots = [(name, next(keys)) for name, _ in carried]
        if len(members) > 1:
            ground.append(members[-1])
            if i == 0:
                slots.append((None, next(keys)))
        inventory.append((group_name, slots))
    return inventory, ground

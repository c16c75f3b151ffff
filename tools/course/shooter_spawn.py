"""The shooter's life cycle, for make_shooter_range.py: the range's two respawn points with
their panels, the thrown grenade and its explosion, and the small ShooterMenu scene that loads
the range behind a progress bar.

Respawn points (both watch the player; the first to bring him back wins):

  RespawnStart     a circle of radius 1.5 m at the start of the lane; automatic after 4 s
  RespawnPlatform  a 2 m (x) by 4 m (z) rectangle on the platform; after 2 s, on the R key

So a dead player either presses R from 2 s on and comes back on the platform, or waits and is
back at the start after 4 s. Each point has its panel (a heading and the countdown) and plays
the shield shimmer as the player reappears.

The grenade (template "Grenade", what the throwing weapon throws): a 0.16 m metal ball of
0.4 kg with a 3 s fuse; 60 damage to everything within 5 m and a push of 120 N for one step
(a loose 0.5 kg crate beside it leaves at about 4.5 m/s, one at the edge stays put).
"""

from course_kit import comp, obj, ref
from menu_kit import GOLD, SOFT, WHITE, box, button, call, canvas, image, rect, screen, text, title, write_scene

# ---------------------------------------------------------------------------------- respawn


def respawn_panel(id_, y, heading):
    """A panel across the top of the screen: a heading over the countdown."""
    return box(id_, 390, y, 500, 120, (0.05, 0.07, 0.12, 0.8), active=False, children=[
        text(id_ + "Heading", 20, 70, 460, 40, heading, 26, SOFT),
        text(id_ + "Message", 20, 15, 460, 50, "", 36, GOLD)])


def respawn_point(id_, name, pos, panel, **fields):
    return obj(id_, name, pos, comps=[
        comp("AudioSource"),
        comp("SpawnManager", player=ref("player"), sound="shield.wav", panel=ref(panel), message=ref(panel + "Message"),
             **fields)])


def objects():
    """What the range adds: the respawn panels' canvas and the two points."""
    panels = canvas([respawn_panel("respawnStartPanel", 560, "Back at the start"),
                     respawn_panel("respawnPlatformPanel", 420, "Or on the platform")], id_="respawnCanvas")
    panels["name"] = "RespawnCanvas"
    return [
        panels,
        respawn_point("respawnStart", "RespawnStart", [0, 1, 1], "respawnStartPanel",
                      shape=1, radius=1.5, time=4, autoSpawn=True),
        # The platform's top is at y = 1: the player's root stands 1 m above it.
        respawn_point("respawnPlatform", "RespawnPlatform", [0, 2, 29], "respawnPlatformPanel",
                      shape=0, lenght=4, weight=2, time=2, autoSpawn=False, spawnKey="R"),
    ]


# ---------------------------------------------------------------------------------- the grenade

GRENADE = {"name": "Grenade", "object": {"name": "Grenade", "components": [
    comp("SphereCollider", radius=0.08),
    comp("RigidBody", mass=0.4, drag=0.1, angularDrag=0.5),
    comp("MeshRenderer", mesh="sphere", material="Metal", size=[0.16, 0.16, 0.16]),
    comp("Grenade", radius=5, power=120, damage=60, effect="GrenadeExplosion", time=3)]}}

# A fireball burst with the heavy boom; it ends once both have played.
EXPLOSION = {"name": "GrenadeExplosion", "object": {"name": "GrenadeExplosion", "components": [
    comp("ParticleEffect", preset="Hit", duration=0.2, rate=0, bursts=[[0, 80]], maxParticles=120, lifetime=0.9,
         speed=7, spread=180, gravity=-0.2, size=0.6, startColor=[1, 0.7, 0.25, 1], endColor=[0.25, 0.22, 0.2, 0]),
    comp("AudioSource", clip="fire_blast.wav", playOnAwake=True),
    comp("SpawnedEffect")]}}

# ---------------------------------------------------------------------------------- the menu

MENU_KEY = "Space"


def menu_scene():
    loading = box("loadingBar", 240, 60, 800, 170, (0.05, 0.07, 0.12, 0.8), active=False, children=[
        text("loadingText", 20, 110, 760, 50, "Loading the range...", 32, SOFT),
        box("barBack", 20, 60, 760, 36, (0, 0, 0, 0.5), children=[
            obj("barFill", "BarFill", comps=[rect(0, 0, 760, 36), image(GOLD, type=3, fillMethod=0, fillOrigin=0,
                                                                        fillAmount=0)])]),
        text("progressText", 300, 10, 200, 44, "", 30, WHITE)])
    menu = obj("menu", "Menu", comps=[comp(
        "MenuManager", loadingBar=ref("loadingBar"), loadingFill=ref("barFill"), loadingText=ref("loadingText"),
        progress=ref("progressText"), compliteLoadingText="Press " + MENU_KEY + " to enter the range",
        openLoadedSceneKey=MENU_KEY, levelName="ShooterRange")])
    return screen([
        title("SHOOTING RANGE"),
        button("playRange", "PlayRange", 460, 380, 360, 90, "Play the range",
               [call("menu", "MenuManager", "SetLevelName", "ShooterRange"), call("menu", "MenuManager", "LoadScene")]),
        button("quit", "Quit", 460, 270, 360, 80, "Quit", [call("menu", "MenuManager", "QuitGame")],
               sprite="button_grey"),
        loading,
    ], extra=[menu])


# Clicks "Play the range" (its centre at 640, 425) and presses the key once the bar is full
# (the range builds in a frame or two, then the percentage climbs 2 a frame).
MENU_INPUT = {"events": [
    {"frame": 5, "type": "click", "position": [640, 425]},
    {"frame": 100, "type": "keyPress", "key": MENU_KEY}]}


def write_files(write):
    """Writes the grenade's templates, the ShooterMenu scene and its input script."""
    write("content/templates/Grenade.json", GRENADE)
    write("content/templates/GrenadeExplosion.json", EXPLOSION)
    print("wrote", write_scene("ShooterMenu", menu_scene()))
    write("content/inputs/ShooterMenu-load.json", MENU_INPUT)

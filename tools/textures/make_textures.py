#!/usr/bin/env python3
"""Writes the course's textures into content/textures/ as PNG files.

The textures are nearly grey: a material's colour tints them, so one ball texture serves every
ball skin, and the colour a level builder picks is the colour the player sees.

- ball.png: bands around the ball and a ring across them, so the player sees it roll.
- track.png: a tile with a bright rim and faint grain, so speed along a run shows.
- crate.png: planks with dark gaps and a frame.

Run it from the repository root: python3 tools/textures/make_textures.py
"""

import random

from png import write_png


def ball(x, y):
    # u runs around the ball (128 texels), v from pole to pole (64).
    band = (x // 16) % 2
    ring = abs(y - 32) < 3
    g = 1.0 if ring else (1.0 if band else 0.7)
    return (g, g, g, 1.0)


rng = random.Random(7)
grain = [[rng.uniform(-0.04, 0.04) for _ in range(64)] for _ in range(64)]


def track(x, y):
    edge = min(x, y, 63 - x, 63 - y)
    g = 0.95 if edge < 2 else (0.8 if edge < 4 else 0.9) + grain[y][x]
    return (g, g, g, 1.0)


def crate(x, y):
    edge = min(x, y, 63 - x, 63 - y)
    if edge < 5:
        g = 0.75 + grain[y][x]
    elif (y - 5) % 14 < 2:
        g = 0.35
    else:
        g = 0.95 + grain[y][(x * 3) % 64] * 2
    return (g, g * 0.97, g * 0.92, 1.0)


write_png("content/textures/ball.png", 128, 64, ball)
write_png("content/textures/track.png", 64, 64, track)
write_png("content/textures/crate.png", 64, 64, crate)

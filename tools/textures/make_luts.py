#!/usr/bin/env python3
"""Writes the colour-grading lookups into content/luts/ as PNG strips.

A lookup of size N is N tiles of N x N pixels side by side: tile b holds blue b / (N - 1), and
in a tile red rises from left to right and green from the top row down. A ColorGrading effect
maps each colour to the pixel at its place in the strip.

- identity.png: every colour to itself (grading on shows the picture unchanged).
- sepia.png: warm brown tones with most of the saturation gone.
- warm.png: a little more red and less blue, for sunny courses.

Run it from the repository root: python3 tools/textures/make_luts.py
"""

from png import write_png

N = 16


def strip(path, grade):
    def pixel(x, y):
        r, g, b = (x % N) / (N - 1), y / (N - 1), (x // N) / (N - 1)
        return (*grade(r, g, b), 1.0)
    write_png(path, N * N, N, pixel)


def identity(r, g, b):
    return r, g, b


def sepia(r, g, b):
    grey = 0.299 * r + 0.587 * g + 0.114 * b
    return min(1.0, grey * 1.07), grey * 0.87, grey * 0.62


def warm(r, g, b):
    return min(1.0, r * 1.08), g, b * 0.9


if __name__ == "__main__":
    for name, grade in (("identity", identity), ("sepia", sepia), ("warm", warm)):
        strip(f"content/luts/{name}.png", grade)

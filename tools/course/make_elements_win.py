#!/usr/bin/env python3
"""Writes content/inputs/ElementsCourse-win.json: an input script that wins ElementsCourse.

Held down, W drives the ball up to about 10 m/s, too fast for the gates to open in time and
for the stop before the bridge. The script taps W instead, a few frames in every 25, which
keeps the ball near 4 m/s, the way a player rolls through the course. Each phase below runs
until a frame number found by following the ball with --trace:

    build/default/app/zarnquill --headless --scene ElementsCourse \\
        --input content/inputs/ElementsCourse-win.json --frames 2700 --trace Ball

Run it from the repository root: python3 tools/course/make_elements_win.py
"""

import json
import os

PULSE = 25  # frames per tap cycle

# (until frame, key, frames held per cycle or None for one hold of the whole phase)
PHASES = [
    (60, "W", PULSE),    # a run-up from the start pad
    (478, "W", 12),      # through the timed gate and past the axe switch, onto the bridge switch
    (518, "S", None),    # brake: the bridge ahead drops
    (740, None, None),   # wait for it to come back
    (2700, "W", 12),     # over the bridge, through the crate and both group gates, over the wheel's
                         # switches, onto the lift and up, under the storm, past the finish to the goal
]


def events():
    out = []
    start = 1
    for until, key, held in PHASES:
        if key and held is None:
            out.append({"frame": start, "type": "keyPress", "key": key, "hold": until - start})
        elif key:
            for frame in range(start, until, PULSE):
                out.append({"frame": frame, "type": "keyPress", "key": key, "hold": min(held, until - frame)})
        start = until
    return out


path = os.path.join(os.path.dirname(__file__), "..", "..", "content", "inputs", "ElementsCourse-win.json")
with open(path, "w") as f:
    f.write('{\n  "events": [\n')
    f.write(",\n".join("    " + json.dumps(e) for e in events()))
    f.write("\n  ]\n}\n")
print("wrote", os.path.normpath(path))

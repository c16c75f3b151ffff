#!/usr/bin/env python3
"""Writes content/models/diamond.gltf: the cut gem the course's diamond pickups show.

Eight-sided brilliant: a flat table on top, a crown sloping out to the girdle, and a pavilion
down to a point. About 0.6 m across, so it sits inside the pickups' 0.35 m trigger sphere.
Faces are flat (each has its own vertices), which gives the facets their sparkle. The buffer is
embedded, so the file stands alone.

Run it from the repository root: python3 tools/models/make_diamond.py
"""

import base64
import json
import math
import struct

SIDES = 8
TABLE = (0.17, 0.14)    # radius, height
GIRDLE = (0.30, 0.0)
POINT = -0.34


def ring(radius, y, turn=0.0):
    return [(radius * math.cos(2 * math.pi * (i + turn) / SIDES), y, radius * math.sin(2 * math.pi * (i + turn) / SIDES))
            for i in range(SIDES)]


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalise(v):
    length = math.sqrt(sum(x * x for x in v))
    return tuple(x / length for x in v)


table = ring(*TABLE, turn=0.5)
girdle = ring(*GIRDLE)
triangles = []
top = (0.0, TABLE[1], 0.0)
bottom = (0.0, POINT, 0.0)
for i in range(SIDES):
    j = (i + 1) % SIDES
    triangles.append((top, table[i], table[j]))              # table
    triangles.append((table[i], girdle[j], table[j]))        # crown, facing up and out
    triangles.append((table[i], girdle[i], girdle[j]))
    triangles.append((girdle[i], bottom, girdle[j]))         # pavilion

positions, normals, uvs = [], [], []
centre = (0.0, 0.0, 0.0)
for a, b, c in triangles:
    n = cross(sub(b, a), sub(c, a))
    mid = tuple((x + y + z) / 3 for x, y, z in zip(a, b, c))
    if sum(x * y for x, y in zip(n, sub(mid, centre))) < 0:  # glTF fronts turn counter-clockwise
        b, c = c, b
        n = tuple(-x for x in n)
    n = normalise(n)
    for p in (a, b, c):
        positions.append(p)
        normals.append(n)
        uvs.append((p[0] + 0.5, 0.5 - p[2]))

count = len(positions)
blob = b"".join(struct.pack("<3f", *p) for p in positions)
blob += b"".join(struct.pack("<3f", *n) for n in normals)
blob += b"".join(struct.pack("<2f", *t) for t in uvs)
lo = [min(p[i] for p in positions) for i in range(3)]
hi = [max(p[i] for p in positions) for i in range(3)]

gltf = {
    "asset": {"version": "2.0", "generator": "tools/models/make_diamond.py"},
    "scene": 0,
    "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Diamond", "mesh": 0}],
    "meshes": [{"name": "Diamond", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TEXCOORD_0": 2}}]}],
    "buffers": [{"byteLength": len(blob),
                 "uri": "data:application/octet-stream;base64," + base64.b64encode(blob).decode("ascii")}],
    "bufferViews": [
        {"buffer": 0, "byteOffset": 0, "byteLength": count * 12, "target": 34962},
        {"buffer": 0, "byteOffset": count * 12, "byteLength": count * 12, "target": 34962},
        {"buffer": 0, "byteOffset": count * 24, "byteLength": count * 8, "target": 34962},
    ],
    "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": count, "type": "VEC3", "min": lo, "max": hi},
        {"bufferView": 1, "componentType": 5126, "count": count, "type": "VEC3"},
        {"bufferView": 2, "componentType": 5126, "count": count, "type": "VEC2"},
    ],
}

with open("content/models/diamond.gltf", "w") as f:
    json.dump(gltf, f, indent=1)
    f.write("\n")
print(f"content/models/diamond.gltf: {len(triangles)} triangles")

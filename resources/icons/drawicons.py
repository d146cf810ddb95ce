#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's icon in the hicolor sizes a desktop asks for, and as SVG.

The drawing below in 128 px units, MODEL, is the one source: a blue rounded square, a white
box with a slot (the network), a stem and a bus in light blue, and orange dots (the
subnets). It is written as the scalable icon, qingshu.svg, and rendered as the 128 px icon,
qingshu.png; 48, 64 and 256 are that drawing scaled; 16, 22, 24 and 32 are drawn on the
pixel grid of their own, with lines at least one pixel wide and, at 16, three dots instead
of four, so they stay legible.

    python3 resources/icons/drawicons.py      # rewrites qingshu.svg, qingshu.png, hicolor/*/apps/qingshu.png, qingshu.ico

Standard library only; the pictures are committed, so building needs no Python.
"""
import os
import struct
import zlib

BLUE = (31, 78, 140)
WHITE = (255, 255, 255)
LIGHT = (207, 227, 255)
ORANGE = (245, 176, 65)

# Shapes in 128 px units: ("rect", x0, y0, x1, y1, radius, colour), ("circle", cx, cy, r, colour).
MODEL = [
    ("rect", 4, 4, 124, 124, 16, BLUE),
    ("rect", 44, 16, 85, 45, 6, WHITE),
    ("rect", 52, 26, 77, 36, 0, BLUE),
    ("rect", 62, 45, 67, 62, 0, LIGHT),
    ("rect", 24, 62, 105, 68, 2, LIGHT),
] + [("rect", x, 68, x + 5, 82, 0, LIGHT) for x in (24, 50, 74, 100)] + [
    ("circle", cx, 94.5, 12.5, ORANGE) for cx in (26.5, 52.5, 76.5, 102.5)
]

# Shapes in pixels for the sizes drawn on their own grid.
SMALL = {
    16: [
        ("rect", 0, 0, 16, 16, 2.5, BLUE),
        ("rect", 5, 1, 11, 5, 0.5, WHITE),
        ("rect", 7, 2, 9, 4, 0, BLUE),
        ("rect", 7, 5, 9, 7, 0, LIGHT),
        ("rect", 2, 7, 14, 8, 0, LIGHT),
    ] + [("rect", x, 8, x + 2, 10, 0, LIGHT) for x in (2, 7, 12)]
      + [("circle", cx, 12, 2, ORANGE) for cx in (3, 8, 13)],
    22: [
        ("rect", 0, 0, 22, 22, 3, BLUE),
        ("rect", 7, 3, 15, 8, 1, WHITE),
        ("rect", 9, 5, 13, 6, 0, BLUE),
        ("rect", 10, 8, 12, 11, 0, LIGHT),
        ("rect", 3, 11, 19, 12, 0, LIGHT),
    ] + [("rect", x, 12, x + 1, 15, 0, LIGHT) for x in (3, 8, 13, 18)]
      + [("circle", cx, 17.5, 1.7, ORANGE) for cx in (3.5, 8.5, 13.5, 18.5)],
    24: [
        ("rect", 1, 1, 23, 23, 3, BLUE),
        ("rect", 8, 2, 16, 8, 1, WHITE),
        ("rect", 10, 4, 14, 6, 0, BLUE),
        ("rect", 11, 8, 13, 11, 0, LIGHT),
        ("rect", 4, 11, 20, 12, 0, LIGHT),
    ] + [("rect", x, 12, x + 1, 15, 0, LIGHT) for x in (4, 9, 14, 19)]
      + [("circle", cx, 17.5, 2.1, ORANGE) for cx in (4.5, 9.5, 14.5, 19.5)],
    32: [
        ("rect", 1, 1, 31, 31, 4, BLUE),
        ("rect", 11, 4, 21, 11, 1.5, WHITE),
        ("rect", 13, 6, 19, 9, 0, BLUE),
        ("rect", 15, 11, 17, 16, 0, LIGHT),
        ("rect", 6, 16, 26, 18, 0.5, LIGHT),
    ] + [("rect", x, 18, x + 2, 21, 0, LIGHT) for x in (6, 12, 18, 24)]
      + [("circle", cx, 24, 2.7, ORANGE) for cx in (7, 13, 19, 25)],
}

SAMPLES = 8  # per pixel and axis


def inside(shape, x, y):
    if shape[0] == "rect":
        _, x0, y0, x1, y1, r, _ = shape
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    _, cx, cy, r, _ = shape
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def render(size, shapes):
    pixels = bytearray()
    for py in range(size):
        pixels.append(0)  # PNG filter: none
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for shape in shapes:
                        if inside(shape, x, y):
                            colour = shape[-1]
                    if colour:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            if a:
                pixels += bytes((round(r / a), round(g / a), round(b / a), round(255 * a / SAMPLES**2)))
            else:
                pixels += bytes(4)
    return pixels


def scaled(shapes, factor):
    out = []
    for s in shapes:
        if s[0] == "rect":
            out.append(("rect",) + tuple(v * factor for v in s[1:6]) + (s[6],))
        else:
            out.append(("circle",) + tuple(v * factor for v in s[1:4]) + (s[4],))
    return out


def write_png(path, size, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(bytes(pixels), 9)) + chunk(b"IEND", b""))


def svg(shapes):
    def fill(colour):
        return "#%02x%02x%02x" % colour

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->',
             '<!-- Written by drawicons.py from its model; edit the model there. -->',
             '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">']
    for s in shapes:
        if s[0] == "rect":
            _, x0, y0, x1, y1, r, colour = s
            round_ = f' rx="{r:g}"' if r else ""
            lines.append(f'  <rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}"{round_}'
                         f' fill="{fill(colour)}"/>')
        else:
            _, cx, cy, r, colour = s
            lines.append(f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill(colour)}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def write_ico(path, pngs):
    """A Windows icon holding the PNG images as they are (Windows Vista and later read them)."""
    entries = b""
    offset = 6 + 16 * len(pngs)
    for size, data in pngs:
        side = size if size < 256 else 0
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(pngs)) + entries + b"".join(data for _, data in pngs))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "qingshu.svg"), "w") as f:
        f.write(svg(MODEL))
    write_png(os.path.join(here, "qingshu.png"), 128, render(128, MODEL))
    for size in (16, 22, 24, 32, 48, 64, 256):
        shapes = SMALL.get(size) or scaled(MODEL, size / 128)
        folder = os.path.join(here, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, "qingshu.png"), size, render(size, shapes))
    pngs = []
    for size in (16, 24, 32, 48, 64, 256):
        with open(os.path.join(here, "hicolor", f"{size}x{size}", "apps", "qingshu.png"), "rb") as f:
            pngs.append((size, f.read()))
    write_ico(os.path.join(here, "qingshu.ico"), pngs)


if __name__ == "__main__":
    main()

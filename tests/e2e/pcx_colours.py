#!/usr/bin/env python3
"""pcx_colours.py [--rgb] [--rows FIRST-LAST] FILE: one line "colour count" per
colour the picture of an 8-bit PCX file shows (the row padding left out), most
frequent first. With --rgb the colours are the palette's "red green blue" as
shown, so two pictures compare by what they look like rather than by palette
entry; --rows counts only those rows (inclusive)."""
import struct
import sys

args = sys.argv[1:]
rgb = "--rgb" in args
args = [a for a in args if a != "--rgb"]
rows = None
if "--rows" in args:
    i = args.index("--rows")
    rows = [int(r) for r in args[i + 1].split("-")]
    del args[i:i + 2]
data = open(args[0], "rb").read()
xmin, ymin, xmax, ymax = struct.unpack("<4H", data[4:12])
w, h = xmax - xmin + 1, ymax - ymin + 1
bpl = struct.unpack("<H", data[66:68])[0]
palette = data[-768:]
pixels, i = bytearray(), 128
while len(pixels) < bpl * h and i < len(data):
    b = data[i]
    i += 1
    if b >= 0xC0:
        pixels += bytes([data[i]]) * (b & 0x3F)
        i += 1
    else:
        pixels.append(b)
counts = {}
for y in range(h) if rows is None else range(rows[0], rows[1] + 1):
    for v in pixels[y * bpl:y * bpl + w]:
        key = " ".join(str(c) for c in palette[3 * v:3 * v + 3]) if rgb else v
        counts[key] = counts.get(key, 0) + 1
for colour, count in sorted(counts.items(), key=lambda c: -c[1]):
    print(colour, count)

#!/usr/bin/env python3
"""pcx_colours.py [--rgb] [--rows FIRST-LAST] [--differ OTHER] FILE: one line
"colour count" per colour the picture of an 8-bit PCX file shows (the row
padding left out), most frequent first. With --rgb the colours are the
palette's "red green blue" as shown, so two pictures compare by what they look
like rather than by palette entry; --rows counts only those rows (inclusive).
With --differ OTHER it prints instead the number of pixels (of those rows)
whose palette entry differs from the same pixel of OTHER, a picture of the
same size."""
import struct
import sys


def decode(path):
    """The picture's width, height, rows of palette entries and palette."""
    data = open(path, "rb").read()
    xmin, ymin, xmax, ymax = struct.unpack("<4H", data[4:12])
    w, h = xmax - xmin + 1, ymax - ymin + 1
    bpl = struct.unpack("<H", data[66:68])[0]
    pixels, i = bytearray(), 128
    while len(pixels) < bpl * h and i < len(data):
        b = data[i]
        i += 1
        if b >= 0xC0:
            pixels += bytes([data[i]]) * (b & 0x3F)
            i += 1
        else:
            pixels.append(b)
    rows = [pixels[y * bpl:y * bpl + w] for y in range(h)]
    return w, h, rows, data[-768:]


args = sys.argv[1:]
rgb = "--rgb" in args
args = [a for a in args if a != "--rgb"]
rows = None
if "--rows" in args:
    i = args.index("--rows")
    rows = [int(r) for r in args[i + 1].split("-")]
    del args[i:i + 2]
other = None
if "--differ" in args:
    i = args.index("--differ")
    other = args[i + 1]
    del args[i:i + 2]
w, h, pixels, palette = decode(args[0])
wanted = range(h) if rows is None else range(rows[0], rows[1] + 1)
if other is not None:
    ow, oh, opixels, _ = decode(other)
    if (ow, oh) != (w, h):
        sys.exit("the pictures differ in size")
    print(sum(a != b for y in wanted for a, b in zip(pixels[y], opixels[y])))
    sys.exit(0)
counts = {}
for y in wanted:
    for v in pixels[y]:
        key = " ".join(str(c) for c in palette[3 * v:3 * v + 3]) if rgb else v
        counts[key] = counts.get(key, 0) + 1
for colour, count in sorted(counts.items(), key=lambda c: -c[1]):
    print(colour, count)

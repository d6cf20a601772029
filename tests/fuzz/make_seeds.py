#!/usr/bin/env python3
"""Seed corpora for the fuzz targets, cut from the stand-in data set.

make_seeds.py GAMEDATA LEVELSOURCES OUT writes OUT/<target>/ for every target.
"""
import os
import struct
import sys

gamedata, sources, out = sys.argv[1:4]
MAX_SEED = 64 * 1024
PER_KIND = 12


def put(target, name, data):
    d = os.path.join(out, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def archive(entries):
    body = b"".join(e[1] for e in entries)
    last = len(entries) - 1
    head = b"JEXGLOB" + struct.pack("<H", last & 0xFFFF)
    offset = len(head) + 16 * len(entries)
    directory = b""
    for name, data in entries:
        directory += name.encode().ljust(8, b"\0") + struct.pack("<ii", offset, len(data))
        offset += len(data)
    return head + directory + body


with open(os.path.join(gamedata, "MIREL.JGC"), "rb") as f:
    jgc = f.read()
last = struct.unpack("<H", jgc[7:9])[0]
entries = []
for i in range(last + 1):
    rec = jgc[9 + 16 * i:25 + 16 * i]
    name = rec[:8].rstrip(b"\0").decode("latin-1")
    offset, size = struct.unpack("<ii", rec[8:16])
    if name:
        entries.append((name, jgc[offset:offset + size]))

kinds = {"pcx": [], "wave": [], "midi": [], "fli": []}
for name, data in entries:
    if len(data) > MAX_SEED:
        continue
    if data[:1] == b"\x0a" and len(data) > 128:
        kinds["pcx"].append((name, data))
    elif data[:4] == b"RIFF":
        kinds["wave"].append((name, data))
    elif data[:4] == b"MThd":
        kinds["midi"].append((name, data))
    elif len(data) > 6 and struct.unpack("<H", data[4:6])[0] in (0xAF11, 0xAF12):
        kinds["fli"].append((name, data))
for kind, found in kinds.items():
    found.sort(key=lambda e: len(e[1]))
    for name, data in found[:PER_KIND]:
        put(kind, name, data)



def pcx24(w, h):
    """A 24-bit picture: each line holds its red, green and blue planes."""
    head = bytearray(128)
    head[0:4] = b"\x0a\x05\x01\x08"
    head[8:10] = struct.pack("<H", w - 1)
    head[10:12] = struct.pack("<H", h - 1)
    head[65] = 3
    head[66:68] = struct.pack("<H", w)
    body = bytearray()
    for y in range(h):
        for plane in range(3):
            for x in range(w):
                v = (x * 16 + y * 8 + plane * 85) & 255
                if v >= 0xC0:
                    body.append(0xC1)
                body.append(v)
    return bytes(head + body)


put("pcx", "truecolour", pcx24(16, 8))

small = sorted(entries, key=lambda e: len(e[1]))
put("archive", "three", archive(small[:3]))
put("archive", "one", archive(small[5:6]))
put("archive", "mixed", archive([kinds[k][0] for k in kinds if kinds[k]]))

with open(os.path.join(gamedata, "config.cfg"), "rb") as f:
    put("config", "config.cfg", f.read())
with open(os.path.join(gamedata, "PLAYLIST"), "rb") as f:
    put("playlist", "PLAYLIST", f.read())
for k in range(1, 5):
    with open(os.path.join(gamedata, "DEMO%d.DMO" % k), "rb") as f:
        put("demo", "DEMO%d.DMO" % k, f.read())
with open(os.path.join(gamedata, "swtable.mid"), "rb") as f:
    put("midi", "swtable.mid", f.read())
jga = os.path.join(gamedata, "jga")
for name in sorted(os.listdir(jga))[:PER_KIND]:
    with open(os.path.join(jga, name), "rb") as f:
        put("jga", name, f.read())
for name in sorted(os.listdir(sources)):
    if name.endswith(".lvl"):
        with open(os.path.join(sources, name), "rb") as f:
            put("levelsource", name, f.read())

# A save file of five empty slots, and one whose first slot is in use.
put("save", "empty", bytes(5120))
slot = bytearray(1024)
slot[64:69] = bytes([3, 0, 25, 0, 45])
slot[204] = 0
slot[215] = 8
slot[1023] = 1
put("save", "one_slot", bytes(slot) + bytes(4096))

#!/usr/bin/env python3
"""Writes the table of the game's global variables for the test kit.

Every `extern` variable declared at the start of a line in a header of the
game's folders goes into the table, so that the tests can put each one back
to its start value between tests; a global added later is covered with no
list to keep up by hand.

usage: list_globals.py SOURCE_ROOT OUTPUT.cpp
"""
import os
import re
import sys

FOLDERS = ["shell", "media", "level", "objects", "frontend", "platform"]


def split_top(text):
    """Splits a declarator list at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for i, ch in enumerate(text):
        if ch in "[<(":
            depth += 1
        elif ch in "]>)":
            depth -= 1
        elif ch == "," and depth == 0:
            parts.append(text[start:i])
            start = i + 1
    parts.append(text[start:])
    return parts


def names_in(declaration):
    """The variable names of one `extern TYPE a, b[N], *c;` line, or [] for
    constants, functions and function pointers."""
    body = declaration.split("//")[0].strip()
    if not body.endswith(";"):
        return []
    body = body[len("extern"):].strip().rstrip(";").strip()
    if body.startswith('"') or body.startswith("constexpr") or "(" in body:
        return []
    # A constant, unless only what a pointer points at is constant.
    if re.match(r"const\b", body) and not ("*" in body and not re.search(r"\*\s*const\b", body)):
        return []
    parts = split_top(body)
    names = []
    # The first declarator follows the type: its name is the last identifier
    # before any array bounds.
    first = re.sub(r"\[.*$", "", parts[0]).strip()
    m = re.search(r"([A-Za-z_]\w*)\s*$", first)
    if m is None:
        return []
    names.append(m.group(1))
    for p in parts[1:]:
        m = re.match(r"\s*\**\s*([A-Za-z_]\w*)", p)
        if m is not None:
            names.append(m.group(1))
    return names


def main():
    root, out = sys.argv[1], sys.argv[2]
    headers, entries = [], []
    for folder in FOLDERS:
        base = os.path.join(root, folder)
        for name in sorted(os.listdir(base)):
            if not name.endswith(".h"):
                continue
            found = []
            with open(os.path.join(base, name), encoding="utf-8") as f:
                for line in f:
                    if line.startswith("extern "):
                        found += names_in(line)
            if found:
                headers.append(folder + "/" + name)
                entries += found
    lines = ["// Written by tests/support/list_globals.py: every global of the game.",
             '#include "support/gameglobals.h"', ""]
    lines += ['#include "%s"' % h for h in headers]
    lines += ["", "const GameGlobal kGameGlobals[] = {"]
    lines += ['    MakeGameGlobal<%s>("%s"),' % (n, n) for n in entries]
    lines += ["};", "const size_t kGameGlobalCount = sizeof kGameGlobals / sizeof kGameGlobals[0];", ""]
    text = "\n".join(lines)
    # Rewrite only on change, so that the tests rebuild only when a global comes or goes.
    old = None
    if os.path.exists(out):
        with open(out, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(out, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()

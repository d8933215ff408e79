#!/usr/bin/env python3
"""Fails on any #include that points up the layers or sideways between ui and net.

The layers, from the bottom (docs/architecture.md draws them):
  platform < common < tables < data < ads < ui | net < frame < story < screens < app
ui and net sit side by side and never include each other. Inside the engine
layer its services and the skeleton runtime do not include its UI toolkit. A
screen does not include another screen's folder (screens/<a>/ may include
files directly in screens/, not screens/<b>/). The server never includes the
client, and hemline-tool uses only the tables, the record and the server.

Usage: include_direction.py [SOURCE_ROOT]   (default: the repository this file is in)
Prints every offending include as FILE:LINE and exits 1 when there is one.
"""
import os
import re
import sys

ORDER = ["platform", "common", "tables", "data", "ads", "ui", "net", "frame", "story", "screens", "app"]
RANK = {name: i for i, name in enumerate(ORDER)}
RANK["net"] = RANK["ui"]  # side by side
CLIENT = set(ORDER)

# What each non-layered folder may include besides itself.
OTHER = {
    "server": set(),
    "tools": {"platform", "common", "tables", "data", "server"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def top(path):
    return path.split("/", 1)[0]


def problem(src, target):
    """Why `src` (a path under the root) may not include `target`, or None."""
    a, b = top(src), top(target)
    if b not in CLIENT and b not in OTHER:
        return None  # a system or third-party header
    if a == "app" and src.startswith("app/hemline_server/"):
        return None if b == "server" else "the server program includes only the server"
    if a in OTHER:
        if b == a or b in OTHER[a]:
            return None
        return f"{a}/ may include only {', '.join(sorted(OTHER[a] | {a}))}"
    if a not in CLIENT:
        return None
    if b == "server" or b == "tools":
        return f"{a}/ is client code and may not include {b}/"
    if {a, b} == {"ui", "net"}:
        return "ui and net sit side by side: net reaches the player through NetUi"
    if RANK[b] > RANK[a]:
        return f"{a}/ is below {b}/ and may not include it"
    if a == "platform" and b == "platform":
        sub_a, sub_b = src.split("/")[1], target.split("/")[1]
        if sub_a in ("services", "skeleton") and sub_b == "ui":
            return f"the engine's {sub_a} do not include its UI toolkit"
    if a == "screens" and b == "screens":
        pa, pb = src.split("/"), target.split("/")
        if len(pb) > 2 and (len(pa) <= 2 or pa[1] != pb[1]):
            return "a screen does not include another screen's folder"
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    bad = 0
    checked = 0
    for folder in ORDER + list(OTHER):
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or "/" not in m.group(1):
                            continue
                        checked += 1
                        why = problem(rel, m.group(1))
                        if why:
                            print(f"{rel}:{number}: #include \"{m.group(1)}\": {why}")
                            bad += 1
    if bad:
        print(f"{bad} include(s) point the wrong way")
        return 1
    print(f"{checked} includes checked, all point down")
    return 0


if __name__ == "__main__":
    sys.exit(main())

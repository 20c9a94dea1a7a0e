#!/usr/bin/env python3
"""The rooms of app/ and the floors they stand on: a room includes only the rooms of the floors
below its own, never one beside it or above it.

    app_rooms.py [--check] [app folder]

Without --check it lists each room with its files and lines; with it, it fails on each include
that goes up or sideways."""
import os
import re
import sys

# From the bottom up; the rooms of one floor stand side by side and know nothing of each other.
FLOORS = [
    ["settings"],
    ["return"],
    ["calculation", "checks", "paper", "online"],
    ["family"],
    ["files", "program"],
    ["window"],
    ["."],  # main.cpp
]
FLOOR = {room: level for level, rooms in enumerate(FLOORS) for room in rooms}
SOURCE = re.compile(r".*\.(cpp|h|ui)$")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def rooms_of(app):
    """Each source file's name, with the room it stands in."""
    rooms = {}
    for folder, _, names in os.walk(app):
        room = os.path.relpath(folder, app)
        for name in names:
            if SOURCE.match(name):
                rooms[name] = room
    return rooms


def wrong_includes(app, rooms):
    found = []
    for name, room in sorted(rooms.items()):
        if name.endswith(".ui"):
            continue
        with open(os.path.join(app, room, name), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                # The designer's header comes from the form beside the source.
                if included.startswith("ui_"):
                    included = included[3:-2] + ".ui"
                other = rooms.get(included)
                if other is None or other == room:
                    continue
                if room not in FLOOR or other not in FLOOR or FLOOR[other] >= FLOOR[room]:
                    found.append(f"{room}/{name}:{number} includes {other}/{included}")
    return found


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    app = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "app")
    rooms = rooms_of(app)
    if check:
        found = wrong_includes(app, rooms)
        for line in found:
            print(line)
        return 1 if found else 0
    for level, floor in enumerate(FLOORS, 1):
        for room in floor:
            names = [n for n, r in rooms.items() if r == room]
            lines = 0
            for n in names:
                with open(os.path.join(app, room, n), encoding="utf-8", errors="replace") as f:
                    lines += sum(1 for _ in f)
            print(f"{level} {room:12} {len(names):4} files {lines:6} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

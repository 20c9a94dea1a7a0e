#!/usr/bin/env python3
"""The rooms of app/ and the floors they stand on: a room includes only the rooms of the floors
below its own, never one beside it or above it.

    app_rooms.py [--check] [--readme README.md] [app folder]

The floors are those app/CMakeLists.txt states (quillora_app_floors), with main.cpp alone at
app/'s top above them. Without --check it lists each room with its files and lines; with it, it
fails on each include that goes up or sideways, on a file name that stands in two rooms (a name
alone would then not say which file it is), on any other source at app/'s top, on a folder of
app/ that is no room of a floor (but a folder of the resources a .qrc at app/'s top names, which
holds no source), and on each row of the README's table of the rooms (the README.md beside app/
unless --readme names one) that disagrees with the floors."""
import os
import re
import sys

SOURCE = re.compile(r".*\.(cpp|h|ui)$")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')
FLOORS_STATEMENT = re.compile(r"\bset\s*\(\s*quillora_app_floors\b(.*?)\)", re.DOTALL)
QRC_FILE = re.compile(r"<file\b[^>]*>([^<]+)</file>")
ROOMS_HEADING = re.compile(r"^#+\s+The rooms of `app/`\s*$")
ROOMS_ROW = re.compile(r"^\|\s*(\d+)\s*\|\s*`([^`]+)/`\s*\|")
TOP = "."
TOP_SOURCE = "main.cpp"


class NoFloors(Exception):
    pass


def floors_of(app):
    """The floors from the bottom up, each a list of its rooms, as app/CMakeLists.txt states them;
    main.cpp's floor, app/ itself, stands above them all."""
    path = os.path.join(app, "CMakeLists.txt")
    try:
        with open(path, encoding="utf-8") as lists:
            text = lists.read()
    except OSError as error:
        raise NoFloors(f"{path}: {error.strerror}")
    statement = FLOORS_STATEMENT.search(text)
    if not statement:
        raise NoFloors(f"{path} states no quillora_app_floors")
    body = "\n".join(line.split("#", 1)[0] for line in statement.group(1).splitlines())
    floors = [floor.split() for floor in re.findall(r'"([^"]*)"', body)]
    floors = [floor for floor in floors if floor]
    if not floors:
        raise NoFloors(f"{path}: quillora_app_floors names no room")
    return floors + [[TOP]]


def rooms_of(app):
    """Each source file's name, with the rooms it stands in (one, unless the name is repeated)."""
    rooms = {}
    for folder, _, names in os.walk(app):
        room = os.path.relpath(folder, app)
        for name in names:
            if SOURCE.match(name):
                rooms.setdefault(name, []).append(room)
    return rooms


def misplaced(rooms):
    """A name standing in two rooms, and a source at app/'s top other than main.cpp."""
    found = []
    for name, places in sorted(rooms.items()):
        if len(places) > 1:
            found.append(f"{name} stands in " + " and ".join(f"{r}/" for r in sorted(places)))
        if TOP in places and name != TOP_SOURCE:
            found.append(f"{name} stands at app/'s top, where only {TOP_SOURCE} stands")
    return found


def wrong_includes(app, rooms, floor_of):
    found = []
    for name, places in sorted(rooms.items()):
        if name.endswith(".ui") or len(places) > 1:
            continue
        room = places[0]
        with open(os.path.join(app, room, name), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                # The designer's header comes from the form beside the source.
                if included.startswith("ui_"):
                    included = included[3:-2] + ".ui"
                others = rooms.get(included)
                # A repeated name is told once, by itself.
                if others is None or len(others) > 1 or others[0] == room:
                    continue
                other = others[0]
                if room not in floor_of or other not in floor_of or floor_of[other] >= floor_of[room]:
                    found.append(f"{room}/{name}:{number} includes {other}/{included}")
    return found


def resource_folders(app):
    """The folders of app/ that hold a file a .qrc at app/'s top names, and the folders above
    them."""
    folders = set()
    for name in os.listdir(app):
        if not name.endswith(".qrc"):
            continue
        with open(os.path.join(app, name), encoding="utf-8", errors="replace") as qrc:
            for named in QRC_FILE.findall(qrc.read()):
                folder = os.path.dirname(os.path.normpath(named.strip()))
                while folder and not folder.startswith(".."):
                    folders.add(folder)
                    folder = os.path.dirname(folder)
    return folders


def folders_on_no_floor(app, floor_of):
    """Each folder of app/ that is no room of a floor: one of sources, or one that holds no
    resource a .qrc names."""
    resources = resource_folders(app)
    found = []
    for folder, subfolders, names in os.walk(app):
        subfolders.sort()
        room = os.path.relpath(folder, app)
        if room in floor_of:
            continue
        if any(SOURCE.match(name) for name in names):
            found.append(f"{room}/ holds sources and stands on no floor")
        elif room not in resources:
            found.append(f"{room}/ stands on no floor and holds no resource a .qrc names")
    return found


def readme_rows(readme):
    """The rows of the README's table of the rooms: (line number, floor, room)."""
    try:
        with open(readme, encoding="utf-8") as text:
            lines = text.read().splitlines()
    except OSError as error:
        raise NoFloors(f"{readme}: {error.strerror}")
    start = next((n for n, line in enumerate(lines) if ROOMS_HEADING.match(line)), None)
    if start is None:
        raise NoFloors(f"{readme} has no section \"The rooms of `app/`\"")
    rows = []
    in_table = False
    for number, line in enumerate(lines[start + 1:], start + 2):
        if line.startswith("#"):
            break
        if not line.startswith("|"):
            if in_table:
                break
            continue
        in_table = True
        row = ROOMS_ROW.match(line)
        if row:
            rows.append((number, int(row.group(1)), row.group(2)))
    if not rows:
        raise NoFloors(f"{readme}: the rooms of `app/` have no table of floors and rooms")
    return rows


def readme_disagreements(readme, floors):
    """Each row of the README's rooms table on another floor than app/CMakeLists.txt states, or
    naming no room of it, and each room the table leaves out. The floors count from 1, app/'s top
    the last."""
    stated = {room: level for level, rooms in enumerate(floors, 1) for room in rooms}

    def shown(room):
        return "app/" if room == TOP else f"{room}/"

    name = os.path.basename(readme)
    found = []
    listed = set()
    for number, level, folder in readme_rows(readme):
        room = TOP if folder == "app" else folder
        listed.add(room)
        if room not in stated:
            found.append(f"{name}:{number} lists {shown(room)}, which stands on no floor")
        elif stated[room] != level:
            found.append(f"{name}:{number} puts {shown(room)} on floor {level}, "
                         f"app/CMakeLists.txt on floor {stated[room]}")
    for room, level in stated.items():
        if room not in listed:
            found.append(f"{name} lists no {shown(room)} (floor {level} in app/CMakeLists.txt)")
    return found


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    readme = None
    if "--readme" in args:
        at = args.index("--readme")
        readme = args[at + 1] if at + 1 < len(args) else ""
        del args[at:at + 2]
    app = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "app")
    if readme is None:
        readme = os.path.join(app, "..", "README.md")
    try:
        floors = floors_of(app)
        disagreements = readme_disagreements(readme, floors) if check else []
    except NoFloors as error:
        print(error, file=sys.stderr)
        return 2
    floor_of = {room: level for level, rooms in enumerate(floors) for room in rooms}
    rooms = rooms_of(app)
    if check:
        found = (misplaced(rooms) + folders_on_no_floor(app, floor_of)
                 + wrong_includes(app, rooms, floor_of) + disagreements)
        for line in found:
            print(line)
        return 1 if found else 0
    for level, floor in enumerate(floors, 1):
        for room in floor:
            names = [n for n, r in rooms.items() if room in r]
            lines = 0
            for n in names:
                with open(os.path.join(app, room, n), encoding="utf-8", errors="replace") as f:
                    lines += sum(1 for _ in f)
            print(f"{level} {room:12} {len(names):4} files {lines:6} lines")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

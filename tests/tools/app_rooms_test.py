"""tools/app_rooms.py: the rooms of app/ include only the floors below their own, as
app/CMakeLists.txt states them; a name stands in one room, app/'s top holds main.cpp alone, every
folder is a room of a floor or one of resources, and the README's table of the rooms says the same
floors."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(SOURCE, "tools", "app_rooms.py")

FLOORS = """\
# the floors
set(quillora_app_floors
    "settings"
    "return"  # the model
    "calculation checks paper online"
    "files program"
    "window")
"""

FILES = {
    "settings/CT1AppConfig.h": "",
    "return/IndividualTaxData.h": '#include "CT1AppConfig.h"\n',
    "paper/JavaVMEnv.cpp": '#include "IndividualTaxData.h"\n#include "TabWndApp.h"\n',
    "online/CWebInfoUtil.cpp": '#include "JavaVMEnv.h"\n',
    "paper/JavaVMEnv.h": "",
    "program/TabWndApp.h": "",
    "window/MainWindow.cpp": '#include "ui_MainWindow.h"\n#include "TabWndApp.h"\n',
    "window/MainWindow.ui": "",
    "scratch/Loose.h": "",
    "return/Model.cpp": '#include "Loose.h"\n',
    "main.cpp": '#include "MainWindow.h"\n#include "CT1AppConfig.h"\n',
}



def rooms_table(*floors):
    """A README whose table of the rooms puts each floor's rooms on it, from 1, then app/."""
    rows = [f"| {level} | `{room}/` | what it does |"
            for level, rooms in enumerate(floors + ("app",), 1) for room in rooms.split()]
    return "\n".join(["# Quillora", "", "### The rooms of `app/`", "", "From the bottom up.", "",
                      "| floor | room | what |", "| --- | --- | --- |"] + rows
                     + ["", "## Writing code here", "", "| not | the | rooms |", ""])


README = rooms_table("settings", "return", "calculation checks paper online", "files program",
                     "window")


def check(files, cmake=FLOORS, readme=README):
    """The tool's verdict on an app folder of these files and this CMakeLists.txt (none if None),
    with this README.md beside it (none if None)."""
    with tempfile.TemporaryDirectory() as root:
        app = os.path.join(root, "app")
        os.mkdir(app)
        if cmake is not None:
            files = dict(files, **{"CMakeLists.txt": cmake})
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(app, name)), exist_ok=True)
            with open(os.path.join(app, name), "w") as out:
                out.write(text)
        if readme is not None:
            with open(os.path.join(root, "README.md"), "w") as out:
                out.write(readme)
        return subprocess.run([sys.executable, TOOL, "--check", app], capture_output=True, text=True)


class AppRooms(unittest.TestCase):
    def test_the_program_includes_only_downward(self):
        found = subprocess.run([sys.executable, TOOL, "--check", os.path.join(SOURCE, "app")],
                               capture_output=True, text=True)
        self.assertEqual(found.returncode, 0, found.stdout + found.stderr)

    def test_an_include_up_or_sideways_is_named_and_one_down_is_not(self):
        found = check(FILES)
        self.assertEqual(found.returncode, 1, found.stderr)
        self.assertEqual(
            sorted(found.stdout.splitlines()),
            [
                "online/CWebInfoUtil.cpp:1 includes paper/JavaVMEnv.h",
                "paper/JavaVMEnv.cpp:2 includes program/TabWndApp.h",
                "return/Model.cpp:1 includes scratch/Loose.h",
                "scratch/ holds sources and stands on no floor",
            ],
        )

    def test_the_floors_are_the_ones_the_build_states(self):
        # Paper a floor below online: online's include of it goes down. The settings' include of
        # the model goes up, whatever the floors.
        floors = FLOORS.replace('"calculation checks paper online"', '"paper" "calculation checks online"')
        files = dict(FILES, **{"settings/CT1AppConfig.h": '#include "IndividualTaxData.h"\n'})
        del files["scratch/Loose.h"], files["return/Model.cpp"]
        readme = rooms_table("settings", "return", "paper", "calculation checks online",
                             "files program", "window")
        found = check(files, floors, readme)
        self.assertEqual(
            sorted(found.stdout.splitlines()),
            [
                "paper/JavaVMEnv.cpp:2 includes program/TabWndApp.h",
                "settings/CT1AppConfig.h:1 includes return/IndividualTaxData.h",
            ],
        )

    def test_a_name_in_two_rooms_and_a_source_at_the_top_are_refused(self):
        files = {
            "settings/CT1AppConfig.h": "",
            "return/Slip.h": "",
            "online/Slip.h": "",
            "window/Slip.h": "",
            "online/Reader.cpp": '#include "Slip.h"\n#include "CT1AppConfig.h"\n',
            "main.cpp": '#include "Reader.h"\n',
            "Helper.cpp": "",
            "Helper.h": "",
        }
        found = check(files)
        self.assertEqual(found.returncode, 1, found.stderr)
        self.assertEqual(
            sorted(found.stdout.splitlines()),
            [
                "Helper.cpp stands at app/'s top, where only main.cpp stands",
                "Helper.h stands at app/'s top, where only main.cpp stands",
                "Slip.h stands in online/ and return/ and window/",
            ],
        )

    def test_a_build_that_states_no_floors_is_refused(self):
        for cmake in (None, "add_library(quilloraapp main.cpp)\n", "set(quillora_app_floors)\n"):
            with self.subTest(cmake=cmake):
                found = check({"settings/CT1AppConfig.h": ""}, cmake)
                self.assertEqual(found.returncode, 2)
                self.assertIn("CMakeLists.txt", found.stderr)
                self.assertEqual(found.stdout, "")


    def test_a_folder_is_a_room_of_a_floor_or_one_of_resources(self):
        resources = {
            "help.qrc": '<RCC><qresource prefix="/help">\n'
                        '    <file alias="a.html">help/qlra/a.html</file>\n'
                        "</qresource></RCC>\n",
            "help/qlra/a.html": "",
            "layout.qrc": "<RCC><qresource>\n"
                          "    <file>../printengine/PageLines.tsv</file>\n"
                          "</qresource></RCC>\n",
        }
        rooms = {"settings/CT1AppConfig.h": "", "main.cpp": '#include "CT1AppConfig.h"\n'}
        cases = [
            ("the resources of a .qrc", {}, []),
            ("a folder of sources", {"extra/Loose.h": ""},
             ["extra/ holds sources and stands on no floor"]),
            ("a folder of files no .qrc names", {"extra/notes.txt": ""},
             ["extra/ stands on no floor and holds no resource a .qrc names"]),
            ("a folder inside a room", {"settings/old/Old.cpp": ""},
             ["settings/old/ holds sources and stands on no floor"]),
            ("a source among the resources", {"help/qlra/Help.cpp": ""},
             ["help/qlra/ holds sources and stands on no floor"]),
        ]
        for name, extra, expected in cases:
            with self.subTest(name):
                found = check(dict(rooms, **resources, **extra))
                self.assertEqual(found.stdout.splitlines(), expected)
                self.assertEqual(found.returncode, 1 if expected else 0, found.stderr)

    def test_a_copy_of_the_program_with_a_folder_on_no_floor_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            app = os.path.join(root, "app")
            shutil.copytree(os.path.join(SOURCE, "app"), app)
            shutil.copy(os.path.join(SOURCE, "README.md"), root)
            os.mkdir(os.path.join(app, "extra"))
            shutil.copy(os.path.join(app, "return", "IndividualTaxData.h"),
                        os.path.join(app, "extra", "Extra.h"))
            found = subprocess.run([sys.executable, TOOL, "--check", app],
                                   capture_output=True, text=True)
        self.assertEqual(found.returncode, 1, found.stderr)
        self.assertIn("extra/ holds sources and stands on no floor", found.stdout.splitlines())

    def test_the_readme_table_says_the_floors_the_build_states(self):
        files = {"settings/CT1AppConfig.h": "", "main.cpp": '#include "CT1AppConfig.h"\n'}
        floors = ("settings", "return", "calculation checks paper online", "files program",
                  "window")
        cases = [
            ("a room a floor too high",
             rooms_table("settings", "return", "calculation checks online", "paper files program",
                         "window"),
             ["README.md:14 puts paper/ on floor 4, app/CMakeLists.txt on floor 3"]),
            ("a room left out", README.replace("| 3 | `checks/` | what it does |\n", ""),
             ["README.md lists no checks/ (floor 3 in app/CMakeLists.txt)"]),
            ("a folder on no floor", rooms_table(*floors[:4], "window extra"),
             ["README.md:18 lists extra/, which stands on no floor"]),
            ("app/'s top below the window",
             README.replace("| 6 | `app/`", "| 5 | `app/`"),
             ["README.md:18 puts app/ on floor 5, app/CMakeLists.txt on floor 6"]),
        ]
        for name, readme, expected in cases:
            with self.subTest(name):
                found = check(files, readme=readme)
                self.assertEqual(found.stdout.splitlines(), expected)
                self.assertEqual(found.returncode, 1, found.stderr)
        for readme in (None, "# Quillora\n\nNo rooms here.\n",
                       "### The rooms of `app/`\n\nA table to come.\n\n## Next\n"):
            with self.subTest(readme=readme):
                found = check(files, readme=readme)
                self.assertEqual(found.returncode, 2)
                self.assertIn("README.md", found.stderr)
                self.assertEqual(found.stdout, "")


if __name__ == "__main__":
    unittest.main()

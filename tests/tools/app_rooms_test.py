"""tools/app_rooms.py: the rooms of app/ include only the floors below their own."""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(SOURCE, "tools", "app_rooms.py")


def check(app):
    return subprocess.run([sys.executable, TOOL, "--check", app], capture_output=True, text=True)


class AppRooms(unittest.TestCase):
    def test_the_program_includes_only_downward(self):
        found = check(os.path.join(SOURCE, "app"))
        self.assertEqual(found.returncode, 0, found.stdout)

    def test_an_include_up_or_sideways_is_named_and_one_down_is_not(self):
        files = {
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
        }
        with tempfile.TemporaryDirectory() as app:
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(app, name)), exist_ok=True)
                with open(os.path.join(app, name), "w") as out:
                    out.write(text)
            found = check(app)
        self.assertEqual(found.returncode, 1)
        self.assertEqual(
            sorted(found.stdout.splitlines()),
            [
                "online/CWebInfoUtil.cpp:1 includes paper/JavaVMEnv.h",
                "paper/JavaVMEnv.cpp:2 includes program/TabWndApp.h",
                "return/Model.cpp:1 includes scratch/Loose.h",
            ],
        )


if __name__ == "__main__":
    unittest.main()

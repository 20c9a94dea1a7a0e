"""Every test program that starts the Java print engine runs without the leak checker under the
sanitizers: the virtual machine keeps its memory until the process ends, which the checker would
report as leaks and fail an otherwise green run."""

import re
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
SOURCE = Path(__file__).resolve().parents[2]

# What starts a virtual machine in a test: the bridge itself, the return window's print, the
# main window's print command, or a separate engine process.
STARTS_JAVA = re.compile(r'JavaVMEnv::getInstance\(\)|CreatePDF\(|OnFileCreatePdfFile\('
                         r'|"actionGenerate_Print_pdf_Files"\)\)?->trigger\(\)|JAVA_EXECUTABLE')


def no_leak_check_pattern():
    text = (SOURCE / "cmake" / "QuilloraSanitizers.cmake").read_text()
    match = re.search(r'set\(QUILLORA_NO_LEAK_CHECK_TESTS\s+"([^"]+)"\)', text)
    if not match:
        raise AssertionError("QUILLORA_NO_LEAK_CHECK_TESTS is not set in QuilloraSanitizers.cmake")
    return re.compile(match.group(1))


class LeakCheckList(unittest.TestCase):
    def test_every_test_that_starts_java_skips_the_leak_checker(self):
        pattern = no_leak_check_pattern()
        missing = []
        for source in sorted((SOURCE / "tests").rglob("*_test.cpp")):
            if STARTS_JAVA.search(source.read_text(errors="replace")) and not pattern.search(
                    source.stem):
                missing.append(source.stem)
        self.assertEqual(missing, [])

    def test_the_list_names_only_tests_that_exist(self):
        pattern = no_leak_check_pattern()
        names = {source.stem for source in (SOURCE / "tests").rglob("*_test.cpp")}
        alternatives = re.search(r"\^\((.*)\)_test\$", pattern.pattern).group(1).split("|")
        for alternative in alternatives:
            with self.subTest(alternative=alternative):
                self.assertTrue(any(re.fullmatch(alternative + "_test", n) for n in names))


if __name__ == "__main__":
    unittest.main()

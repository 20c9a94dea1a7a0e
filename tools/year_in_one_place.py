#!/usr/bin/env python3
"""Fails on a tax year written in a C++, Java, page-table, designer-form or web service template
source outside the files that say it.

    tools/year_in_one_place.py FILE...

The year is said once, in fieldkit/TaxYear.h, and the year rows (fedforms/core/FederalYear<year>*,
provinces/<xx>/<XX>Year<year>*) hold what goes with it; the years looked for are read from
TaxYear.h, so a carried tree is guarded without an edit here. Anywhere else a bare year (the one
before, the year itself or the two after) in code, or in a string literal or a text of a hand-made
designer form or of a web service template (a year, a return suffix "r23", a template's
"-23e.pdf"), is a place that a new year would have to find by hand; a template's namespace
addresses carry the schema's edition and are left. Comments and names (NSYear2023,
fld_Contrib2022) are not looked at, nor the includes of the year rows, nor the forms the page
generator writes (their tables are read). The few years that must stay are listed below with
their reason.
"""

import re
import sys
import tokenize
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from rename_numbers import OTHER, ROOT, split_code  # noqa: E402
from year_figures import form_texts, table_tokens, template_texts  # noqa: E402



def current_year(root=ROOT):
    text = (root / "fieldkit" / "TaxYear.h").read_text()
    return int(re.search(r"constexpr int Current = (\d{4});", text).group(1))


def year_patterns(year):
    """The patterns of the years around year in code and in texts."""
    # The year before, the year, the next (the filing year) and the one after (the end of the
    # benefit year the return sets).
    around = (year - 1, year, year + 1, year + 2)
    years = "|".join(str(y) for y in around)
    short = "|".join("%02d" % (y % 100) for y in around)
    in_code = re.compile(r"(?<![\w.])(?:%s)(?![\w.])" % years)
    in_text = re.compile(r"(?<!\d)(?:%s)(?!\d)|\br(?:%s)\b|-(?:%s)e\.pdf" % (years, short, short))
    return in_code, in_text


IN_CODE, IN_TEXT = year_patterns(current_year())

# The year rows are included by their names.
INCLUDE = re.compile(r"\s*#\s*include\b")

# The files that say the year.
YEAR_FILES = re.compile(
    r"^(fieldkit/TaxYear\.h|fedforms/core/FederalYear\w*\.(h|cpp)"
    r"|provinces/[a-z]{2}/[A-Z]{2}Year\d{4}\.(h|cpp))$")

# Years that stay where they are: (file, text of the line that holds them, reason). Every year
# on such a line is allowed; an entry whose text is gone from its file fails too, so the list
# shrinks with the code.
KEPT = [
    ("app/return/IndividualTaxData.cpp", '"QLR23FMT2023V01"',
     "the key every return file is read and written with; it changes with the file format, "
     "not the year, or older returns could no longer be opened"),
    ("app/main.cpp", "netfile-2023.ico",
     "the window icon's file in the resources: it goes with the artwork, not the year"),
    ("fedforms/pages/TaxForm_T2125_New_tab1.cpp", "/naics/2022/",
     "NAICS 2022 is the edition of the industry classification, not the tax year"),
    ("fedforms/forms/CCCAClassTable.cpp", "NAICS-2022.txt",
     "NAICS 2022 is the edition of the industry classification, not the tax year"),
    ("sharedforms/CTaxData_T2205.h", '"fld_Contrib20',
     "the keys of the yearly contribution fields stored in return files: a new name would "
     "change the stored bytes"),
]


def table_hits(text):
    """The line numbers of the years in a page table's code and texts; its comments are left."""
    found = []
    for token in table_tokens(text):
        if token.type == tokenize.NUMBER and IN_CODE.fullmatch(token.string):
            found.append(token.start[0])
        elif token.type == tokenize.STRING:
            found += [token.start[0] + token.string.count("\n", 0, m.start())
                      for m in IN_TEXT.finditer(token.string)]
    return found


def findings(path, text):
    """(line number, line) of each year that the file holds outside comments and names."""
    lines = text.split("\n")
    if str(path).endswith(".py"):
        return sorted({(n, lines[n - 1]) for n in table_hits(text)})
    if str(path).endswith((".ui", ".xmt")):
        texts = form_texts if str(path).endswith(".ui") else template_texts
        return sorted({(n + string.count("\n", 0, m.start()), lines[n - 1])
                       for n, string in texts(text) for m in IN_TEXT.finditer(string)})
    found, line = [], 1
    for kind, piece in split_code(text):
        if kind == OTHER and piece.startswith("/"):
            hits = []
        elif kind == OTHER:
            hits = [m.start() for m in IN_TEXT.finditer(piece)]
        else:
            hits = [m.start() for m in IN_CODE.finditer(piece)]
        for at in hits:
            found.append(line + piece.count("\n", 0, at))
        line += piece.count("\n")
    return sorted({(n, lines[n - 1]) for n in found if not INCLUDE.match(lines[n - 1])})


def relative(name):
    path = Path(name).resolve()
    try:
        return path.relative_to(ROOT).as_posix()
    except ValueError:
        return Path(name).as_posix()


def check(files, kept=KEPT):
    """The lines that write a year outside the year files and the kept list, and the kept
    entries whose line is gone from their file (an entry whose year has left the years looked
    for is no fault: a carried tree needs no edit here)."""
    stray, present = [], set()
    for name in files:
        path = relative(name)
        if YEAR_FILES.match(path):
            continue
        text = Path(name).read_text()
        present.update(i for i, (f, line, _) in enumerate(kept) if f == path and line in text)
        for number, line in findings(path, text):
            keep = [i for i, (f, text_, _) in enumerate(kept) if f == path and text_ in line]
            if not keep:
                stray.append("%s:%d: %s" % (path, number, line.strip()))
    unused = ["%s: %s" % (kept[i][0], kept[i][1]) for i in range(len(kept)) if i not in present]
    return stray, unused


def main():
    stray, unused = check(sys.argv[1:])
    for entry in stray:
        print("the year is written here; read it from TaxYear.h: " + entry)
    for entry in unused:
        print("kept year no longer found; drop it from the list: " + entry)
    print("%d lines write the year, %d kept entries unused" % (len(stray), len(unused)))
    return 1 if stray or unused else 0


if __name__ == "__main__":
    sys.exit(main())

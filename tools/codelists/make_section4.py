#!/usr/bin/env python3
"""Writes fedforms/resources/misc/section4.txt, the AgriStability commodity and program payment
code list (section 4 of the T1163).

Only the codes are ever read; the province numbers and descriptions are placeholders that keep the
program's layout: seven heading lines that begin with a tab and text, then one line per code and
province, "\t<code>\t<province>\t<English>\t<French>", Latin-1 with CRLF line ends.
"""

import pathlib
import sys

# The program's distinct codes as ranges (both ends included).
CODE_RANGES = (
    "2-4, 6-8, 10-15, 23-25, 30, 36-51, 53-56, 60, 65-76, 81-88, 91-97, 101-108, 110, 111, "
    "113-123, 125-140, 142, 144, 147, 150-158, 160-171, 173-177, 179-187, 190-195, 197, 198, "
    "201-209, 211-214, 221, 223, 227, 230, 233-237, 239-244, 246, 247, 259, 263, 264, 267-269, "
    "282, 283, 310, 312, 313, 316-319, 322-328, 332-334, 338, 341-344, 350, 352-356, 366, 367, "
    "369-381, 401, 402, 406, 410-412, 418-421, 425-427, 435, 441, 463, 466, 468, 470, 471, "
    "473-475, 478, 480-489, 491-495, 498, 499, 551-565, 570-579, 581-585, 587, 589-598, "
    "600-604, 606, 607, 609, 611-617, 619-632, 659-665, 667-671, 706, 712, 719-723, 734, 764"
)

# The provinces of the program's lists: 1 to 10 and 12.
PROVINCES = list(range(1, 11)) + [12]

HEADINGS = [
    "\t\t\t\t",
    "\tCommodity Sales and Program Payments (Section 4)",
    "\tThese codes apply to section 4 of the harmonized form.",
    "\tA code may appear several times in this list.",
    "\tEach line serves one province.",
    "\tSome codes are for the agency's use only.",
    "\tCode\tProvince\tEnglish description\tDescription française",
]


def codes():
    result = []
    for part in CODE_RANGES.split(","):
        first, _, last = part.strip().partition("-")
        result.extend(range(int(first), int(last or first) + 1))
    return result


def text():
    lines = list(HEADINGS)
    for code in codes():
        for province in PROVINCES:
            lines.append(f"\t{code}\t{province}\tCommodity or program payment {code:03d}"
                         f"\tProduit ou paiement de programme {code:03d}")
    return "".join(line + "\r\n" for line in lines).encode("latin-1")


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    target = root / "fedforms" / "resources" / "misc" / "section4.txt"
    target.write_bytes(text())
    print(f"{target}: {len(codes())} codes")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Finds the tax year's figures written outside the year rows.

    tools/year_figures.py --check FILE...

The year is read from fieldkit/TaxYear.h and its rows from the selectors that the forms read
(fedforms/core/CurrentFederalYear.cpp and provinces/<xx>/<XX>Year.h), and the rows of the year
before are guarded too where the tree still holds them, so a figure left behind by a carry fails
as well. The rows are read as the page generator reads them (tools/pagegen/yearrows.py), every
figure of them: each amount of the federal row and of its header is guarded everywhere, and so
are each province's brackets and basic amount; every other amount of a province's row and of its
year header is guarded in that province's own sources and in the shared ones (app/, fedforms/,
sharedforms/).
An amount is 1,000 or more, or has cents; a year is none; an exchange rate of the year (the US
dollar's average that the slips take) is guarded as an amount, though it has more places than
cents. A number in the code of a C++ or Java file (comments are not code) that equals one of them
fails the check, unless it is listed in ALLOWED below with its reason, or it is a line of a form
where a line is written (a field's declaration, a number a field on its line carries, a call or a
name that says line or code, a case of a switch over one, a list of whole numbers: an array, a
std::vector, std::array, std::set, QList or QVector of them, or the braced list of a range for),
a year compared, a size or place of a widget, or a duration (a timer's milliseconds). In a page
table (Python), the numbers of the code are sizes and places, but a number the text states (given
to dollars(), or in an f-string's braces, also through a name the table gives it: "CAP = 53359"
then "dollars(CAP)", or imports from a module of the tools: "from pages._slips import CAP") is an
amount, and so is a number with a fraction given a name ("LIMIT = 66600.0"); there, in the
strings of C++ and Java and in the texts of a hand-made designer form (.ui) or of a web service
template (.xmt), an amount written as an amount ("$66,600", "1,002.45") fails, and so do a rate
of the rows written as a rate ("5.05%"; a rate whose percentage is whole is not guarded) and an
exchange rate written with its places ("US dollars at 1.3497"). Sources of app/, fedforms/ and sharedforms/ are guarded
against every province's own figures. A new year changes the rows only: read a figure from its
row (yearrows.py's provincial(), provincial_part() and FEDERAL in a table, percent() for a rate).
"""

import argparse
import ast
import html
import io
import re
import tokenize
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))
from rename_numbers import CODE, split_code  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent / "pagegen"))
from yearrows import dollars, figure, row_figures  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
# Numbers that equal a figure but are no tax-year amount, by file name and number, with the
# reason they stay; an entry that also names a text is for the lines that hold it only.
ALLOWED = {
    # The disability supports deduction's limit for a student, 15,000, is set in the Act and not
    # indexed.
    ("TaxData_T929New.cpp", "15000.0"): "set in law",
    # Half of the 1,000,000 lifetime limit of farm and fishing property, set in law and not
    # indexed (the shares' limit is).
    ("TaxData_T657New.cpp", "500000.0"): "set in law",
    # The pages of the same forms state them.
    ("TaxForm_T929New_tab1.py", "$15,000"): "set in law",
    ("TaxForm_T657New_tab1.py", "500,000"): "set in law",
    # The restricted farm loss of section 31: 2,500 and half of the next 30,000, at most 17,500.
    ("IndividualTaxData_step1.cpp", "2500.0"): "set in law",
    ("IndividualTaxData_step1.cpp", "32500.0"): "set in law",
    ("IndividualTaxData_step1.cpp", "17500.0"): "set in law",
    ("IndividualTaxData_validation.cpp", "2500.0", "FarmingIncome"): "set in law",
    # The volunteer firefighters' and search and rescue volunteers' amounts (lines 31220 and
    # 31240), the attendant care limits of the medical expenses and the top of the political
    # contribution credit's bands (1,275) are not indexed.
    ("TaxData_T1New.cpp", "3000.0", "fld_ws_b312"): "set in law",
    ("MedicalExpenseCaps.h", "20000.0", "attendantCareAtDeath"): "set in law",
    ("TaxData_T1New.cpp", "1275.0", "contributions"): "set in law",
    # A special work site's population centre, and Ontario's co-operative education credit per
    # work placement.
    ("TaxForm_T2222New_tab1.py", "40,000", "population"): "set in law",
    ("TaxForm_ON_Credit_tab2.py", "$3,000", "per student"): "set in law",
    # A carried moving amount of 20,000 or more is not carried: a bound of the roll-over.
    ("IndividualTaxData_autofill.cpp", "20000.0", "moving"): "no tax amount",
    # Line 12500 in the barcode's list of the income lines.
    ("IndividualTaxData_barcode.cpp", "12500"): "a line of the return",
    # The benchmark's return of long employer names holds 1,200 T4 slips.
    ("OpenReturn_bench.cpp", "1200", "i < 1200"): "a count of slips",
}


def allowed(name, written, line):
    """Whether ALLOWED keeps the number or amount written on that line of the file name."""
    file = Path(name).name
    return (file, written) in ALLOWED or any(
        len(key) == 3 and key[:2] == (file, written) and key[2] in line for key in ALLOWED)


NUMBER = re.compile(r"(?<![\w.])(\d+(?:\.\d*)?|\.\d+)(?:[eE][-+]?\d+)?[fFlL]?(?![\w.])")
# An amount as a text writes it: grouped in thousands, after a dollar sign, or with its cents. A
# bare number in a text is a line of a form ("line 30000"), not an amount.
AMOUNT = re.compile(r"(?<![\w.,])(?:\$\s?)?(\d{1,3}(?:,\d{3})+(?:\.\d\d)?|(?<=\$)\d+(?:\.\d\d)?"
                    r"|\d+\.\d\d)(?!\w|[,.]\d)")
FIELD_DECLARATION = re.compile(r"\bC\w*Field\s+fld_\w+\s*\{")
# A four- or five-digit whole number is a field's line of a form where a field on its line
# carries its digits, whole or without the line's closing zeros ("{30000, &fld_30000}",
# "(15000, fld_150)", "{9764, &T::fld_9764}"); a field named beside any other number does not
# make it a line.
FIELD_NAME = re.compile(r"\bfld_\w+")
LINE_DIGITS = re.compile(r"^[1-9]\d{3,4}$")
# The list of a declaration of whole numbers holds codes, not amounts, which are doubles
# ("static const int caregiverAmt[] = {0, 5627, ...}").
WHOLE = r"(?:const\s+)?(?:int|short|long|unsigned|u?int\d+_t|q(?:u)?int\d+|ENUMTYPE_\w+)"
WHOLE_NUMBER_LIST = re.compile(
    # A C array: "static const int codes[] = {".
    r"(?:\b" + WHOLE + r"\s+\w+\s*(?:\[\w*\]\s*)+=\s*\{"
    # A container of whole numbers, named or not: "const std::vector<int> lines = {",
    # "QList<int>{", "std::array<int, 3> codes{{", "std::set<int> ids{".
    r"|\b(?:std::)?(?:vector|array|set|unordered_set|initializer_list|QList|QVector|QSet)\s*<\s*"
    + WHOLE + r"\s*(?:,[^<>{};]*)?>\s*(?:\w+\s*)?=?\s*\{\{?"
    # The braced list of a range for over whole numbers: "for (int line : {".
    r"|\bfor\s*\(\s*(?:const\s+)?(?:auto|" + WHOLE + r")\s*&?\s*\w+\s*:\s*\{)"
    r"[^{};]*$")
# The numbers given to these calls are the sizes and places of windows and widgets.
GEOMETRY_CALL = re.compile(r"\b(?:resize|setFixedSize|setMinimumSize|setMaximumSize|setGeometry|move"
                           r"|setFixedWidth|setFixedHeight|setMinimumWidth|setMinimumHeight"
                           r"|QSize|QPoint|QRect)\s*\([^()]*$")
# The name a number is given to: assigned, initialised or compared (`lineCode = `, `.code = `,
# `id == `, `year >= `), or the call it is an argument of (`setLine(`, `setTimeout(x, `).
GIVEN_TO = re.compile(r"(\w+)\s*(?:[=!<>]=|=|<|>|:|\{|\((?:[^()]*,)?)\s*$")
CASE_LABEL = re.compile(r"\bcase\s+$")
SWITCH = re.compile(r"\bswitch\s*\(([^{]*)\)\s*\{")
# The words of a name that say it holds a line of a form, a time (a timer's milliseconds:
# `QTimer::singleShot(15000, `, `waitForFinished(15000)`) or a year.
LINE_WORDS = {"line", "code", "id"}
DURATION_WORDS = {"ms", "msec", "msecs", "millis", "milliseconds", "timeout", "interval", "delay",
                  "shot", "timer", "wait", "sleep"}
YEAR_WORDS = {"year", "years"}


def words_of(name):
    """The words of a camelCase or snake_case name, in lower case: m_nTimeoutMs -> m n timeout
    ms."""
    return {w.lower() for w in re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+|\d+", name)}


def given_to(before):
    """The words of the name that the number after before is given to, or none."""
    m = GIVEN_TO.search(before)
    return words_of(m.group(1)) if m else set()


def names_a_line(before):
    """Whether a four- or five-digit number after before is where a line of a form is written:
    given to a line or code, or the case of a switch over one."""
    if given_to(before) & LINE_WORDS:
        return True
    if CASE_LABEL.search(before):
        switches = list(SWITCH.finditer(before))
        return bool(switches) and bool(words_of(switches[-1].group(1)) & LINE_WORDS)
    return False


def field_carries(line, number):
    """Whether a field named on line carries the digits of number in its name."""
    return any(re.fullmatch(digits + "0*", number)
               for name in FIELD_NAME.findall(line) for digits in re.findall(r"\d{3,}", name))


def code_of(text):
    return "".join(piece for kind, piece in split_code(text) if kind == CODE)


def current_year(root=ROOT):
    text = (root / "fieldkit" / "TaxYear.h").read_text()
    return int(re.search(r"constexpr int Current = (\d{4});", text).group(1))


def selected_rows(root=ROOT):
    """{row file: year} of the rows the selectors name, federal first."""
    rows = {}
    selector = (root / "fedforms" / "core" / "CurrentFederalYear.cpp").read_text()
    year = re.search(r"CurrentFederalYear\s*=\s*FederalYear(\d{4})", code_of(selector)).group(1)
    rows[root / "fedforms" / "core" / ("FederalYear%s.cpp" % year)] = int(year)
    for header in sorted(root.glob("provinces/*/[A-Z][A-Z]Year.h")):
        code = header.stem[:2]
        m = re.search(r"\b%sYear\s*=\s*%sYearFigures(\d{4})" % (code, code),
                      code_of(header.read_text()))
        rows[header.parent / ("%sYear%s.cpp" % (code, m.group(1)))] = int(m.group(1))
    return rows


def guarded_rows(root=ROOT):
    """The selected rows and those of the year before that the tree still holds."""
    rows = []
    for row, year in selected_rows(root).items():
        rows.append(row)
        before = row.with_name(row.name.replace(str(year), str(year - 1)))
        if before.exists():
            rows.append(before)
    return rows


def misselected(root=ROOT):
    """The selectors that name a row of another year than TaxYear.h."""
    year = current_year(root)
    return ["%s is of %d, not %d" % (row.relative_to(root).as_posix(), y, year)
            for row, y in selected_rows(root).items() if y != year]


def is_amount(value, year):
    """Whether a row's number is an amount the guard looks for: 1,000 or more, or with cents
    (a whole amount under 1,000, such as the political contribution credit's 650 set in law, is
    shared by too many amounts to tell a year's figure). A rate has more places than cents, and a
    year (the benefit year's July and June) is left to the guard of the year itself."""
    if abs(value * 100.0 - round(value * 100.0)) > 1e-6:
        return False
    if value == int(value) and year - 1 <= value <= year + 2:
        return False
    return value >= 1000.0 or (value >= 1.0 and value != int(value))


def is_exchange_rate(name):
    """Whether a row's number is an exchange rate of the year (the US dollar's annual average that
    the slips take): a rate, but one with four places that no other number of the code shares."""
    return name.endswith("ExchangeRate")


def rate_key(percent):
    """The key a rate of the rows is guarded under, by its percentage: apart from the amounts,
    since a rate is looked for in texts only ("1.63%"), where it is written as a percentage."""
    return ("rate", round(percent, 4))


def is_rate(value):
    """Whether a row's number is a rate the guard looks for in texts: under 1, its percentage not
    whole (15 % or 50 % is shared by too many rates set in law to tell a year's)."""
    percent = round(value * 100.0, 4)
    return 0.0 < value < 1.0 and percent != int(percent)


def row_files(row):
    """A row's source and its header, where the tree holds it."""
    return [path for path in (row, row.with_suffix(".h")) if path.exists()]


def read_rows(root=ROOT):
    """(row, name, key) of every amount and rate of the guarded rows and their headers, as the
    page generator reads them: an amount under its value, a rate under rate_key()."""
    year = current_year(root)
    found = []
    for row in guarded_rows(root):
        for path in row_files(row):
            for name, value in row_figures(path.read_text()):
                if is_amount(value, year) or is_exchange_rate(name):
                    found.append((row, name, value))
                elif is_rate(value):
                    found.append((row, name, rate_key(value * 100.0)))
    return found


def guarded_everywhere(name):
    """Whether a province's figure is guarded in every source: its brackets and basic amount."""
    return re.fullmatch(r"\w+\.(?:brackets\.[\d.]+|basicAmount)", name) is not None


def year_figures(root=ROOT):
    """Each figure guarded in every source, with the row field it comes from: every amount of the
    federal row, and each province's brackets and basic amount."""
    figures = {}
    rows = read_rows(root)
    for row, name, value in rows:
        if isinstance(value, tuple):
            # A province's rates are its own, as its other figures are, also where the federal
            # row repeats them (the split income tax's table of the provinces' rates).
            if row.stem.startswith("Federal") and ".splitIncomeRates." not in name:
                figures.setdefault(value, name)
        elif row.stem.startswith("Federal") or guarded_everywhere(name):
            figures.setdefault(value, name)
    # The earnings CPP contributions are paid on, which the forms state too.
    federal = {name.split(".", 1)[1]: value for row, name, value in rows
               if row.stem.startswith("Federal") and "." in name}
    for ceiling, exemption in [(federal.get("cpp.maximumPensionableEarnings"),
                                federal.get("cpp.basicExemption"))]:
        if ceiling is not None and exemption is not None:
            figures.setdefault(ceiling - exemption, "maximumContributoryEarnings")
    return figures


def own_figure(value):
    """Whether a figure of a province's own is guarded: an amount that is not a round thousand
    (the credits' maxima set in law, 1,000 or 25,000, are shared by too many amounts to tell), or
    a rate."""
    return isinstance(value, tuple) or value % 1000.0 != 0.0


def provincial_figures(root=ROOT):
    """{province folder: {figure: where}} of each province's own figures: every amount of its
    row and of its year header (the credit and benefit forms' figures). They are guarded in that
    province's sources and in the shared ones, where the same digits cannot be another province's
    own figure."""
    figures = {}
    for row, name, value in read_rows(root):
        if not row.stem.startswith("Federal") and own_figure(value):
            figures.setdefault(row.parent.name, {}).setdefault(value, name)
    return figures


def province_of(name, root=ROOT):
    """The province folder a source belongs to (provinces/<xx>/, tools/pages/<xx>/), or none."""
    path = Path(name).resolve()
    try:
        parts = path.relative_to(root.resolve()).parts
    except ValueError:
        parts = path.parts
    if len(parts) > 2 and parts[0] == "provinces":
        return parts[1]
    if len(parts) > 3 and parts[:2] == ("tools", "pages"):
        return parts[2]
    return None


# The sources that every province's code reaches: the program, the federal forms and the forms
# both kinds of return share.
SHARED_FOLDERS = ("app", "fedforms", "sharedforms")


def is_shared(name, root=ROOT):
    path = Path(name).resolve()
    try:
        parts = path.relative_to(root.resolve()).parts
    except ValueError:
        return False
    return bool(parts) and parts[0] in SHARED_FOLDERS


def figures_for(name, figures, provincial, root=ROOT):
    """The figures guarded in one source: every year's figure, and its province's own, or every
    province's in a shared source."""
    if is_shared(name, root):
        own = {}
        for province in sorted(provincial):
            for value, where in provincial[province].items():
                own.setdefault(value, where)
    else:
        own = provincial.get(province_of(name, root), {})
    return {**own, **figures} if own else figures


def is_row(path):
    return re.fullmatch(r"[A-Z][A-Z]Year\d{4}|FederalYear\d{4}", path.stem) is not None


def line_around(text, offset):
    start = text.rfind("\n", 0, offset) + 1
    end = text.find("\n", offset)
    return text[start : end if end >= 0 else len(text)]


# A rate as a text writes it: "1.63%", "5.95 %".
PERCENT = re.compile(r"(?<![\w.,])(\d{1,2}(?:\.\d+)?)\s?%")
# A number with more places than cents, as a text writes an exchange rate ("US dollars at
# 1.3497"): no amount has them, so only an exchange rate of the rows can be one.
FINE_DECIMAL = re.compile(r"(?<![\w.,])(\d+\.\d{3,})(?!\w|[,.]\d)")


def text_findings(string, figures, name, context=None):
    """(offset, text, figure) of each guarded amount and rate one text writes; context gives the
    text an ALLOWED entry is looked for in, around an offset (the text itself if none)."""
    found = []
    for pattern, key in ((AMOUNT, lambda m: float(m.group(1).replace(",", ""))),
                         (FINE_DECIMAL, lambda m: float(m.group(1))),
                         (PERCENT, lambda m: rate_key(float(m.group(1))))):
        for m in pattern.finditer(string):
            value = key(m)
            if value in figures and not allowed(
                    name, m.group(0), context(m.start()) if context else string):
                found.append((m.start(), m.group(0), figures[value]))
    return sorted(found)


def findings(name, text, figures):
    """(line, number, figure) for every guarded figure in the code of one file."""
    found = []
    offset = 0
    code = ""
    for kind, piece in split_code(text):
        if kind == CODE:
            for m in NUMBER.finditer(piece):
                literal = m.group(1)
                value = float(literal)
                if value not in figures:
                    continue
                at = offset + m.start()
                line = line_around(text, at)
                if allowed(name, literal, line):
                    continue
                before = code + piece[: m.start()]
                # Each whole number of a field's declaration is its line or a size; a four- or
                # five-digit one is a line where a line is written.
                whole = "." not in literal
                if whole and (FIELD_DECLARATION.search(line)
                              or WHOLE_NUMBER_LIST.search(before[-2000:])
                              or (LINE_DIGITS.match(literal)
                                  and (field_carries(line, literal) or names_a_line(before)))):
                    continue
                # A size or a place of a window, a time or a year.
                if GEOMETRY_CALL.search(piece[: m.start()]) or (
                        whole and given_to(before) & (DURATION_WORDS | YEAR_WORDS)):
                    continue
                found.append((text.count("\n", 0, at) + 1, literal, figures[value]))
            code += piece
        elif not piece.startswith("/"):
            # A string: its amounts and rates are read as a page's texts are.
            for start, written, where in text_findings(
                    piece, figures, name, lambda start: line_around(text, offset + start)):
                found.append((text.count("\n", 0, offset + start) + 1, written, where))
            # The code goes on past it as if it were a name, so a call's argument after a string
            # is still the call's.
            code += "s"
        offset += len(piece)
    return found


# A text that stands alone as a statement is a table's docstring, read as a comment.
STATEMENT_EDGES = {tokenize.NEWLINE, tokenize.NL, tokenize.INDENT, tokenize.DEDENT,
                   tokenize.ENCODING, tokenize.ENDMARKER, tokenize.COMMENT, None}


def table_tokens(text):
    """A page table's tokens, without its comments and docstrings."""
    tokens = list(tokenize.generate_tokens(io.StringIO(text).readline))
    for i, token in enumerate(tokens):
        if token.type == tokenize.STRING:
            before = tokens[i - 1].type if i else None
            after = tokens[i + 1].type if i + 1 < len(tokens) else None
            if before in STATEMENT_EDGES and after in STATEMENT_EDGES:
                continue
        yield token


# The calls of a page table that write an amount as its text, as the page generator has them.
AMOUNT_CALLS = {"dollars": dollars, "figure": figure}
# What an f-string's braces state that the guard cannot tell: no amount.
GAP = "\x00"


def constant(node, names):
    """The value of a number or another constant node, or of a name the table gives one number
    (names), or GAP."""
    if isinstance(node, ast.Constant):
        return node.value
    if isinstance(node, (ast.Name, ast.Attribute)):
        return names.get(dotted(node), GAP)
    return GAP


def dotted(node):
    """The name a Name or an Attribute of names spells ("CAP", "parts.CAP"), or none."""
    if isinstance(node, ast.Name):
        return node.id
    if isinstance(node, ast.Attribute):
        base = dotted(node.value)
        return base + "." + node.attr if base else None
    return None


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def module_file(module, root):
    """The source of a module of the tables' tools ("pages._cpp_parts" is
    tools/pages/_cpp_parts.py), or none."""
    path = root / "tools" / Path(*module.split("."))
    for candidate in (path.with_suffix(".py"), path / "__init__.py"):
        if candidate.is_file():
            return candidate
    return None


def imported_numbers(tree, root, seen):
    """{name: {number}} of the names a page table imports from a module of the tools, under the
    name the table uses ("from pages._slips import CAP", "... import CAP as LIMIT", "import
    pages._slips as slips" then "slips.CAP"), each as that module gives it."""
    given = {}

    def numbers_of(module):
        path = module_file(module, root) if module else None
        if path is None or path in seen:
            return {}
        try:
            return named_numbers(ast.parse(path.read_text()), root, seen | {path})
        except SyntaxError:
            return {}

    for node in ast.walk(tree):
        if isinstance(node, ast.ImportFrom) and node.level == 0:
            numbers = numbers_of(node.module)
            for alias in node.names:
                if alias.name == "*":
                    pairs = numbers.items()
                else:
                    pairs = [(alias.asname or alias.name, numbers[alias.name])] \
                        if alias.name in numbers else []
                for name, number in pairs:
                    given.setdefault(name, set()).add(number)
        elif isinstance(node, ast.Import):
            for alias in node.names:
                prefix = alias.asname or alias.name
                for name, number in numbers_of(alias.name).items():
                    given.setdefault(prefix + "." + name, set()).add(number)
    return given


def named_numbers(tree, root=ROOT, seen=frozenset()):
    """{name: number} of the names a page table gives one number ("CAP = 53359"), wherever, or
    imports from a module of the tools that gives one; a name given two numbers, or anything
    else, is none of them."""
    given = imported_numbers(tree, root, seen)
    for node in ast.walk(tree):
        if isinstance(node, ast.Assign):
            targets, value = node.targets, node.value
        elif isinstance(node, ast.AnnAssign) and node.value is not None:
            targets, value = [node.target], node.value
        elif isinstance(node, (ast.AugAssign, ast.For)):
            targets, value = [node.target], None
        else:
            continue
        for target in targets:
            if isinstance(target, ast.Name):
                number = value.value if isinstance(value, ast.Constant) else GAP
                given.setdefault(target.id, set()).add(number if is_number(number) else GAP)
    return {name: values.pop() for name, values in given.items()
            if len(values) == 1 and GAP not in values}


def named_amounts(tree, text):
    """(line, literal) of each number with a fraction a page table gives a name ("LIMIT =
    66600.0"): sizes and places are whole, so it is an amount, stated or not."""
    found = []
    for node in ast.walk(tree):
        value = getattr(node, "value", None)
        if (isinstance(node, (ast.Assign, ast.AnnAssign)) and isinstance(value, ast.Constant)
                and isinstance(value.value, float)):
            found.append((value.lineno, ast.get_source_segment(text, value) or repr(value.value),
                          value.value))
    return found


def stated_call(node, names):
    """The text an amount call with constant arguments writes ("dollars(36502)" writes
    "$36,502", and so does "dollars(CAP)" after "CAP = 36502"), or GAP."""
    if not isinstance(node, ast.Call):
        return GAP
    callee = node.func.id if isinstance(node.func, ast.Name) else getattr(node.func, "attr", "")
    write = AMOUNT_CALLS.get(callee)
    args = [constant(a, names) for a in node.args]
    kwargs = {k.arg: constant(k.value, names) for k in node.keywords}
    if (not write or not args or not isinstance(args[0], (int, float))
            or GAP in args or GAP in kwargs.values() or None in kwargs):
        return GAP
    try:
        return write(*args, **kwargs)
    except (TypeError, ValueError):
        return GAP


def rendered(node, names):
    """The text a part of an f-string writes: its own text, a number as its format writes it,
    an amount call's text, or GAP for any other value."""
    if isinstance(node, ast.Constant) and isinstance(node.value, str):
        return node.value
    if isinstance(node, ast.FormattedValue):
        layout = "".join(rendered(part, names) for part in node.format_spec.values) \
            if node.format_spec else ""
        value = constant(node.value, names)
        if is_number(value) and GAP not in layout:
            try:
                return format(value, layout)
            except ValueError:
                return GAP
        return stated_call(node.value, names)
    return GAP


def fstring_text(source, names):
    """The text an f-string's source writes, its braces read as rendered() reads them."""
    try:
        node = ast.parse(source.strip(), mode="eval").body
    except SyntaxError:
        return source
    if isinstance(node, ast.JoinedStr):
        return "".join(rendered(part, names) for part in node.values)
    return node.value if isinstance(node, ast.Constant) and isinstance(node.value, str) else ""


def is_fstring(token):
    prefix = re.match(r"[A-Za-z]*", token.string).group(0)
    return "f" in prefix.lower()


FSTRING_START = getattr(tokenize, "FSTRING_START", None)
FSTRING_END = getattr(tokenize, "FSTRING_END", None)


def table_texts(text, root=ROOT):
    """(line, text) of a page table's texts, as they read on the page: its strings, f-strings
    with what their braces state (an f-string is one token before Python 3.12, a run of tokens
    from it), and the amount calls of its code that stand outside an f-string. A name the table
    imports from a module of the tools (root's) states that module's number."""
    lines = text.split("\n")

    def segment(start, end):
        if start[0] == end[0]:
            return lines[start[0] - 1][start[1]:end[1]]
        return "\n".join([lines[start[0] - 1][start[1]:]] + lines[start[0]:end[0] - 1]
                         + [lines[end[0] - 1][:end[1]]])

    try:
        tree = ast.parse(text)
    except SyntaxError:
        tree = None
    names = named_numbers(tree, root) if tree else {}
    texts, depth, opened = [], 0, None
    for token in table_tokens(text):
        if FSTRING_START is not None and token.type == FSTRING_START:
            depth += 1
            opened = opened or token.start
        elif FSTRING_END is not None and token.type == FSTRING_END:
            depth -= 1
            if depth == 0:
                texts.append((opened[0], fstring_text(segment(opened, token.end), names)))
                opened = None
        elif depth == 0 and token.type == tokenize.STRING:
            texts.append((token.start[0],
                          fstring_text(token.string, names) if is_fstring(token)
                          else token.string))
    if tree is None:
        return texts
    inside = {id(part) for node in ast.walk(tree) if isinstance(node, ast.JoinedStr)
              for part in ast.walk(node)}
    for node in ast.walk(tree):
        if isinstance(node, ast.Call) and id(node) not in inside:
            stated = stated_call(node, names)
            if stated != GAP:
                texts.append((node.lineno, stated))
    return sorted(texts)


def table_findings(text, figures, name="table.py", root=ROOT):
    """(line, text, figure) for every guarded figure written as an amount in a page table's
    texts."""
    found = texts_findings(table_texts(text, root), figures, name)
    try:
        tree = ast.parse(text)
    except SyntaxError:
        return found
    for line, literal, value in named_amounts(tree, text):
        if value in figures and not allowed(name, literal, literal):
            found.append((line, literal, figures[value]))
    return sorted(found)


def texts_findings(texts, figures, name):
    """(line, text, figure) of each guarded amount and rate of (line, text) texts."""
    return [(line + string.count("\n", 0, start), written, where) for line, string in texts
            for start, written, where in text_findings(string, figures, name)]


# The texts of a designer form; one the page generator wrote is read in its table.
FORM_TEXT = re.compile(r"<string\b[^>]*>([^<]*)</string>")
GENERATED_FORM = "<!-- Generated by tools/pagegen/generate.py"


def form_texts(text):
    """(line, text) of each text of a hand-made designer form; none for a generated one."""
    if GENERATED_FORM in text[:500]:
        return []
    return [(text.count("\n", 0, m.start(1)) + 1, html.unescape(m.group(1)))
            for m in FORM_TEXT.finditer(text)]


# A web service template's markup: its comments, its tags and their attributes.
TEMPLATE_COMMENT = re.compile(r"<!--.*?-->", re.S)
TEMPLATE_TAG = re.compile(r"<[^>]*>")
TEMPLATE_ATTRIBUTE = re.compile(r"""([\w:.-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')""")


def template_texts(text):
    """(line, text) of each text of a web service template (.xmt): the data between its tags and
    the values of its attributes. A namespace's address is left out: its year is the edition of
    the service's schema, not the tax year."""
    texts = []
    at = 0
    markup = list(TEMPLATE_COMMENT.finditer(text)) + list(TEMPLATE_TAG.finditer(text))
    for m in sorted(markup, key=lambda m: m.start()):
        if m.start() < at:
            continue
        texts.append((at, text[at : m.start()]))
        if not m.group(0).startswith("<!--"):
            for a in TEMPLATE_ATTRIBUTE.finditer(m.group(0)):
                if a.group(1) != "xmlns" and not a.group(1).startswith("xmlns:"):
                    value = a.start(2) if a.group(2) is not None else a.start(3)
                    texts.append((m.start() + value, a.group(2) or a.group(3) or ""))
        at = m.end()
    texts.append((at, text[at:]))
    return [(text.count("\n", 0, start) + 1, string) for start, string in texts if string.strip()]


def form_findings(text, figures, name="form.ui", texts=form_texts):
    """(line, text, figure) for every guarded figure written as an amount in a hand-made
    designer form's texts (or in another file's texts, as texts reads them)."""
    return texts_findings(texts(text), figures, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="fail when a figure is found")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    figures = year_figures()
    provincial = provincial_figures()
    total = 0
    for fault in misselected():
        print("the selector names a row of another year: " + fault)
        total += 1
    for name in args.files:
        path = Path(name)
        if is_row(path):
            continue
        text = path.read_text()
        guarded = figures_for(name, figures, provincial)
        if path.suffix == ".py":
            found = table_findings(text, guarded, name)
        elif path.suffix == ".ui":
            found = form_findings(text, guarded, name)
        elif path.suffix == ".xmt":
            found = form_findings(text, guarded, name, template_texts)
        else:
            found = findings(name, text, guarded)
        for line, literal, where in found:
            print("%s:%d: %s is a figure of the year rows (%s): read it from its row, or list it "
                  "in ALLOWED of tools/year_figures.py with the reason it is no year's figure"
                  % (name, line, literal, where))
            total += 1
    print("%6d year figures outside the rows (%d figures guarded, %d of the provinces' own)"
          % (total, len(figures), sum(len(own) for own in provincial.values())))
    return 1 if args.check and total else 0


if __name__ == "__main__":
    sys.exit(main())

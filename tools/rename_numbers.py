#!/usr/bin/env python3
"""Writes names instead of bare numbers in C++ sources.

    tools/rename_numbers.py [--check] FILE...

Form ids, record versions, jurisdictions and purposes become the names of fieldkit/EnumTypes.h;
comparisons with the money tolerance become the helpers of fieldkit/MathUtils.h. Only code is
touched, never strings or comments, and only in the shapes listed below, so every rewrite keeps the
exact comparison. Running it again changes nothing. What it cannot place (an entry whose list it
cannot tell, an operand spread over lines) is listed on stderr for a hand fix.
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ENUM_TYPES = ROOT / "fieldkit" / "EnumTypes.h"


def load_names():
    text = ENUM_TYPES.read_text()
    forms = {int(i): n for n, i in re.findall(r"X\((\w+), (\d+)\)", text)}
    forms[0] = "None"
    versions = {}
    block = re.search(r"namespace FileVersion \{(.*?)\n\}", text, re.S).group(1)
    for name, value in re.findall(r"constexpr unsigned (\w+) = (\d+);", block):
        if name != "LastPossible":
            versions.setdefault(int(value), name)
    provinces = {}
    block = re.search(r"namespace Province \{(.*?)\n\}", text, re.S).group(1)
    for name, value in re.findall(r"constexpr ENUMTYPE_PROVINCE (\w+) = (\d+);", block):
        provinces.setdefault(int(value), name)
    slips = {}
    block = re.search(r"namespace Slip \{(.*?)\n\}", text, re.S).group(1)
    for name, value in re.findall(r"constexpr ENUMTYPE_SLIP (\w+) = (\d+);", block):
        slips.setdefault(int(value), name)
    return forms, versions, provinces, slips


FORMS, VERSIONS, PROVINCES, SLIPS = load_names()

# Functions whose first argument is a form id.
FORM_FUNCTIONS = (
    "GetFormData GetFormDataItem GetFormDataList HasForm GetCountOfForm NewFormDataItem "
    "NewFormData AllocFedFormData allocFormObject makeFormEntry newFormData "
    "_autoAddOneRelatedForm beforeCalcFormData afterCalcFormData IsFormNeeded IsFormExpired "
    "IsFormSharable IsMultipleForm IsSFDForm FindExtraFormToBeAdded getFormInfo getFormProv "
    "isDataTypeSerializationSkipped updateFilingStatus onSyncAddrToFormData forwardTaxFormThere "
    "_SubmitDocDelivery ActivateForm CTaxData_Form CSharableTaxData_Form CProvinceTaxData_Form "
    "TaxData_T2091 TaxData_T2125_New EventForwardEdit FindRelatedForm1 ensure"
).split()
# Functions whose second argument is a form id.
FORM_SECOND_ARGUMENT_FUNCTIONS = "formOf formsOf formEntryById".split()
# Variables that hold a form id.
FORM_VARIABLES = r"(?:formId|nFormId|formType|form|m_nFormId|formId\(\)|GetFormType\(\))"
# Variables and calls that hold a jurisdiction: names ending in Province or jurisdiction.
PROVINCE_OPERAND = r"\b(?:\w*[pP]rovince|jurisdiction|\w+Jurisdiction)(?:\(\))?|\bfld_iTaxProv\.value"
VERSION_OPERAND = r"\b(?:\w*[vV]ersion\w*|v|ver)(?:\(\))?"
PURPOSE_OPERAND = r"\b\w*[pP]urpose"

# Local copies of the money helpers, by what each call becomes.
LOCAL_HELPERS = {
    "exceeds": lambda a, b: "amountExceeds(%s, %s)" % (a, b),
    "differ": lambda a, b: "amountsDiffer(%s, %s)" % (a, b),
    "isBelow": lambda amount, limit: "amountExceeds(%s, %s)" % (limit, amount),
    "isAtMost": lambda amount, limit: "!amountExceeds(%s, %s)" % (amount, limit),
}
LOCAL_TOLERANCES = r"kTolerance|moneyEpsilon"

CODE, OTHER = 0, 1


def split_code(text):
    """Splits a file into code and non-code (comments, string and character literals) pieces."""
    pieces, i, start, n = [], 0, 0, len(text)
    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            delim = text[i + 2 : text.find("(", i)]
            end = text.find(")" + delim + '"', i) + len(delim) + 2
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()
                                 and text[i - 1] not in "uUL8"):
            end = i + 1
            while end < n and text[end] != c and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end += 1
        else:
            i += 1
            continue
        pieces.append((CODE, text[start:i]))
        pieces.append((OTHER, text[i:end]))
        i = start = end
    pieces.append((CODE, text[start:]))
    return pieces


class Renamer:
    def __init__(self, path):
        self.path = path
        self.counts = {}
        self.unplaced = []

    def count(self, kind, n=1):
        self.counts[kind] = self.counts.get(kind, 0) + n

    # Form ids ---------------------------------------------------------------------------------

    def form_name(self, number, kind):
        value = int(number)
        if value not in FORMS:
            return None
        self.count(kind)
        return "Form::" + FORMS[value]

    def forms(self, code):
        def call(m):
            # 0 asks most functions for every form; only constructors take it as "no form".
            if int(m.group(2)) == 0 and not re.search(r"Data_Form\($", m.group(1).rstrip()):
                return m.group(0)
            name = self.form_name(m.group(2), "form id argument")
            return m.group(1) + name if name else m.group(0)

        code = re.sub(
            r"(\b(?:%s)\(\s*)(\d+)\b(?=\s*[,)])" % "|".join(FORM_FUNCTIONS), call, code)
        code = re.sub(r"(\bGlobal_Forms_Info\[\s*)(\d+)\b(?=\s*\])", call, code)
        # Helpers whose second argument is the form id: formOf<T>(person, id), formsOf<T>(...).
        code = re.sub(
            r"(\b(?:%s)(?:<[^<>;]*>)?\(\s*[^,();]+,\s*)(\d+)\b(?=\s*[,)])"
            % "|".join(FORM_SECOND_ARGUMENT_FUNCTIONS), call, code)

        def compare(m):
            name = self.form_name(m.group(2), "form id comparison")
            return m.group(1) + name if name else m.group(0)

        code = re.sub(r"(\b%s\s*(?:==|!=)\s*)(\d+)\b(?![.\w])" % FORM_VARIABLES, compare, code)

        # Forward links of pages: {line, edit, form id[, flag]}.
        def forward(m):
            name = self.form_name(m.group(2), "forward link")
            return m.group(1) + name + m.group(3) if name else m.group(0)

        code = re.sub(
            r"(\{\s*\d+\s*,\s*(?:m_ui->|ui\.|m_ui\.)\w+\s*,\s*)(\d+)(\s*[,}])", forward, code)

        # Lists of form ids: ENUMTYPE_FORM ids[] = {...}, for (ENUMTYPE_FORM id : {...}).
        def id_list(m):
            numbers = re.sub(r"\d+", lambda n: self.form_name(n.group(0), "form id in a list")
                             or n.group(0), m.group(2))
            return m.group(1) + numbers + m.group(3)

        code = re.sub(r"(\bENUMTYPE_FORM\b[^;{}()]*?(?:=|:)\s*\{)([\d,\s]+)(\})", id_list, code)
        return code

    def entry_types(self, code):
        """entry->type == N: a form or a slip id, told by the list the entry comes from."""

        def replace(m):
            list_kind = self.entry_list(m.group(1), code[: m.start()])
            value = int(m.group(4))
            if list_kind == "form" and value in FORMS:
                self.count("form id comparison")
                return "%s%stype%sForm::%s" % (m.group(1), m.group(2), m.group(3), FORMS[value])
            if list_kind == "slip" and value in SLIPS:
                self.count("slip id comparison")
                return "%s%stype%sSlip::%s" % (m.group(1), m.group(2), m.group(3), SLIPS[value])
            if list_kind is None:
                line = code.count("\n", 0, m.start()) + 1
                self.unplaced.append("%s:%d: %s" % (self.path, line, m.group(0)))
            return m.group(0)

        return re.sub(r"\b(\w+)(->|\.)type(\s*(?:==|!=)\s*)(\d+)\b(?![.\w])", replace, code)

    @staticmethod
    def entry_list(variable, before):
        """'form', 'slip' or None for the nearest declaration of variable before the use."""
        window = before[-6000:]
        decl = re.compile(
            r"(STRUCT_(FORM|SLIP|NOTE)DATA_ITEM_2004\s*\*\s*(?:const\s+)?%s\b"
            r"|\bauto\s*\*\s*%s\s*(?::|=)[^;{]*?(m_formList|m_slipList|m_noteList|FormList|"
            r"SlipList|NoteList|FormDataItem|SlipDataItem))" % (variable, variable))
        found = None
        for m in decl.finditer(window):
            found = m
        if not found:
            # A lambda over one list: [](auto *entry) { ... } within the same statement.
            statement = re.split(r";", window)[-1]
            if re.search(r"\(\s*auto\s*\*\s*%s\s*\)" % variable, statement):
                kinds = re.findall(r"m_(form|slip|note)List", statement)
                if len(set(kinds)) == 1:
                    return kinds[0]
            return None
        what = (found.group(2) or found.group(3) or "").lower()
        if "form" in what:
            return "form"
        if "slip" in what:
            return "slip"
        return "note"

    # Record versions --------------------------------------------------------------------------

    def version_name(self, number, kind):
        value = int(number)
        if value not in VERSIONS:
            return None
        self.count(kind)
        return "FileVersion::" + VERSIONS[value]

    def versions(self, code):
        # Field declarations and initialisers: every argument but the field's line code.
        def arguments(m):
            args = split_arguments(m.group(3))
            if m.group(1).startswith("AMOUNT_"):
                positions = [len(args) - 1]  # AMOUNT_FS(key, entry, line, calc, since)
            elif m.group(1).startswith(("CFloatFieldNotused", "VersionRange")):
                positions = [0, 1]  # first and last version
            else:
                # The line code leads, or follows the default value, or the entry flag and the
                # default value.
                first = args[0].strip()
                code = 2 if first in ("true", "false") else 1 if "." in first else 0
                positions = [i for i in range(len(args)) if i != code]
            for i in positions:
                value = args[i].strip()
                if re.fullmatch(r"6[56]\d{3}", value):
                    name = self.version_name(value, "record version of a field")
                    if name:
                        args[i] = args[i].replace(value, name)
            return m.group(1) + m.group(2) + ",".join(args) + m.group(4)

        code = re.sub(
            r"\b(C\w*Field\w*\s+\w+\s*|VersionRange\s*|AMOUNT_\w+|(?<=[,:] )\w+)(\{|\()"
            r"((?:[^{}()\n;]|\(\))*)(\}|\))",
            arguments, code)

        def compare(m):
            name = self.version_name(m.group(2), "record version comparison")
            return m.group(1) + name if name else m.group(0)

        code = re.sub(r"(%s\s*(?:<=|>=|<|>|==|!=)\s*)(6[56]\d{3})\b" % VERSION_OPERAND,
                      compare, code)

        def named_call(m):
            name = self.version_name(m.group(2), "record version argument")
            return m.group(1) + name if name else m.group(0)

        code = re.sub(r"(\b(?:Serialize|serilize|m_nVersion|setLargeSizeSerializeOption|"
                      r"SetVersionRange)\(\s*)(6[56]\d{3})\b", named_call, code)
        code = re.sub(r"(\b(?:k\w*Since|k\w*Version|m_nVersion)\s*=\s*)(6[56]\d{3})\b", named_call, code)
        return code

    # Jurisdictions and purposes ---------------------------------------------------------------

    def provinces(self, code):
        def compare(m):
            value, relational = int(m.group(4)), m.group(2) not in ("==", "!=")
            # Ranges run over the provinces and territories in table order.
            name = {1: "First", 13: "Last"}.get(value) if relational else PROVINCES.get(value)
            if relational and value not in (0, 1, 13):
                name = PROVINCES.get(value)
            if not name:
                return m.group(0)
            self.count("jurisdiction")
            return m.group(1) + m.group(2) + m.group(3) + "Province::" + name

        code = re.sub(r"((?:%s)\s*)(==|!=|<=|>=|<|>)(\s*)(\d+)\b(?![.\w])" % PROVINCE_OPERAND,
                      compare, code)

        # A jurisdiction's initial or default value.
        def initial(m):
            value = int(m.group(2))
            if value not in PROVINCES:
                return m.group(0)
            self.count("jurisdiction")
            return m.group(1) + "Province::" + PROVINCES[value]

        return re.sub(r"(\bENUMTYPE_PROVINCE\s+\w+\s*(?:=\s*|\{\s*))(\d+)\b(?![.\w])", initial,
                      code)

    def purposes(self, code):
        def compare(m):
            self.count("purpose")
            return m.group(1) + "Purpose::Netfile"

        code = re.sub(r"(%s\s*(?:==|!=|=|&)\s*)(?:2|0x02)\b(?![.\w])" % PURPOSE_OPERAND,
                      compare, code)
        return code

    # Money ------------------------------------------------------------------------------------

    HELPERS = {
        (">=", "0.009"): "isPositiveAmount",
        ("<", "0.009"): "isNotPositiveAmount",
        ("<=", "-0.009"): "isNegativeAmount",
        (">", "-0.009"): "isNotNegativeAmount",
    }

    def money(self, code, first_line):
        out, last = [], 0
        for m in re.finditer(r"(>=|<=|<|>)\s*(-?)(0\.009\b|kAmountTolerance\b)", code):
            helper = self.HELPERS.get((m.group(1), m.group(2) + "0.009"))
            after = code[m.end():].lstrip()
            start = operand_start(code, m.start())
            operand = code[start:m.start()].strip()
            if (not helper or (after and after[0] not in ");,&|?:}") or start < last
                    or not operand or not starts_expression(code, start)):
                # No helper states it exactly: the operator stays, with the named tolerance.
                if m.group(3) == "0.009":
                    out.append(code[last:m.start(3)])
                    out.append("kAmountTolerance")
                    last = m.end(3)
                    self.count("money tolerance named")
                    line = first_line + code[: m.start()].count("\n")
                    self.unplaced.append("%s:%d: money comparison %s kept with kAmountTolerance"
                                         % (self.path, line, m.group(0)))
                continue
            call = self.money_call(helper, operand)
            out.append(code[last:start])
            out.append(call)
            last = m.end()
            self.count("money comparison")
        out.append(code[last:])
        return "".join(out)

    @staticmethod
    def money_call(helper, operand):
        # |a - b| < tolerance reads as "equal amounts", |x| >= tolerance as "non-zero".
        absolute = re.fullmatch(r"(?:std::fabs|std::abs|fabs|qAbs)\((.*)\)", operand)
        if absolute and balanced(absolute.group(1)):
            inner = absolute.group(1)
            if helper == "isNotPositiveAmount":
                parts = split_difference(inner)
                if parts:
                    return "amountsEqual(%s, %s)" % parts
            if helper == "isPositiveAmount":
                return "isNonZeroAmount(%s)" % inner
        if helper == "isPositiveAmount":
            parts = split_difference(operand)
            if parts:
                return "amountExceeds(%s, %s)" % parts
        return "%s(%s)" % (helper, operand)

    def local_copies(self, code):
        """The files' own tolerance constants and helpers give way to the framework's."""
        helpers = dict(LOCAL_HELPERS)
        # A one-amount copy is replaced only where no overload for fields stands beside it.
        if not re.search(r"\bbool atLeastCent\((?!double)", code):
            helpers["atLeastCent"] = lambda amount: "isPositiveAmount(%s)" % amount
        for name in helpers:
            definition = re.compile(
                r"(?:^\x01[a-z]+\x02\n)*^(?:static |inline )?bool %s\(double \w+(?:, double \w+)?\)\n\{\n"
                r"[^{}]*?\n\}\n\n?" % name, re.M)
            code, n = definition.subn("", code)
            self.count("local money helper removed", n)
        code, n = re.subn(r"(?:^\x01[a-z]+\x02\n)*^(?:static )?constexpr double (?:%s) = 0\.009;\n\n?"
                          % LOCAL_TOLERANCES, "", code, flags=re.M)
        self.count("local tolerance removed", n)
        code = re.sub(r"\b(?:%s)\b" % LOCAL_TOLERANCES, "kAmountTolerance", code)
        out, last = [], 0
        for m in re.finditer(r"(?<![\w.>:])(%s)\(" % "|".join(helpers), code):
            if m.start() < last:
                continue
            end = closing_paren(code, m.end() - 1)
            if end is None:
                continue
            args = [a.strip() for a in split_arguments(code[m.end():end])]
            try:
                call = helpers[m.group(1)](*args)
            except TypeError:
                continue
            out.append(code[last:m.start()])
            out.append(call)
            last = end + 1
            self.count("local money helper call")
        out.append(code[last:])
        return "".join(out)

    # File -------------------------------------------------------------------------------------

    def run(self, text):
        # Strings and comments stand aside as tokens while the code is rewritten.
        others = []

        def token(index):
            letters = ""
            while True:
                letters = chr(ord("a") + index % 26) + letters
                index //= 26
                if not index:
                    return "\x01" + letters + "\x02"

        code = []
        for kind, piece in split_code(text):
            if kind == CODE:
                code.append(piece)
            else:
                code.append(token(len(others)))
                others.append(piece)
        code = "".join(code)
        code = self.entry_types(code)
        code = self.forms(code)
        code = self.versions(code)
        code = self.provinces(code)
        code = self.purposes(code)
        code = self.local_copies(code)
        code = self.money(code, 1)

        def restore(m):
            index = 0
            for letter in m.group(1):
                index = index * 26 + ord(letter) - ord("a")
            return others[index]

        return include_math_utils(re.sub("\x01([a-z]+)\x02", restore, code), self.path)


MONEY_NAMES = re.compile(
    r"\b(?:is(?:Not)?(?:Positive|Negative|Zero|NonZero)Amount|amountExceeds|amountsEqual|"
    r"amountsDiffer|kAmountTolerance)\b")


def include_math_utils(text, path):
    """Adds the money helpers' header to a file that uses them, among its project includes."""
    if not MONEY_NAMES.search(text) or re.search(r'#include "MathUtils.h"', text):
        return text
    if Path(path).name == "MathUtils.h":
        return text
    includes = list(re.finditer(r'^#include "([^"]+)"\n', text, re.M))
    line = '#include "MathUtils.h"\n'
    if not includes:
        at = re.search(r"^#pragma once\n", text, re.M)
        at = at.end() if at else 0
        return text[:at] + "\n" + line + text[at:]
    candidates = includes[1:] if len(includes) > 1 else []
    for m in candidates:
        if m.group(1) > "MathUtils.h":
            return text[: m.start()] + line + text[m.start():]
    last = (candidates or includes)[-1]
    if not candidates:
        return text[: last.end()] + "\n" + line + text[last.end():]
    return text[: last.end()] + line + text[last.end():]


def closing_paren(code, start):
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return None


def split_arguments(text):
    """Arguments at the top level of a list, each with its spaces."""
    args, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[start:i])
            start = i + 1
    args.append(text[start:])
    return args


def balanced(text):
    depth = 0
    for c in text:
        depth += c in "([" and 1 or (c in ")]" and -1 or 0)
        if depth < 0:
            return False
    return depth == 0


def split_difference(operand):
    """'a - b' at the top level, as (a, b); None when the operand is no plain difference."""
    depth = 0
    positions = []
    for i, c in enumerate(operand):
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif depth == 0 and c in "+-" and i > 0:
            before = operand[:i].rstrip()
            if before and before[-1] in "eE" and before[:-1][-1:].isdigit():
                continue  # exponent
            if before and (before[-1].isalnum() or before[-1] in ")]_") and not operand[i:].startswith("->"):
                positions.append((i, c))
    if len(positions) != 1 or positions[0][1] != "-":
        return None
    i = positions[0][0]
    return operand[:i].strip(), operand[i + 1:].strip()


STOP_WORDS = ("return", "case")


def starts_expression(code, start):
    """False when the operand found may go on from the line before or from a literal."""
    before = code[:start].rstrip(" \t")
    if not before:
        return False
    if before.endswith("\n"):
        prior = before.rstrip()
        while re.search(r"\x01[a-z]+\x02$", prior):  # a comment ends the line before
            prior = re.sub(r"\x01[a-z]+\x02$", "", prior).rstrip()
        return bool(prior) and (prior[-1] in "(,;{}?:" or prior.endswith(("&&", "||", "return")))
    return True


def operand_start(code, end):
    """Start of the operand of a relational operator ending at end, by walking back over it."""
    i = end
    depth = 0
    while i > 0:
        c = code[i - 1]
        if c in ")]":
            depth += 1
        elif c in "([":
            if depth == 0:
                break
            depth -= 1
        elif depth == 0:
            two = code[i - 2:i] if i >= 2 else ""
            if c in ",;{}?\n" or two in ("&&", "||", "==", "!=", "<=", ">="):
                break
            if c == ":" and two != "::" and code[i:i + 1] != ":":
                break
            if c == "=" or (c in "<>" and two not in ("->",)):
                break
            if c in "&|" and two not in ("&&", "||"):
                break
            word = re.search(r"\b(\w+)\s*$", code[:i])
            if word and word.group(1) in STOP_WORDS and c.isspace():
                return i
        i -= 1
    while i < end and code[i].isspace():
        i += 1
    return i


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="change nothing; fail on a change")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()
    totals, changed, unplaced = {}, [], []
    for name in args.files:
        path = Path(name)
        if path.name in ("EnumTypes.h", "MathUtils.h"):
            continue  # where the names are defined
        text = path.read_text()
        renamer = Renamer(name)
        result = renamer.run(text)
        for kind, n in renamer.counts.items():
            totals[kind] = totals.get(kind, 0) + n
        unplaced += renamer.unplaced
        if result != text:
            changed.append(name)
            if not args.check:
                path.write_text(result)
    for kind in sorted(totals):
        print("%6d %s" % (totals[kind], kind))
    print("%6d files changed" % len(changed))
    for entry in unplaced:
        print("left for a hand fix: " + entry, file=sys.stderr)
    return 1 if args.check and changed else 0


if __name__ == "__main__":
    sys.exit(main())

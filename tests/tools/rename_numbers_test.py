"""The number renamer: each rewrite keeps the code's meaning, and a second run changes nothing."""

import re
import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import rename_numbers  # noqa: E402


def rename(code):
    return rename_numbers.Renamer("sample.cpp").run(code)


def without_include(code):
    return re.sub(r'\n?#include "MathUtils.h"\n\n?', "", code)


class RenameNumbers(unittest.TestCase):
    def test_rewrites_keep_the_meaning(self):
        cases = [
            ("form id argument", "auto *f = person.GetFormData(118, false);",
             "auto *f = person.GetFormData(Form::T1032, false);"),
            ("zero counts every form", "n = GetCountOfForm(0);", "n = GetCountOfForm(0);"),
            ("form id as the second argument", "auto *t = formOf<TaxData_T1032_New>(*this, 118);",
             "auto *t = formOf<TaxData_T1032_New>(*this, Form::T1032);"),
            ("a form's own id", "    : CTaxData_Form(125)", "    : CTaxData_Form(Form::T2125)"),
            ("form id list", "const ENUMTYPE_FORM ids[] = {8, 30};",
             "const ENUMTYPE_FORM ids[] = {Form::SCH8, Form::T626};"),
            ("forward link row", "{16600, m_ui->fld_166, 131},",
             "{16600, m_ui->fld_166, Form::T2125_COMMISSION},"),
            ("entry of the form list",
             "for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList)\n    if (entry->type == 93)",
             "for (STRUCT_FORMDATA_ITEM_2004 *entry : m_formList)\n"
             "    if (entry->type == Form::T1KS)"),
            ("entry of the slip list",
             "for (auto *entry : m_slipList)\n    if (entry->type == 1)",
             "for (auto *entry : m_slipList)\n    if (entry->type == Slip::T4)"),
            ("entry of an unknown list stays", "if (item->type == 1)", "if (item->type == 1)"),
            ("field versions, not the line code",
             "CFloatField fld_x {true, 0.0, 65858, false, 0, 0, 65858};",
             "CFloatField fld_x {true, 0.0, 65858, false, 0, 0, FileVersion::V65858};"),
            ("first version of a text field", 'CStringField fld_n {0, "", 80, 65536};',
             'CStringField fld_n {0, "", 80, FileVersion::First};'),
            ("record version comparison", "if (v > 65855)", "if (v > FileVersion::V65855)"),
            ("jurisdiction", "if (province == 9 || jurisdiction > 13)",
             "if (province == Province::ON || jurisdiction > Province::Last)"),
            ("jurisdiction's default", "void f(ENUMTYPE_PROVINCE province = 0);",
             "void f(ENUMTYPE_PROVINCE province = Province::None);"),
            ("purpose", "if (purpose & 0x02)", "if (purpose & Purpose::Netfile)"),
            ("positive amount", "if (x.value >= 0.009 && y)", "if (isPositiveAmount(x.value) && y)"),
            ("difference over the tolerance", "return a - b >= 0.009;",
             "return amountExceeds(a, b);"),
            ("equal amounts", "return std::fabs(a - b) < 0.009;", "return amountsEqual(a, b);"),
            ("not negative", "if (t->total > -0.009) {", "if (isNotNegativeAmount(t->total)) {"),
            ("a strict comparison keeps its operator", "if (x < -0.009)",
             "if (x < -kAmountTolerance)"),
            ("strings and comments stay",
             'msg("field 65210 in form 118"); // 0.009 and 65536',
             'msg("field 65210 in form 118"); // 0.009 and 65536'),
        ]
        for name, code, expected in cases:
            with self.subTest(name):
                self.assertEqual(without_include(rename(code)), expected)

    def test_an_operand_from_the_line_before_is_not_cut(self):
        code = "if (ok\n    && total - paid\n        >= 0.009)\n"
        self.assertNotIn("isPositiveAmount", rename(code))
        self.assertIn(">= kAmountTolerance", rename(code))

    def test_local_copies_give_way_to_the_framework_helpers(self):
        code = ("namespace {\n\n// a is below the limit.\nbool isBelow(double amount, double limit)\n"
                "{\n    return limit - amount >= 0.009;\n}\n\n}\n\n"
                "bool f(double a, double b)\n{\n    return isBelow(a, g(b, 1));\n}\n")
        result = rename(code)
        self.assertNotIn("bool isBelow", result)
        self.assertNotIn("a is below the limit", result)
        self.assertIn("return amountExceeds(g(b, 1), a);", result)
        self.assertIn('#include "MathUtils.h"', result)

    def test_a_second_run_changes_nothing(self):
        code = ('#include "Foo.h"\n\nint f(IndividualTaxData &p, double x)\n{\n'
                "    if (p.HasForm(125) && x >= 0.009 && p.getProvince() == 14)\n"
                "        return 65536;\n    return 0;\n}\n")
        once = rename(code)
        self.assertNotEqual(once, code)
        self.assertEqual(rename(once), once)


if __name__ == "__main__":
    sys.exit(unittest.main())

"""The field options namer: each rewrite builds the field as its positional arguments did."""

import sys
import unittest
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import name_field_options  # noqa: E402


def named(code):
    return name_field_options.convert(code, Counter())


class NameFieldOptions(unittest.TestCase):
    def test_each_kind_reads_its_own_order_of_arguments(self):
        cases = [
            ("an amount's seven",
             'CFloatField a {this, "a", false, 0.0, 43700, true, 0, 3, FileVersion::V66089};',
             'CFloatField a {this, "a", FieldOptions().code(43700).noEntry().calculated()'
             '.extra(3).storedSince(FileVersion::V66089)};'),
            ("an amount's default and code", 'CFloatField a {this, "a", 5.5, 52300};',
             'CFloatField a {this, "a", FieldOptions().code(52300).defaultValue(5.5)};'),
            ("an amount's five, the attribute last",
             'CFloatField a {this, "a", 0.0, 0, false, FileVersion::V65590, 1};',
             'CFloatField a {this, "a", FieldOptions().noEntry().attr(FieldAttr::Keep)'
             '.storedSince(FileVersion::V65590)};'),
            ("a count keeps its range first",
             'CFloatField n {this, "n", TypedHold::daysOfTheYear(), 0.0, 0, true, since()};',
             'CFloatField n {this, "n", TypedHold::daysOfTheYear(), FieldOptions()'
             '.storedSince(since())};'),
            ("a box's code comes before its default", 'CBoolField b {this, "b", 61020, 1};',
             'CBoolField b {this, "b", FieldOptions().code(61020).defaultValue(1)};'),
            ("a whole number's default comes before its attribute",
             'CIntField i {this, "i", -1, 1};',
             'CIntField i {this, "i", FieldOptions().attr(FieldAttr::Keep).defaultValue(-1)};'),
            ("a text's four", 'CStringField s {this, "s", 14, "CAN", 40, FileVersion::V65700};',
             'CStringField s {this, "s", FieldOptions().code(14).storedSince(FileVersion::V65700)'
             '.defaultText("CAN").maxLength(40)};'),
            ("a plain field says nothing", 'CFloatField a {this, "a", true, 0.0, 0, false, 0, 0, '
             'FileVersion::First};', 'CFloatField a {this, "a"};'),
            ("a line the calculation writes",
             'WrittenByCalculation<CBoolField, StoredValue::Calculations> b {this, "b", 7, 0};',
             'WrittenByCalculation<CBoolField, StoredValue::Calculations> b {this, "b", '
             'FieldOptions().code(7)};'),
            ("a date's code and attribute", 'CDateField d {this, "d", 66550, 1};',
             'CDateField d {this, "d", FieldOptions().code(66550).attr(FieldAttr::Keep)};'),
            ("a date's attribute alone", 'CDateField d {this, "d", 3};',
             'CDateField d {this, "d", FieldOptions().attr(3)};'),
            ("a date's five, no date first",
             'CDateField d {this, "d", QDate(), false, 0, 0, FileVersion::V65752};',
             'CDateField d {this, "d", FieldOptions().noEntry().storedSince(FileVersion::V65752)};'),
            ("a date's five, a date first",
             'CDateField d {this, "d", QDate(TaxYear::Current, 12, 31), true, 0, 0, 65536};',
             'CDateField d {this, "d", FieldOptions().defaultDate(TaxYear::Current, 12, 31)};'),
            ("a point in time's three", 'CDateTimeField t {this, "t", 5, 0, FileVersion::V65992};',
             'CDateTimeField t {this, "t", FieldOptions().code(5).storedSince(FileVersion::V65992)};'),
            ("a retired amount's two versions",
             'CFloatFieldNotused a {this, "a", FileVersion::V65537, FileVersion::V65730};',
             'CFloatField a {this, "a", FieldOptions().storedSince(FileVersion::V65537)'
             '.storedUntil(FileVersion::V65730)};'),
            ("a version range",
             'CFloatField a {this, "a", CFloatField::VersionRange {FileVersion::V65537, 65775}};',
             'CFloatField a {this, "a", FieldOptions().storedSince(FileVersion::V65537)'
             '.storedUntil(65775)};'),
            ("a held record's field, keyed by a name",
             'CStringField s {&m_held, kSpecifyKey, 0, "", 60, FileVersion::First};',
             'CStringField s {&m_held, kSpecifyKey, FieldOptions().maxLength(60)};'),
            ("a count whose bound a lambda works",
             'CFloatField n {this, "n", TypedHold::upTo(Counted::Months, [this] { return m(); }), '
             '0.0, 58229};',
             'CFloatField n {this, "n", TypedHold::upTo(Counted::Months, [this] { return m(); }), '
             'FieldOptions().code(58229)};'),
            ("fields without an owner, one default each",
             'CIntField i {7}; CBoolField b {5}; CStringField s {"x"}; CRateField r {1.0};',
             'CIntField i {FieldOptions().defaultValue(7)}; CBoolField b {FieldOptions().code(5)}; '
             'CStringField s {FieldOptions().defaultText("x")}; '
             'CRateField r {FieldOptions().defaultValue(1.0)};'),
            ("several declared at once", 'CFloatField a {0.0, 0}, b {2.5, 0};',
             'CFloatField a {}, b {FieldOptions().defaultValue(2.5)};'),
            ("an array's elements",
             'CStringField s[2] {{this, "s1", 0, "", 3, V}, {this, "s2", 0, "", 3, V}};',
             'CStringField s[2] {{this, "s1", FieldOptions().storedSince(V).maxLength(3)}, '
             '{this, "s2", FieldOptions().storedSince(V).maxLength(3)}};'),
            ("locals built with parentheses", 'CFloatField a(7.0), b(c.value, 10100);',
             'CFloatField a {FieldOptions().defaultValue(7.0)}, '
             'b {FieldOptions().code(10100).defaultValue(c.value)};'),
        ]
        for name, before, after in cases:
            with self.subTest(name):
                self.assertEqual(named(before), after)
                self.assertEqual(named(after), after)

    def test_what_is_no_positional_declaration_is_left_as_it_is(self):
        for code in ['CFloatField a {this, "a", FieldOptions().code(43700)};',
                     'CFloatField a {this, "a", TypedHold::percentage(), FieldOptions().noEntry()};',
                     'CIntField i {}; CDateField d; CStringField s {this, "s"};',
                     'static constexpr FieldOptions kRetired = FieldOptions().storedUntil(V);\n'
                     'CFloatField a {this, "a", kRetired}, b {kRetired};',
                     'FieldOptions amountOptions(int version);\n'
                     'CFloatField a {this, "a", amountOptions(V)};',
                     '// `CIntField fld_x {this, "fld_x", ...}` registers the field',
                     'CFloatField field(const FieldOptions &options);',
                     'CFloatField total(double amount);']:
            with self.subTest(code):
                left = []
                self.assertEqual(name_field_options.convert(code, Counter(), left), code)
                self.assertEqual(left, [])

    def test_what_it_cannot_read_is_left_as_it_is_and_named(self):
        for code in ['CFloatField a {this, "a", entry, 0.0, 0, true, 0, 0, FileVersion::First};',
                     'CDateField d {this, "d", today(), false, 0, 0, FileVersion::V65752};',
                     'CBoolField b {this, "b", 0, 0, 0};',
                     'CStringField s {"a\\tb", 10};']:
            with self.subTest(code):
                left = []
                self.assertEqual(name_field_options.convert('\n' + code, Counter(), left),
                                 '\n' + code)
                self.assertEqual(left, [2])


if __name__ == "__main__":
    unittest.main()

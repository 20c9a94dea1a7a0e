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
        ]
        for name, before, after in cases:
            with self.subTest(name):
                self.assertEqual(named(before), after)

    def test_what_it_cannot_read_is_left_as_it_is(self):
        for code in ['CFloatField a {this, "a", entry, 0.0, 0, true, 0, 0, FileVersion::First};',
                     'CFloatField a {this, key, 0.0, 0};',
                     'CDateField d {this, "d", QDate(), false, 0, 0, FileVersion::V65752};']:
            with self.subTest(code):
                self.assertEqual(named(code), code)
                self.assertEqual(named(named(code)), code)


if __name__ == "__main__":
    unittest.main()

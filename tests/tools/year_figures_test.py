"""The year-figure finder: a figure of the rows in code fails, the same digits elsewhere do not."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import year_figures  # noqa: E402

# A few figures as the rows would give them, so the cases hold in any year.
FIGURES = {66600.0: "ympe", 53359.0: "brackets", 11865.0: "basicAmount", 24975.0: "cwb",
           28494.0: "cwb", 1002.45: "ei maximum", 15000.0: "bpa", 36502.0: "ccb", 9764.0: "nb",
           20000.0: "home accessibility", 1.3497: "us dollar", year_figures.rate_key(5.05):
           "lowest rate", year_figures.rate_key(1.63): "ei rate"}


def tree(root, year, federal, provincial, selected=None):
    """A tree of TaxYear.h, the selectors of year (or of selected) and rows {year: amount}."""
    selected = selected or year
    files = {
        "fieldkit/TaxYear.h": "constexpr int Current = %d;\n" % year,
        "fedforms/core/CurrentFederalYear.cpp":
            "const FederalYear &CurrentFederalYear = FederalYear%d;\n" % selected,
        "provinces/on/ONYear.h":
            "inline constexpr const ONYearFigures &ONYear = ONYearFigures%d;\n" % selected,
    }
    for row_year, amount in federal.items():
        files["fedforms/core/FederalYear%d.cpp" % row_year] = (
            "constexpr FederalYear FederalYear%d = {\n    .basicPersonalAmount = %s,\n};\n"
            % (row_year, amount))
    for row_year, amount in provincial.items():
        files["provinces/on/ONYear%d.cpp" % row_year] = (
            "constexpr ProvincialYear ONYear%d = {\n    .basicAmount = %s,\n};\n"
            % (row_year, amount))
    for name, text in files.items():
        path = Path(root) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    return Path(root)


class YearFigures(unittest.TestCase):
    def found(self, code, name="sample.cpp"):
        return [literal for _, literal, _ in year_figures.findings(name, code, FIGURES)]

    def test_the_selected_rows_and_the_year_before_are_guarded(self):
        # Carried to 2024 with the 2022 and 2023 rows still in the tree: 2024's figures and the
        # stale ones of 2023 are guarded, 2022's are not.
        with tempfile.TemporaryDirectory() as folder:
            root = tree(folder, 2024, {2022: "14398.0", 2023: "15000.0", 2024: "15705.0"},
                        {2023: "11865.0", 2024: "12399.0"})
            figures = year_figures.year_figures(root)
            for figure in (15705.0, 15000.0, 12399.0, 11865.0):
                with self.subTest(figure):
                    self.assertIn(figure, figures)
            self.assertNotIn(14398.0, figures)

    def test_small_whole_amounts_are_no_year_figure_but_cents_are(self):
        # 650 is the CPP enhanced maximum of one year and the political contribution credit's
        # maximum in law; 781.05 can only be the figure.
        with tempfile.TemporaryDirectory() as folder:
            root = tree(folder, 2024, {2024: "650.0"}, {2024: "781.05"})
            figures = year_figures.year_figures(root)
            self.assertNotIn(650.0, figures)
            self.assertIn(781.05, figures)
            self.assertEqual(year_figures.misselected(root), [])

    def test_every_amount_of_the_rows_is_guarded(self):
        # Read as the page generator reads the rows: the child benefit's reduction threshold and
        # the vehicle ceiling, never listed by name, are guarded; its rates, the vehicles' sales
        # tax rate and the benefit year are not amounts, but the US dollar's annual average is a
        # figure of the year though it has more places. A province's own amounts are its own.
        with tempfile.TemporaryDirectory() as folder:
            root = tree(folder, 2023, {2023: "15000.0"}, {2023: "11865.0"})
            row = root / "fedforms/core/FederalYear2023.cpp"
            row.write_text(row.read_text().replace("};", (
                "    .childBenefit = {7787, 6570, 36502, 79087, {{0.07, 0.135}}},\n"
                "    .vehicleSalesTaxRates = {{5.0, 14.975}},\n"
                "    .benefitYear = {.julyOf = 2024, .juneOf = 2025},\n"
                "    .passengerVehicle = {.ccaCeiling = 36000.0},\n"
                "    .usDollarExchangeRate = 1.3497,\n};")))
            provincial_row = root / "provinces/on/ONYear2023.cpp"
            provincial_row.write_text(provincial_row.read_text().replace(
                "};", "    .brackets = {{{0.0, 0.0505, 0.0}, {49231.0, 0.0915, 2486.17}}},\n"
                      "    .pensionMaximum = 1641.0,\n};"))
            figures = year_figures.year_figures(root)
            self.assertEqual(figures[36502.0], "FederalYear2023.childBenefit.2")
            self.assertEqual(figures[36000.0], "FederalYear2023.passengerVehicle.ccaCeiling")
            self.assertEqual(figures[1.3497], "FederalYear2023.usDollarExchangeRate")
            code = "if (rate.IsZero())\n    rate = 1.3497; // 1.3497, the average\nx = 1.34975;"
            self.assertEqual([(line, literal) for line, literal, _ in
                              year_figures.findings("SlipCurrency.h", code, figures)],
                             [(2, "1.3497")])
            for figure in (7787.0, 6570.0, 79087.0, 15000.0, 11865.0, 49231.0, 2486.17):
                with self.subTest(figure):
                    self.assertIn(figure, figures)
            for other in (0.07, 14.975, 5.0, 2024.0, 2025.0, 1641.0, 0.0915):
                with self.subTest(other):
                    self.assertNotIn(other, figures)
            self.assertIn(1641.0, year_figures.provincial_figures(root)["on"])
            # A rate whose percentage has a fraction is guarded as a rate, to be found in texts;
            # a province's rate is its own.
            self.assertIn(year_figures.rate_key(13.5), figures)
            self.assertIn(year_figures.rate_key(9.15), year_figures.provincial_figures(root)["on"])
            for whole in (7.0, 5.0, 9.15):
                with self.subTest(whole):
                    self.assertNotIn(year_figures.rate_key(whole), figures)

    def test_a_provinces_own_figures_are_guarded_in_the_shared_sources(self):
        with tempfile.TemporaryDirectory() as folder:
            root = tree(folder, 2023, {2023: "15000.0"}, {2023: "11865.0"})
            row = root / "provinces/on/ONYear2023.cpp"
            row.write_text(row.read_text().replace("};", "    .pensionMaximum = 1641.0,\n};"))
            federal = year_figures.year_figures(root)
            provincial = year_figures.provincial_figures(root)
            code = "const double cap = 1641.0;"
            cases = [
                ("the program", "app/calculation/IndividualTaxData_step1.cpp", ["1641.0"]),
                ("a federal form", "fedforms/forms/TaxData_Sch2.cpp", ["1641.0"]),
                ("a form both returns share", "sharedforms/TaxData_T1013New.cpp", ["1641.0"]),
                ("the province", "provinces/on/TaxData_ON_Tax.cpp", ["1641.0"]),
                ("another province", "provinces/bc/TaxData_BC_Tax.cpp", []),
                ("the print engine", "printengine/src/Report.java", []),
            ]
            for name, source, expected in cases:
                with self.subTest(name):
                    guarded = year_figures.figures_for(root / source, federal, provincial, root)
                    found = year_figures.findings(source, code, guarded)
                    self.assertEqual([n for _, n, _ in found], expected)

    def test_a_selector_left_on_last_year_fails(self):
        with tempfile.TemporaryDirectory() as folder:
            root = tree(folder, 2024, {2023: "15000.0"}, {2023: "11865.0"}, selected=2023)
            self.assertEqual(len(year_figures.misselected(root)), 2)

    def test_a_provinces_own_figures_are_guarded_in_its_own_sources(self):
        # Ontario's pension amount, surtax threshold and low-income credit threshold are found on
        # its pages and in its code; a round thousand of its forms, and the same digits on
        # another province's page, are not.
        with tempfile.TemporaryDirectory() as folder:
            root = tree(folder, 2023, {2023: "15000.0"}, {2023: "11865.0"})
            row = root / "provinces/on/ONYear2023.cpp"
            row.write_text(row.read_text().replace(
                "};", "    .pensionMaximum = 1641.0,\n    .adoptionMaximum = 25000.0,\n};"))
            (root / "provinces/on/ONYear2023.h").write_text(
                "constexpr double ONSurtaxFirstThreshold2023 = 5315.0;\n"
                "constexpr ONLowIncomeCredit ONLowIncomeCredit2023 = {.ownThreshold = 32500.0};\n")
            federal = year_figures.year_figures(root)
            provincial = year_figures.provincial_figures(root)
            table = "rows = [label('at most $1,641, $25,000 or $5,315 above 32,500.00')]"
            cases = [
                ("an Ontario page", "tools/pages/on/TaxForm_ON_Tax_tab2.py",
                 ["$1,641", "$5,315", "32,500.00"]),
                ("another province's page", "tools/pages/bc/TaxForm_BC_Tax_tab2.py", []),
                ("a federal page", "tools/pages/TaxForm_Sch1.py", []),
            ]
            for name, page, expected in cases:
                with self.subTest(name):
                    guarded = year_figures.figures_for(root / page, federal, provincial, root)
                    found = [text for _, text, _ in
                             year_figures.table_findings(table, guarded, page)]
                    self.assertEqual(found, expected)
            code = "const double floor = 1641.0; // $25,000 over 5315\nx = 11865.0;"
            guarded = year_figures.figures_for(root / "provinces/on/TaxData_ON_Tax.cpp",
                                               federal, provincial, root)
            self.assertEqual([n for _, n, _ in year_figures.findings("on.cpp", code, guarded)],
                             ["1641.0", "11865.0"])

    def test_figures_in_code_are_found(self):
        cases = [
            ("the YMPE", "double cap = std::min(x, 66600.0);", ["66600.0"]),
            ("a whole-number threshold", "if (income > 53359)", ["53359"]),
            ("a provincial basic amount", "const double basic = 11865.0;", ["11865.0"]),
            ("a workers benefit threshold", "{0.15, 24975, 28494}", ["24975", "28494"]),
            ("a comment", "// 66600.00 of earnings, $66,600\nx = 1;", []),
            ("a line of the form in a string", 'msg("see line 66600");', []),
            ("an amount in a string", 'msg("at most 66600.00");', ["66600.00"]),
            ("a grouped amount in a string", 'tr("over $66,600 and 1,002.45")',
             ["$66,600", "1,002.45"]),
            ("a line of the form", "t1->setLine(15000, total);", []),
            ("a line after a string", 'report("T1", 15000);', ["15000"]),
            ("a line argument", 'amount = lineValue(form, 66600) + setLine("T1", 15000);', []),
            ("a line or code given to a name", "int lineCode = 66600; x.code = 15000;", []),
            ("a line compared", "if (nLine == 66600 || formId != 15000)", []),
            ("a case of a switch over a line", "switch (page->id()) {\ncase 15000:\n", []),
            ("a case of a switch over an amount", "switch (amount) {\ncase 15000:\n", ["15000"]),
            ("a round figure written whole", "const double ceiling = 66600;", ["66600"]),
            ("a round figure in a call", "return std::min(earnings, 15000);", ["15000"]),
            ("a name only ending in line", "const int deadline = 66600;", ["66600"]),
            ("a duration", "int m_nTimeoutMs = 15000; timer.setInterval(15000);", []),
            ("a duration with cents is no duration", "int m_nTimeoutMs = 15000.0;", ["15000.0"]),
            ("a field's line code", 'CFloatField fld_4 {this, "fld_4", 0.0, 59180, true};', []),
            ("part of a longer number", "x = 166600.0 + 0.53359;", []),
            ("a window's size", "dialog.resize(66600, 53359);", []),
            ("a widget's place", "w->setGeometry(QRect(11865, 0, 10, 10));", []),
            ("a line code beside its field", "{11865, 11866, &fld_11865, &fld_11866, 0.0},", []),
            ("a line code beside its field named short", "DOLLAR_FIELD(15000, fld_150, p);", []),
            ("an amount beside a field", "fld_5 = 53359.0;", ["53359.0"]),
            ("a whole amount given to a field", "fld_cap.value = 66600;", ["66600"]),
            ("a whole amount beside a field", "x = capAt(fld_101, 53359);", ["53359"]),
            ("a field's digits inside the amount", "fld_5335 = 53359;", ["53359"]),
            ("a four-digit line beside its field", "{9764, &T::fld_9764, false},", []),
            ("a four-digit amount", "x = 9764;", ["9764"]),
            ("a list of codes", "static const int codes[] = {0, 9764, 15000};", []),
            ("a list of amounts", "const double caps[] = {9764, 15000};", ["9764", "15000"]),
            ("a timer's milliseconds", "QTimer::singleShot(15000, this, &Page::done);", []),
            ("a wait", "process.waitForFinished(15000);", []),
            ("a year compared", "return year >= 15000 && birthYear < 9764;", []),
            ("an amount compared", "if (income >= 53359 || income < 36502.0)",
             ["53359", "36502.0"]),
            # Lists of lines of the forms in containers and loops, and of amounts in the same.
            ("lines in a std::vector", "const std::vector<int> lines = {15000, 66600};", []),
            ("lines in a QList", "for (int code : QList<int>{9764,\n 53359})", []),
            ("lines in a std::array", "static const std::array<int, 2> ids = {{15000, 9764}};",
             []),
            ("lines in a std::set", "const std::set<int> lines{11865, 36502};", []),
            ("lines in a braced for", "for (const int line : {15000, 66600}) {", []),
            ("amounts in a std::vector", "const std::vector<double> caps = {66600.0, 9764};",
             ["66600.0", "9764"]),
            ("amounts in a braced for", "for (double cap : {66600.0, 53359})",
             ["66600.0", "53359"]),
            ("amounts after a list of lines", "std::set<int> ids{1};\nx = std::min(x, 66600.0);",
             ["66600.0"]),
            # A rate is read in texts, where it is written as a rate.
            ("a rate in a string", 'tr("X 5.05% =") + tr("at 1.63 % of it")', ["5.05%", "1.63 %"]),
            ("a rate in code", "credit = amount * 0.0505;", []),
            ("other rates in a string", 'tr("15% of 105.05% or 5.051%")', []),
            # The exchange rate is written with its places.
            ("the exchange rate in a string", 'QStringLiteral("US dollars at 1.3497")',
             ["1.3497"]),
            ("other rates with places in a string", 'tr("at 1.3498, 11.3497 or 1.34975")', []),
        ]
        for name, code, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.found(code), expected)

    def test_amounts_in_a_page_tables_texts_are_found(self):
        cases = [
            ("a grouped amount", "rows = [label('(maximum $66,600)')]", ["$66,600"]),
            ("an amount with cents", "label('If line 1 is more than 1,002.45')", ["1,002.45"]),
            ("an amount before a comma", "label('more than $53,359, enter')", ["$53,359"]),
            ("a dollar amount ungrouped", 'label("over $53359.00")', ["$53359.00"]),
            ("sizes and places in code", "geometry(66600, 53359, 11865)", []),
            ("a line of the form in a text", "label('line 11865 of the return')", []),
            ("another amount", "label('(maximum $166,600 or 1,002.456)')", []),
            ("a docstring", '"""The $66,600 of the form."""\nx = 1\n', []),
            ("an amount given to dollars()", "label(dollars(36502))", ["$36,502"]),
            ("an amount with cents given to dollars()", "label(dollars(1002.45, cents=True))",
             ["$1,002.45"]),
            ("a row's figure given to dollars()", "label(dollars(YEAR_ROW.ccb, cents=True))", []),
            ("an amount in an f-string's text", "label(f'over $36,502 for {name}')", ["$36,502"]),
            ("an amount in an f-string's braces", "label(f'at most {dollars(36502)}')",
             ["$36,502"]),
            ("a number formatted in an f-string's braces", "label(f'at most ${36502:,}')",
             ["$36,502"]),
            ("a line in an f-string's braces", "label(f'line {11865} of the return')", []),
            ("an f-string beside a string", "label(f'{x} or ' '$66,600')", ["$66,600"]),
            # A table's own constants: stated by an amount call or in braces, or with a fraction.
            ("a constant given to dollars()", "CAP = 53359\nrows = [label(dollars(CAP))]",
             ["$53,359"]),
            ("a constant in an f-string's braces", "CAP = 36502\nlabel(f'at most ${CAP:,}')",
             ["$36,502"]),
            ("an amount given a name", "LIMIT = 66600.0\n", ["66600.0"]),
            ("an amount given a name in a function", "def rows():\n    cap: float = 1002.45\n",
             ["1002.45"]),
            ("a size given a name", "WIDTH = 53359\nrows = [label('x', width=WIDTH)]", []),
            ("a name given two numbers", "CAP = 1\nCAP = 53359\nlabel(dollars(CAP))", []),
            ("a line given a name", "LINE = 11865\nlabel(f'line {LINE} of the return')", []),
            ("a rate in a text", "label(' X 5.05% =')\nlabel(f'{x} at 1.63%')", ["5.05%", "1.63%"]),
            ("a rate stated from its row", "label(f' X {percent(YEAR_ROW.lowestRate)} =')", []),
            ("the exchange rate in a caption", "Caption('US dollars at 1.3497')", ["1.3497"]),
            ("the exchange rate in an f-string's braces", "RATE = 1.3497\nCaption(f'at {RATE}')",
             ["1.3497", "1.3497"]),
        ]
        for name, code, expected in cases:
            with self.subTest(name):
                found = [text for _, text, _ in year_figures.table_findings(code, FIGURES)]
                self.assertEqual(found, expected)

    def test_a_figure_a_page_imports_from_a_module_of_the_tables_is_found(self):
        # The module's whole amount is stated only where a page writes it; the module's own
        # texts and named amounts are read when it is checked itself.
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            module = root / "tools" / "pages" / "_limits.py"
            module.parent.mkdir(parents=True)
            module.write_text("CAP = 53359\nWIDTH = 36502\nTWICE = 1\nTWICE = 66600\n")
            cases = [
                ("stated by dollars()", "from pages._limits import CAP\nlabel(dollars(CAP))",
                 ["$53,359"]),
                ("under another name", "from pages._limits import CAP as TOP\n"
                 "label(f'at most ${TOP:,}')", ["$53,359"]),
                ("through the module's name", "import pages._limits as limits\n"
                 "label(dollars(limits.CAP))", ["$53,359"]),
                ("through every name", "from pages._limits import *\nlabel(dollars(CAP))",
                 ["$53,359"]),
                ("a size", "from pages._limits import WIDTH\nlabel('x', width=WIDTH)", []),
                ("a name the module gives two numbers",
                 "from pages._limits import TWICE\nlabel(dollars(TWICE))", []),
                ("a module outside the tools", "from os.path import CAP\nlabel(dollars(CAP))",
                 []),
            ]
            for name, code, expected in cases:
                with self.subTest(name):
                    found = [text for _, text, _ in
                             year_figures.table_findings(code, FIGURES, "page.py", root)]
                    self.assertEqual(found, expected)

    def test_amounts_in_a_hand_made_forms_texts_are_found(self):
        form = ('<?xml version="1.0" ?>\n<ui version="4.0">\n'
                ' <property name="geometry"><rect><width>66600</width></rect></property>\n'
                ' <string>At most $66,600 (line 15000)</string>\n'
                ' <string notr="true">1,002.45 &amp; $1,234</string>\n</ui>\n')
        found = [(line, text) for line, text, _ in year_figures.form_findings(form, FIGURES)]
        self.assertEqual(found, [(4, "$66,600"), (5, "1,002.45")])
        # A generated form states the figures its table reads from the rows.
        generated = form.replace("<ui ", year_figures.GENERATED_FORM + " -->\n<ui ", 1)
        self.assertEqual(year_figures.form_findings(generated, FIGURES), [])

    def test_amounts_in_a_service_templates_texts_are_found(self):
        template = ('<?xml version="1.0"?>\n<!-- at most $66,600 -->\n'
                    '<t:Request xmlns:t="http://example.ca/xmlns/t/1,002.45/1-0">\n'
                    '<t:Limit currency="1,002.45">$$(limit)</t:Limit>\n'
                    '<t:Ceiling>66,600.00</t:Ceiling>\n</t:Request>\n')
        found = [(line, text) for line, text, _ in
                 year_figures.form_findings(template, FIGURES, texts=year_figures.template_texts)]
        self.assertEqual(found, [(4, "1,002.45"), (5, "66,600.00")])

    def test_listed_constants_and_the_rows_stay(self):
        self.assertEqual(self.found("const double limit = 15000.0;", "TaxData_T929New.cpp"), [])
        # An entry that names a text keeps the lines that hold it only.
        autofill = "IndividualTaxData_autofill.cpp"
        self.assertEqual(self.found("if (moving < 20000.0)", autofill), [])
        self.assertEqual(self.found("const double limit = 20000.0;", autofill), ["20000.0"])
        for row in ("provinces/on/ONYear2023.cpp", "provinces/on/ONYear2031.h",
                    "fedforms/core/FederalYear2023.cpp", "fedforms/core/FederalYear2024.h"):
            self.assertTrue(year_figures.is_row(Path(row)), row)
        for other in ("fedforms/core/FederalYear.h", "provinces/on/ONYearFigures.h",
                      "fedforms/core/CurrentFederalYear.cpp"):
            self.assertFalse(year_figures.is_row(Path(other)), other)


if __name__ == "__main__":
    sys.exit(unittest.main())

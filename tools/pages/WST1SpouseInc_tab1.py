"""The spouse income worksheet: the amounts of the spouse's own return that the T1 needs (see the
line columns layout)."""

from pagegen.rows import DISPLAY, Amount, Caption, Heading, Rule

LAYOUT = 'line_columns'
WORKSHEET_CLASS = 'DataWST1SpouseInc'

GRIDS = [('gridLayout', [
    Rule(),
    Heading('Spouse Income Details'),
    Amount('fld_SpouseIncomeLine236', 'Spouse net income from field 23600 of his or her return',
           code='23600'),
    Caption("Spouse or common-law partner's capital gain from mortgage"),
    Caption('forclosures and conditional sales repossess. This amount'),
    Caption('equals 50% of the total of lines 12400 and 15500 of schedule'),
    Amount('fld_5230', "3 in spouse's return", code='52300', column='middle'),
    Caption("Split income at field 68360 on spouse's form T1206, if"),
    Amount('fld_5368', "any, otherwise enter '0'", code='53680', column='middle'),
    Caption('If tax payer entered an Entry Date in the tax year, enter the following 2 fields and'),
    Amount('fld_SpouseIncomeLine236_1',
           "Make sure Field 52630 + Field 52670 = Spouse's Field 23600 ====>", state=DISPLAY,
           points=8),
    Amount('fld_5263', "Spouse's net income after tax payer's entry date", code='52630',
           column='middle'),
    Amount('fld_5267', "Spouse's net income before tax payer's entry date", code='52670',
           column='middle'),
    Amount('fld_SpouseIncomeLine260', 'Spouse taxable income from field 26000 of his or her '
           'return', code='26000'),
    Rule(),
])]

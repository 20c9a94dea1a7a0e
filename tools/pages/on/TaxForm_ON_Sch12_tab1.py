"""The page of Ontario Schedule 12: ten receipts, the three lines they give and the two address
questions. The schedule is kept as the user enters it; no other form takes its result, and the
page says that it gives no credit for 2023."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import CALCULATED, Amount, Caption, Check, Code, Free, Heading, Rule, Text

from pages._home_renovation import receipt
from pagegen.taxyear import YEAR

LAYOUT = 'credit_grid'
FORM_CLASS = 'TaxData_ON_Sch12'

# The schedule's words cite its lines by number: the paper prints each line's number.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

RIGHT_CAPTIONS = set()


ROWS = [
    Rule(),
    Heading('Ontario Healthy Homes Renovation Tax Credit'),
    Caption(f'This schedule gives no credit for {YEAR}.'),
    Free(((0, 1, Caption('Date on final')), (1, 2, Caption('Supplier or contractor name')),
          (3, 2, Caption('GST/HST No.')), (5, 2, Caption('Description')),
          (7, 1, Caption('Amount paid')))),
    Free(((0, 1, Caption('invoice')), (7, 1, Caption('(including tax)')))),
] + [receipt(n) for n in range(1, 11)] + [
    Amount('fld_TotalAmount', result='Total eligible expenses', state=CALCULATED, line='1'),
    Amount('fld_AmtGovAssistant', 'Amount of government assistance received or receivable '
           'included in the amount on line 1.', code='-', line='2'),
    Amount('fld_3', 'Line 1 minus line 2 (maximum $10,000)', code='=', state=CALCULATED,
           line='3'),
    Caption('Amount of Ontario healthy homes renovation expenses claimed by other eligible '
            'individuals included'),
    Amount('fld_4', 'in the amount on line 3', code='-', line='4'),
    Amount('fld_RenoExpense', 'Line 3 minus line 4', result='Home renovation expenses', code='=',
           state=CALCULATED, line='5'),
    Heading('Involuntary separation'),
    Caption('If, on December 31 of the tax year, you and your spouse or common-law partner '
            'occupied separate principal'),
    Caption('residences for medical reasons, claim the healthy home renovation tax credit '
            'individually, check box'),
    Free(((0, 6, Caption('60890 and enter his or her address after box 60890.', 'underline')),
          (6, 1, Code('60890')), (7, 1, Check('fld_6089', '')))),
    Free(((0, 3, Caption('Spouse address:', 'underline')), (3, 5, Text('fld_AddrF6089')))),
    Heading('Address of the property'),
    Free(((0, 6, Caption('Does the amount of eligible home renovation expenses entered on line 1 '
                         'relate to the residence', 'underline')),
          (7, 1, Check('fld_AddrSameAsT1', 'Yes')))),
    Caption('located at the address you indicated on page 1 of your return?'),
    Caption('Otherwise, enter the address of the residence to which they relate to.'),
    Text('fld_addr'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]

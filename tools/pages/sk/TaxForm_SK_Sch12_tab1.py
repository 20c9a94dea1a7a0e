"""The page of Saskatchewan Schedule 12: 24 receipts, the three lines they give and the address of
the residence. No SK428 line takes line 5 in 2023, and the page says that it gives no credit."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import DISPLAY, Amount, Caption, Check, Free, Heading, Rule, Text

from pages._home_renovation import receipt
from pagegen.taxyear import YEAR

LAYOUT = 'credit_grid'
FORM_CLASS = 'TaxData_SK_Sch12'

# The schedule's words cite its lines by number: the paper prints each line's number.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

RIGHT_CAPTIONS = set()


ROWS = [
    Rule(),
    Heading('Saskatchewan Home Renovation Tax Credit'),
    Caption(f'This schedule gives no credit for {YEAR}.'),
    Free(((0, 1, Caption('Date on sales slip')), (1, 2, Caption('Supplier or contractor name')),
          (3, 2, Caption('GST/HST No.')), (5, 2, Caption('Description')),
          (7, 1, Caption('Amount paid')))),
    Free(((0, 1, Caption('or contract')), (7, 1, Caption('(including tax)')))),
] + [receipt(n, 80) for n in range(1, 25)] + [
    Amount('fld_TotalAmount', 'Total eligible expenses (maximum $10,000)', state=DISPLAY,
           line='1'),
    Free(((0, 6, Caption('Base amount', 'underline')), (6, 1, Caption('-', align='right')),
          (7, 1, Caption('$1000.00', align='right')), (8, 1, Caption('2')))),
    Amount('fld_3', "Line 1 minus line 2 (if negative, enter '0')", code='=', state=DISPLAY,
           line='3'),
    Amount('fld_4', 'Eligible expenses included on line 3 claimed by other eligible individuals',
           code='-', line='4'),
    Amount('fld_RenoExpense', "Line 3 minus line 4 (if negative, enter '0')",
           result='Home renovation expenses', code='=', state=DISPLAY, line='5'),
    Heading('Address of the residence'),
    Free(((0, 6, Caption('Do the eligible home renovation expenses entered on line 1 relate to '
                         'the residence', 'underline')),
          (7, 1, Check('fld_AddrSameAsT1', 'Yes')))),
    Caption('located at the address you indicated on page 1 of your return?'),
    Caption('Otherwise, enter the address of the residence to which they relate.'),
    Text('fld_addr1', max_length=128),
    Text('fld_addr2', max_length=128),
    Text('fld_addr3', max_length=128),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]

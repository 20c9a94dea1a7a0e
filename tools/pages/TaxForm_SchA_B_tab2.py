"""Schedule B: allowable amount of non-refundable tax credits of a non-resident. The calculation
sets every amount, so none takes typing."""

from pagegen.printlines import printed_whole
from pagegen.rows import (CALCULATED, DISPLAY, Amount, Caption, Heading, Rule, Total, Value,
                          rules_beside)

LAYOUT = 'credit_grid'
# The schedule's rules cite its lines by number: the paper prints them.
NUMBERED_ON_PAPER = True
FORM_CLASS = 'TaxData_SchA_B'

_rate_5 = Value('15%', '', code='X', line='5')
_rate_11 = Caption('X 15% (line 11)')
_rate_15 = Caption('X 15% (line 15)')

RATIO = [
    Heading('Allowable Amount of Non-Refundable Tax Credits'),
    Amount('fld_PartALine236', 'Enter the amount from line 23600 of your return.',
           state=CALCULATED, column='inner'),
    Amount('fld_PartARateA', 'X 100 =  (divided by line 14 of Schedule A)', code='%',
           state=DISPLAY, line='A'),
    Amount('fld_PartALine14SchA', 'Enter the amount from line 14 of Schedule A.',
           state=CALCULATED, column='inner'),
    Caption('If the result from line A is 90% or more, your allowable amount of federal '
            'non-refundable tax credits is'),
    Caption('the amount on line 35000 of your return.'),
    Caption('If the result from line A is less than 90% , complete Part A or Part B, whichever '
            'applies, to calculate'),
    Caption('the amount to enter on line 35000 in Part C of your return.'),
    Rule(),
]

# Parts A and B share one grid and are named in lower case, so that the printed layout lists
# their rows once, through the grid.
# On paper Part A applies to the non-resident whose credits it works out; its line 7, which
# line 8 adds, prints even when nil.
_part_a = [
    Heading('Part A - You are a non-resident (not including section 216.1) not electing under '
            'section 217', 10, printed_when=('fld_partA_amount4', 'fld_partA_amount8')),
    Amount('fld_partA_amount4', 'Total of amounts on lines 30800, 31000, 31200 to 31217, '
           '31600, 31900 and 32300 (tuition amounts only) of your return', state=CALCULATED,
           line='4'),
    _rate_5,
    Amount('fld_partA_amount6', 'Line 4 multiplied by line 5', code='=', state=CALCULATED,
           line='6'),
    Amount('fld_partA_F34900', 'Amount from line 34900 of your return', code='+',
           state=CALCULATED, line='7'),
    Amount('fld_partA_amount8', 'Line 6 plus line 7', code='=', state=CALCULATED, line='8'),
    Caption('Enter this amount on line 35000 in Part C of your return.'),
]

_part_b = [
    Heading('Part B - You are a non-resident electing under section 217', 10),
    Amount('fld_F35000', 'Total federal non-refundable tax credits from line 35000 of your '
           'return', state=CALCULATED, line='9'),
    Caption('Total of amounts on line 31220, 31240, 31270, 31285, 31300, 31350,'),
    Amount('fld_partB_amount10', 'and 31900 of your return', state=CALCULATED, column='inner',
           line='10'),
    _rate_11,
    Total('fld_partB_amount12', 'Line 10 multiply line 11', code='=',
          copy='fld_partB_amount12_1', marks='=>  -', line='12'),
    Amount('fld_partB_amount13', 'Line 9 minus line 12', code='=', state=CALCULATED,
           line='13'),
    Amount('fld_partB_Box133SchC', 'Amount eligible for the section 217 election (box 13300 of '
           'Schedule C)', state=DISPLAY, column='inner', line='14'),
    _rate_15,
    Amount('fld_partB_amount16', 'Line 14 multiply line 15', code='=', state=CALCULATED,
           column='inner', line='16'),
    Amount('fld_partB_amount17', 'Enter whichever is less, line 13 or line 16', state=CALCULATED,
           line='17'),
    Caption('Enter this amount on line 35000 in Part C of your return.'),
]

RIGHT_CAPTIONS = set()

GRIDS = [('gridLayout', RATIO), ('gridLayout1', _part_a + _part_b)]


def print_rows(listed):
    """On paper lines 5, 11 and 15 say which rate they are, beside it, and lines 8 and 17 where
    they go."""
    rates = {id(_rate_5): Value('15%', 'Federal non-refundable tax credit rate', line='5'),
             id(_rate_11): Value('15%', 'Federal non-refundable tax credit rate',
                                 column='inner', line='11'),
             id(_rate_15): Value('15%', 'Federal non-refundable tax credit rate',
                                 column='inner', line='15')}
    return printed_whole(rules_beside([rates.get(id(row), row) for row in listed],
                                      ('fld_partA_amount8', 'fld_partB_amount17')),
                         ('fld_partA_F34900',))

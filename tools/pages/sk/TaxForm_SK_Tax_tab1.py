"""SK428 page 1: Part A, tax on taxable income, and Part B up to line 20. Lines 10 and 17 open
their worksheets; line 18 counts the children unless overwrite keeps a typed count."""

from pages._provincial_428 import claimed_base_amounts, part_a_rows
from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import (CALCULATED, DISPLAY, Amount, Caption, Check, Code, Free, Heading, Rule,
                          Total)
from pagegen.yearrows import dollars, provincial, provincial_figure

YEAR_ROW = provincial('SK')

LAYOUT = 'credit_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

RIGHT_CAPTIONS = set()

LINE_NUMBERS = {'fld_age_amount': 58080, 'fld_infirmdep_amount': 58200}

ROWS = [
    Rule(),
] + part_a_rows('Saskatchewan') + [
    Heading('Part B - Saskatchewan non-refundable tax credits', 8),
    Amount('fld_base_amount', 'Basic personal amount (claim '
                              f'{dollars(YEAR_ROW.basicAmount)})', code='58040',
           state=CALCULATED, line='9'),
    Amount('fld_age_amount', 'Age amount for age 65 and over (use worksheet SK428)(max '
                             f'{dollars(YEAR_ROW.ageAmount)})',
           code='58080+', state=CALCULATED, line='10'),
    Caption('Spouse or common-law partner amount'),
    Amount('fld_spouseamt_a', 'Base amount', state=CALCULATED, column='inner', line='11'),
    Amount('fld_Spouse236FromT1', 'Minus: his or her net income from line 23600 of their return',
           code='-', state=CALCULATED, column='inner', line='12'),
    Total('fld_spouse_amount', "Result: (if negative, enter '0')(maximum "
                               f"{dollars(YEAR_ROW.spouseMaximum)})", code='=',
          copy='fld_spouse_amount_1', copy_code='58120+', marks='=>', line='13'),
    Caption('Amount for an eligible dependant'),
    Amount('fld_dep_base_amt', 'Base amount', state=CALCULATED, column='inner', line='14'),
    Amount('fld_Dep236FromT1', "Minus: eligible dependant's net income from line 23600 of their "
           'return', code='-', state=CALCULATED, column='inner', line='15'),
    Total('fld_dep_amount', "Line 14 minus line 15 (if negative, enter '0')(max. "
                            f"{dollars(YEAR_ROW.spouseMaximum)})",
          code='=', copy='fld_dep_amount_1', copy_code='58160+', marks='=>', line='16'),
    Amount('fld_infirmdep_amount',
           'Amount for infirm dependants age 18 or older (use worksheet SK428)', code='58200+',
           state=CALCULATED, line='17'),
    Caption('Amount for dependent children aged 18 or younger in tax year (Complete the chart on '
            'the last page)'),
    Free(((0, 1, Caption('Number of children', 'underline')), (1, 1, Code('58209')),
          (2, 1, Amount('fld_6370', number=True)), (3, 1, Check('fld_6370_overwrite', 'overwrite')),
          (4, 2, Caption(f' X {dollars(provincial_figure("SK", "SKChildAmount"))} =')),
          (6, 1, Code('58210+')),
          (7, 1, Amount('fld_5821', state=CALCULATED)), (8, 1, Caption('18')))),
    Amount('fld_5822', 'Senior supplementary amount (age 65 and older in the tax year, claim '
           f'{dollars(provincial_figure("SK", "SKSeniorSupplement"))})', code='58220+',
           state=CALCULATED, line='19'),
    Amount('fld_after_58220', 'Add lines 9, 10, 13, and 16 to 19', code='=', state=CALCULATED,
           line='20'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]


def print_rows(listed):
    """The base amounts print beside a claim for a spouse or an eligible dependant only."""
    return claimed_base_amounts(listed)

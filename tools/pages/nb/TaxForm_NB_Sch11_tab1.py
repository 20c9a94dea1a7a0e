"""The page of New Brunswick Schedule 11: tuition and education amounts. Lines 1 and 17 are
typed; line 2 comes from the federal Schedule 11 and every other line is the calculation."""

from pages._provincial_sch11 import FEDERAL_TUITION_LINE
from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import DISPLAY, Amount, Caption, Heading, Rule, Total, rules_beside
from pagegen.yearrows import dollars, percent, provincial

YEAR_ROW = provincial('NB')

LAYOUT = 'credit_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES
PAGE_BASE = 'CappedClaimPage'
FORM_CLASS = 'TaxData_NB_Sch11'

RIGHT_CAPTIONS = set()


def shown(key, caption, code=None, number=None, column=None):
    return Amount(key, caption, code=code, state=DISPLAY, column=column, line=number)


ROWS = [
    Rule(),
    Heading('New Brunswick Tuition and Education Amounts'),
    Caption('Unused New Brunswick tuition and education amounts'),
    Amount('fld_1', "from your last year's notice of assessment or notice of reassessment",
           line='1'),
    shown('fld_59140', 'Enter the amount from line %d of your federal Schedule 11'
          % FEDERAL_TUITION_LINE, '59140+', '2'),
    shown('fld_TotalTuition', 'Total available tuition and education amounts (Add lines 1 and 2)',
          '=', '3'),
    Caption('If your taxable income (line 26000 of your return) is '
            f'{dollars(YEAR_ROW.threshold(1))} or less, enter that '
            'amount.'),
    Caption(f'Otherwise, enter the amount from line 8 of your Form NB428 divided by {percent(YEAR_ROW.lowestRate, places=2)}.'),
    shown('fld_AdjTaxInc', 'New Brunswick adjusted taxable income', number='4', column='inner'),
    shown('fld_MiscCredit', 'Enter the amount from line 31 of your Form NB428', '-', '5',
          'inner'),
    shown('fld_AfterMiscCredit', "Line 4 minus line 5 (if negative, enter '0')", '=', '6',
          'inner'),
    Heading('Unused New Brunswick tuition and education amounts claimed for the tax year', 8),
    Total('fld_UnusedAmtForYear', 'Enter the amount from line 1 or line 6, whichever is less.',
          code='-', copy='fld_UnusedAmtForYear_1', marks='=>', state=DISPLAY, line='7'),
    shown('fld_CreditUnapplied', 'Line 6 minus line 7', '=', '8', 'inner'),
    Caption('Tuition amount for the tax year'),
    shown('fld_AmtForYear', 'Enter the amount from line 2 or line 8, whichever is less.', '+',
          '9'),
    shown('fld_58560', 'New Brunswick tuition and education amounts claimed for the tax year',
          '=', '10'),
    Caption('Add lines 7 and 9, and enter the total on line 58560 of your Form NB428.'),
    Heading('Transfer or carryforward of unused amount'),
    shown('fld_TotalTuition_1', 'Amount from line 3', number='11'),
    shown('fld_58560_1', 'Amount from line 10', '-', '12'),
    shown('fld_TuitionUnused', 'Total unused amount (Line 11 minus line 12)', '=', '13'),
    Caption('If you are transferring an amount to another individual, continue on line 14.'),
    Caption('Otherwise, enter the amount from line 13 on line 18.'),
    shown('fld_59140UnderMax', 'Enter the amount from line 2. (maximum $5,000)', number='14',
          column='inner'),
    shown('fld_AmtForYear_1', 'Amount from line 9', '-', '15', 'inner'),
    shown('fld_MaxTransfer', "Maximum transferable, Line 14 minus line 15 (if negative, enter "
          "'0')", '=', '16', 'inner'),
    Caption('You cannot transfer your unused current-year amount to a parent or grandparent if '
            'your spouse'),
    Caption('or common-law partner claims an amount for you on line 58120 or 58640 of their Form '
            'NB428.'),
    Caption('In that case, you can only transfer it to your spouse or common-law partner.'),
    Amount('fld_59200', 'Provincial amount transferred.', code='59200', line='17'),
    Caption('Enter the amount you are transferring (cannot be more than line 16).'),
    shown('fld_CarryOver', 'Line 13 minus line 17: total unused provincial amount available to '
          'carry forward to a future year', '=', '18'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]


def print_rows(listed):
    """The claim beside the rule that works it out, then where it goes."""
    return rules_beside(listed, ('fld_58560',))

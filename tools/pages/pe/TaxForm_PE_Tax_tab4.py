"""PE428 page 4: the low-income tax reduction, the foreign tax, political contribution, equity and
volunteer firefighter credits, lines 76 to 103."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import (CALCULATED, DISPLAY, Amount, Caption, Check, Code, Free, Heading, Rule,
                          Total, Value)
from pagegen.yearrows import figure, provincial_figure
from pages._low_income_claim import without_claim_box

LAYOUT = 'credit_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

RIGHT_CAPTIONS = set()


def carried(caption, inner, copy, number):
    """An inner result carried to the claim column."""
    return Free(((0, 1, Caption(caption, 'underline')), (3, 1, Code('=')),
                 (4, 1, Amount(inner, state=CALCULATED)), (5, 1, Caption('=>', align='right')),
                 (6, 1, Code('-')), (7, 1, Amount(copy, state=DISPLAY)), (8, 1, Caption(number))))


ROWS = [
    Rule(),
    Heading('Part C - Prince Edward Island tax (continued)'),
    Amount('fld_Line62', 'Amount from line 69', state=CALCULATED, line='76'),
    Check('fld_bClaimLowIncCredit', 'Check to claim low-income tax reduction'),
    Free(((0, 9, Check('fld_inprison', 'Check if you were confined in prison or similar institution '
                       'on December 31\nfor more than 6 months of the year: you cannot claim the '
                       'reduction')),)),
    Amount('fld_63370', 'Basic reduction, claim $350', code='63370', state=CALCULATED,
           column='inner', line='77'),
    Amount('fld_63380', 'Age reduction for self, claim $250', code='63380+', state=CALCULATED,
           column='inner', line='78'),
    Amount('fld_63390', 'Reduction for your spouse or common-law partner, claim $350',
           code='63390+', state=CALCULATED, column='inner', line='79'),
    # A check box's text does not wrap: long ones break where the form breaks them.
    Free(((0, 9, Check('fld_spouseinprison', 'Check if spouse or common-law partner was confined '
                       'in prison\nor similar institution for more than 6 months')),)),
    Amount('fld_63400', 'Age reduction for your spouse or common-law partner, claim $250',
           code='63400+', state=CALCULATED, column='inner', line='80'),
    Amount('fld_63410', 'Reduction for an eligible dependant claimed on line 58160, claim $350',
           code='63410+', state=CALCULATED, column='inner', line='81'),
    Caption('Reduction for dependent children age 18 or younger:'),
    Caption('Number of dependent children'),
    # The overwrite box has a cell of its own, beside the count it unlocks.
    Free(((0, 1, Caption('(do not include a child claimed on line 63410)', 'underline')),
          (1, 1, Code('60999')), (2, 1, Amount('fld_6099', number=True)),
          (3, 1, Check('fld_6099_overwrite', 'Overwrite')),
          (4, 2, Caption(' X $300 =', align='right')), (6, 1, Code('+')),
          (7, 1, Amount('fld_6099_credit', state=CALCULATED)), (8, 1, Caption('82')))),
    Amount('fld_after_6099', 'Add lines 77 to 82.', code='=', state=CALCULATED, line='83'),
    Heading('Adjusted family income', 8),
    Amount('fld_adjusted_family_inc_1', 'Enter the amount from line 75', state=CALCULATED,
           column='left', line='84'),
    Value(figure(provincial_figure('PE', 'PELowIncomeThreshold'), cents=True), 'Base amount',
          code='-', line='85', column='left'),
    Amount('fld_after_lowinc_baseamt', "Line 84 minus line 85 (if negative, enter '0')",
           code='=', state=CALCULATED, column='left', line='86'),
    Value('5%', 'Applicable rate', code='X', line='87', column='left'),
    Free(((0, 1, Caption('Multiply line 86 by line 87', 'underline')), (1, 1, Code('=')),
          (2, 1, Amount('fld_63', state=CALCULATED)), (3, 1, Code('-')),
          (4, 1, Amount('fld_63_1', state=DISPLAY)), (8, 1, Caption('88')))),
    Heading('Prince Edward Island low-income tax reduction', 8),
    carried('Line 83 minus line 88', 'fld_lowincome_tax_reduction',
            'fld_lowincome_tax_reduction_2', '89'),
    Amount('fld_before_T2036', "Line 76 minus line 89 (if negative, enter '0')", code='=',
           state=CALCULATED, line='90'),
    Amount('fld_foreign_taxcredit', 'Enter the Prince Edward Island foreign tax credit from Form '
           'T2036', code='-', state=CALCULATED, line='91'),
    Amount('fld_after_T2036', "Line 90 minus line 91 (if negative, enter '0')", code='=',
           state=CALCULATED, line='92'),
    Heading('Political contribution tax credit', 8),
    Amount('fld_6338', 'Prince Edward Island political contributions made in tax year',
           code='63420', column='inner', line='93'),
    Amount('fld_polcredit', 'Prince Edward Island political contribution tax credit (use '
           'Worksheet PE428)(max $500)', code='-', state=CALCULATED, line='94'),
    Amount('fld_after_polcredit', "Line 92 minus line 94 (if negative, enter '0')", code='=',
           state=CALCULATED, line='95'),
    Heading('Equity tax credit', 8),
    Amount('fld_6350', 'Enter the equity tax credit from Certificate PE-ETC.', code='63500',
           column='inner', line='96'),
    Caption('Unused Prince Edward Island equity tax credit from last year notice of'),
    Amount('fld_after_6350', 'assessment or notice of reassessment', code='+', column='inner',
           line='97'),
    Total('fld_equit_taxcredit', 'Line 96 plus line 97 (maximum $7,000)', code='=',
          copy='fld_equit_taxcredit_1', copy_code='-', marks='=>', line='98'),
    Amount('fld_PE_tax', "Line 95 minus line 98 (if negative, enter '0')",
           result='Prince Edward Island tax', code='=', state=CALCULATED, line='99'),
    Heading('Prince Edward Island volunteer firefighter tax credit', 8),
    Free(((0, 6, Check('fld_bFireFighterCredit', 'Claim volunteer firefighter tax credit,\nEnter '
                       'the amount on line 47900 of your return (Claim $1,000)')),
          (6, 1, Code('63510')), (7, 1, Amount('fld_6351', state=CALCULATED)),
          (8, 1, Caption('100')))),
    Heading('Unused low-income tax reduction that can be claimed by your spouse or common-law '
            'partner', 8, printed_when=('fld_unused_lowinccredit',)),
    Amount('fld_lowincome_tax_reduction_1', 'Amount from line 89', state=CALCULATED, line='101'),
    Amount('fld_tax_b4_lowinccredit_1', 'Amount from line 67', code='-', state=CALCULATED,
           line='102'),
    Amount('fld_unused_lowinccredit', "Line 101 minus line 102 (if negative, enter '0')",
           result='Unused amount', code='=', state=CALCULATED, line='103'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]


def print_rows(listed):
    """The claim box is the page's."""
    return without_claim_box(listed)

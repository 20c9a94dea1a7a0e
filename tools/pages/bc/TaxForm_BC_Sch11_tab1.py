"""The page of British Columbia Schedule 11: last year's unused amounts and the amount transferred
are entries; line 2 comes from the federal Schedule 11, and every other line is the schedule's
calculation. British Columbia counts no months of study."""

from pages._provincial_sch11 import FEDERAL_TUITION_LINE
from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import (DISPLAY, ENTRY, Amount, Caption, Code, Free, Heading, Rule, Total,
                          rules_beside)
from pagegen.yearrows import dollars, percent, provincial

YEAR_ROW = provincial('BC')

LAYOUT = 'credit_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES
PAGE_BASE = 'CappedClaimPage'
FORM_CLASS = 'TaxData_BC_Sch11'

RIGHT_CAPTIONS = set()


def split(caption, bold, code, key, number, column=None):
    """A line whose caption ends in a bold name of its amount."""
    inner = column == 'inner'
    return Free(((0, 1 if inner else 3, Caption(caption, 'underline')),
                 (1 if inner else 3, 2 if inner else 3, Caption(bold, points=8, align='right')),
                 (3 if inner else 6, 1, Code(code)), (4 if inner else 7, 1, Amount(key, state=state_of(key))),
                 (8, 1, Caption(number))))


def state_of(key):
    return ENTRY if key == 'fld_20' else DISPLAY


ROWS = [
    Rule(),
    Heading('British Columbia tuition and education amounts'),
    Caption('If you resided in a province or territory other than British Columbia in last tax '
            'year,'),
    Caption('enter your unused federal tuition, education, and textbook amounts from your last '
            'year'),
    Caption('notice of assessment or reassessment on line 1.'),
    Amount('fld_1', "Unused amounts from your last year's notice of assessment or reassessment",
           line='1'),
    Amount('fld_2', 'Enter the amount from line %d of your federal Schedule 11'
           % FEDERAL_TUITION_LINE, code='59140+',
           state=DISPLAY, line='2'),
    Caption('Line 1 plus line 2'),
    Amount('fld_6', 'Total available tuition and education amounts', code='=', state=DISPLAY,
           points=8, line='3'),
    Caption('Enter the total of the amount from line 26000 of your return and line 31C of your '
            'T1206,'),
    Caption('if applicable, on line 4 if it is '
            f'{dollars(YEAR_ROW.threshold(1))} or less. If it is more than {dollars(YEAR_ROW.threshold(1))},'),
    Caption('enter the result of the following calculation:'),
    # BC428's Part A works every bracket on lines 1 to 8: its tax is on line 8.
    Amount('fld_7', f'amount from line 8 of your Form BC428 divided by {percent(YEAR_ROW.lowestRate)}.',
           state=DISPLAY, column='inner', line='4'),
    Amount('fld_8', 'Enter the amount from line 40 of your Form BC428', code='-', state=DISPLAY,
           column='inner', line='5'),
    Amount('fld_9', "Line 4 minus line 5 (if negative, enter '0')", code='=', state=DISPLAY,
           column='inner', line='6'),
    Caption('Unused British Columbia tuition and education amounts claimed:'),
    Total('fld_10', 'Enter the amount from line 1 or line 6, whichever is less.', code='-',
          copy='fld_10_1', marks='=>', state=DISPLAY, line='7'),
    Amount('fld_11', 'Line 6 minus line 7', code='=', state=DISPLAY, column='inner', line='8'),
    Caption('Tuition and education amounts claimed for this tax year:'),
    Amount('fld_12', 'Enter the amount from line 2 or line 8, whichever is less.', code='+',
           state=DISPLAY, line='9'),
    Amount('fld_13', 'British Columbia tuition and education amounts claimed by the student',
           code='=', state=DISPLAY, line='10'),
    Caption('Line 7 plus line 9. Enter this amount on line 58560 of your Form BC428.'),
    Heading('Transfer or carryforward of unused amounts', 8),
    Amount('fld_14', 'Amount from line 3 of the previous page', state=DISPLAY, line='11'),
    Amount('fld_15', 'Amount from line 10 of the previous page', code='-', state=DISPLAY,
           line='12'),
    split('Line 11 minus line 12', 'Total unused amount', '=', 'fld_16', '13'),
    Caption('If you are transferring an amount to another individual, continue on line 14.'),
    Caption('Otherwise, enter the amount from line 13 on line 18.'),
    Amount('fld_17', 'Enter the amount from line 2. (maximum $5,000)', state=DISPLAY,
           column='inner', line='14'),
    Amount('fld_18', 'Amount from line 9', code='-', state=DISPLAY, column='inner', line='15'),
    split("Line 14 minus line 15 (if negative, enter '0')", 'Maximum transferable', '=',
          'fld_19', '16', column='inner'),
    Caption('You can transfer all or part of the amount on line 16 to your spouse or common-law '
            'partner,'),
    Caption('to his or her parent or grandparent, or to your parent or grandparent.'),
    Caption('Enter the amount you are transferring (cannot be more than line 16).'),
    split('', 'Provincial amount transferred', '59200-', 'fld_20', '17'),
    Amount('fld_21', 'Unused provincial amount available to carry forward to a future year',
           code='=', state=DISPLAY, line='18'),
    Caption('Line 13 minus line 17'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]


def print_rows(listed):
    """The claim beside the rule that works it out, then where it goes."""
    return rules_beside(listed, ('fld_13',))

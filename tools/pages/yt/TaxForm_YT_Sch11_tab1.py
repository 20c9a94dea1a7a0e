"""The page of Yukon Schedule 11: last year's unused amounts and the amount transferred are
entries; the two federal amounts come from the federal Schedule 11, and they and every other line
are the schedule's calculation, shown greyed out."""

from pages._provincial_sch11 import FEDERAL_FEES_LINE, FEDERAL_FOREIGN_FEES_LINE
from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import DISPLAY, Amount, Caption, Heading, Rule, Total
from pagegen.taxyear import YEAR
from pagegen.yearrows import dollars, percent, provincial

YEAR_ROW = provincial('YT')

LAYOUT = 'credit_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES
PAGE_BASE = 'CappedClaimPage'
FORM_CLASS = 'TaxData_YT_Sch11'

RIGHT_CAPTIONS = set()

ROWS = [
    Rule(),
    Heading(f'Yukon tuition and education amounts claimed by the student for {YEAR}'),
    Caption('Unused Yukon tuition and education amounts'),
    Amount('fld_1', "from your last year's notice of assessment or notice of reassessment",
           line='1'),
    Amount('fld_sch11_line2', 'Enter the amount from line %d of your federal Schedule 11' % FEDERAL_FEES_LINE,
           state=DISPLAY, column='inner', line='2'),
    Amount('fld_sch11_line7', 'Enter the amount from line %d of your federal Schedule 11' % FEDERAL_FOREIGN_FEES_LINE,
           code='+', state=DISPLAY, column='inner', line='3'),
    Total('fld_59140', 'Line 2 plus line 3', code='59140=', copy='fld_59140_1', copy_code='+',
          marks='=>', state=DISPLAY, line='4'),
    Amount('fld_6', 'Total available tuition and education amounts', code='=', state=DISPLAY,
           points=8, line='5'),
    Caption('(Add lines 1 and 4)'),
    Caption('Enter the amount from line 26000 of your return on line 6 if it is '
            f'{dollars(YEAR_ROW.threshold(1))} or less.'),
    Caption('If it is more than '
            f'{dollars(YEAR_ROW.threshold(1))}, enter the result of the following calculation:'),
    Amount('fld_TaxInc', f'amount from line 8 of your Form YT428 divided by {percent(YEAR_ROW.lowestRate)}.',
           state=DISPLAY, column='inner', line='6'),
    Amount('fld_FromYT428', 'Enter the amount from line 28 of your Form YT428', code='-',
           state=DISPLAY, column='inner', line='7'),
    Amount('fld_UnusedMax', "Line 6 minus line 7 (if negative, enter '0')", code='=',
           state=DISPLAY, column='inner', line='8'),
    Heading(f'Unused Yukon tuition and education amounts claimed for {YEAR}:', 8),
    Total('fld_10', 'Enter the amount from line 1 or line 8, whichever is less.', code='-',
          copy='fld_10_1', copy_code='', marks='=>', state=DISPLAY, line='9'),
    Amount('fld_UnusedLeft', 'Line 8 minus line 9', code='=', state=DISPLAY, column='inner',
           line='10'),
    Heading(f'{YEAR} tuition amount', 8),
    Amount('fld_NewClaim', 'Enter whichever is less: amount from line 4 or line 10', code='+',
           state=DISPLAY, line='11'),
    Caption('Add lines 9 and 11'),
    Amount('fld_TotalClaim', 'Your Yukon tuition, education, and textbook amounts claimed for '
           f'{YEAR}', code='=', state=DISPLAY, points=8, line='12'),
    Heading('Transfer/Carryforward of unused amount'),
    Amount('fld_14', 'Amount from line 5', state=DISPLAY, line='13'),
    Amount('fld_15', 'Amount from line 12', code='-', state=DISPLAY, line='14'),
    Amount('fld_16', 'Line 13 minus line 14. Total unused amount', code='=', state=DISPLAY,
           points=8, line='15'),
    Caption('If you are transferring an amount to another individual, continue on line 16.'),
    Caption('Otherwise, enter the amount from line 15 on line 20.'),
    Amount('fld_17', 'Enter the amount from line 4. (maximum $5,000)', state=DISPLAY,
           column='inner', line='16'),
    Amount('fld_18', 'Amount from line 11', code='-', state=DISPLAY, column='inner', line='17'),
    Amount('fld_19', "Line 16 minus line 17 (if negative, enter '0')",
           result='Maximum transferable', code='=', state=DISPLAY, column='inner', line='18'),
    Caption('You can transfer all or part of the amount on line 16 to your spouse or common-law '
            'partner, to his or her parent'),
    Caption('or grandparent, or to your parent or grandparent.'),
    Caption('Territorial amount transferred. Enter the amount you are transferring'),
    Amount('fld_transfer', '(cannot be more than line 18).', code='59200-', line='19'),
    Amount('fld_carry', 'Unused provincial amount available to carry forward to a future year',
           code='=', state=DISPLAY, points=8, line='20'),
    Caption('Line 15 minus line 19'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]

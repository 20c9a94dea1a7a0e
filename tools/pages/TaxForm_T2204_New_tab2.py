"""The T2204 page: calculating the employee's overpayment of EI premiums."""

import dataclasses

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import DISPLAY, Amount, Caption, Check, Free, Heading, Pair, Rule, Total
from pagegen.yearrows import (dollars, EI_INSURABLE_MAXIMUM, EI_MAXIMUM, EI_QUEBEC_MAXIMUM, EI_RATE, FEDERAL, percent)

LAYOUT = 'slot_grid'
# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES
FORM_CLASS = 'TaxData_T2204_New'
PAGE_BASE = 'CappedClaimPage'

# One amount whichever the residence: the premiums of both kinds stand on one line, under the
# text that says where each comes from.
DEDUCTED = ('Residents of other than Quebec (from box 18 and/or 55 of T4 slips) or Quebec '
            'residents (from box 18 of T4 slips)')

_RATE_NON_QC = f'X {percent(EI_RATE)} = (maximum {dollars(EI_MAXIMUM, cents=True)})'
_RATE_QC = f'X {percent(FEDERAL["ei.quebecRate"])} = (maximum {dollars(EI_QUEBEC_MAXIMUM, cents=True)})'

# The required premiums of lines 10 and 11, each worked out on line 1 under its residence.
_required = [
    Caption('Required premiums:'),
    Caption('Residents of other than Quebec'),
    Pair(Amount('fld_Line1NonQC', 'Amount from line 1', state=DISPLAY, column='inner'),
         Amount('fld_Line10', state=DISPLAY, column='middle', line=10, sub=_RATE_NON_QC)),
    Caption('Quebec residents'),
    Pair(Amount('fld_Line1QC', 'Amount from line 1', state=DISPLAY, column='inner'),
         Amount('fld_Line11', state=DISPLAY, column='middle', line=11, sub=_RATE_QC)),
]

# Line 5, the premiums payable on self-employment and other eligible earnings.
_payable = [
    Caption('Residents of other than Quebec (amount from line 9 of Schedule 13) or Quebec '
            'residents (amount from line 10 of Schedule 13)'),
    Amount('fld_part2_Line10Sch13', 'Total premiums payable (if applicable)', code='+',
           state=DISPLAY, column='middle', line=5),
]

ROWS = [
    Rule(),
    Heading('Calculating your employment insurance overpayment'),
    Amount('fld_part2_1', 'Total EI insurable earnings (box 24 or, if blank, box 14 of your T4 '
           'slips)', state=DISPLAY, line=1),
    Amount('fld_part2_OtherEarning', 'Total self-employment and other earnings eligible for the '
           'EI program for access to EI special benefits', code='+', line=2),
    Check('fld_SelfEarning_overwrite', 'overwrite'),
    Amount('fld_part2_TotalEarning', 'Add lines 1 and 2. (maximum '
                                     f'{dollars(EI_INSURABLE_MAXIMUM)})', code='=',
           state=DISPLAY, line=3),
    Caption(DEDUCTED),
    Amount('fld_part2_PremiumDeducted1', 'Total premiums deducted', state=DISPLAY,
           column='middle', line=4),
    _payable[0],
    _payable[1],
    Total('fld_part2_TotalPremium', 'Add lines 4 and 5.', code='=', copy='fld_part2_TotalPremium_1',
          marks='=>', column='middle', line=6),
    Pair(Amount('fld_Line3', 'Line 3', state=DISPLAY, column='inner'),
         Amount('fld_part2_7', code='-', state=DISPLAY, line=7,
                sub="- $2,000 = (if negative, enter '0')")),
    Amount('fld_part2_8', "Line 6 minus line 7 (if negative, enter '0')", code='=', state=DISPLAY,
           line=8),
    Caption(DEDUCTED),
    Amount('fld_part2_PremiumDeducted', 'Total premiums deducted from line 4 above',
           state=DISPLAY, line=9),
    *_required,
    Amount('fld_part2_RequiredPremium', 'Enter the amount from line 10 or line 11, whichever '
           'applies', code='-', state=DISPLAY, line=12),
    Amount('fld_part2_11', "Line 9 minus line 12 (if negative, enter '0')", code='=',
           state=DISPLAY, line=13),
    Amount('fld_Line14', 'Enter whichever is more: amount from line 8 or line 13.', state=DISPLAY,
           line=14, points=8),
    Heading('Employment insurance overpayment', points=8),
    Amount('fld_part2_12', 'Enter whichever is less: amount from line 9 or line 14, enter it on '
           'line 45000 of return', state=DISPLAY, line=15),
    Heading('Non-refundable tax credit for EI premiums through employment', points=8),
    Amount('fld_F31200', 'Enter whichever is least: amount from line 7, 9 or 12', state=DISPLAY,
           line=16),
    Caption('Enter it on line 31200 of return, and line 58300 of Form428.'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]


# Which of lines 10 and 11 applies: the calculation puts line 1 beside the residence's own rate
# alone. With no insurable earnings neither tells, and both print their 0.00.
_NON_QC_APPLIES = ('fld_Line1NonQC', '~fld_Line1QC')
_QC_APPLIES = ('fld_Line1QC', '~fld_Line1NonQC')


def print_rows(listed):
    """On paper lines 10 and 11 each read as one line under its residence, line 1 and the
    premium worked out on it side by side, so that no residence stands captioned over another
    line's amount; where line 12 prints they print with it, the one of the other residence by
    its number as not applying. Line 5 reads as one line, its residences in its caption, and
    only where the return has premiums payable."""
    at = next(i for i, row in enumerate(listed) if row is _payable[0])
    caption, payable = _payable
    listed = listed[:at] + [dataclasses.replace(
        payable, caption='%s: %s' % (payable.caption, caption.text))] + listed[at + 2:]
    start = next(i for i, row in enumerate(listed) if row is _required[0])
    end = next(i for i, row in enumerate(listed) if row is _required[-1])

    def line(residence, pair, rate):
        return Free(((0, 1, Caption('%s: amount from line 1 %s' % (residence, rate))),
                     (1, 1, pair.first), (2, 1, pair.second), (3, 1, Caption(str(pair.second.line)))))

    required = [Heading(_required[0].text, points=None),
                Heading('', printed_when=_NON_QC_APPLIES),
                line('Residents of other than Quebec', _required[2], _RATE_NON_QC),
                Heading('', printed_when=_QC_APPLIES),
                line('Quebec residents', _required[4], _RATE_QC), Heading('')]
    return listed[:start] + required + listed[end + 1:]

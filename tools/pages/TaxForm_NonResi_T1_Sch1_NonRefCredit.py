"""The non-resident federal credit page (see the bracket grid layout for where each part stands)."""

from pagegen.rows import CALCULATED, Across, Amount, Caption, Check, Heading, Pair
from pagegen.yearrows import (AGE_AMOUNT, BASIC_PERSONAL_AMOUNT, BASIC_PERSONAL_MINIMUM, dollars, FEDERAL, figure, INFIRM_CHILD_AMOUNT, percent, TAXES_BELOW, THRESHOLDS)

LAYOUT = 'bracket_grid'

BRACKET_HEADINGS = ['<= ' + dollars(t) for t in THRESHOLDS] + ['> ' + dollars(THRESHOLDS[-1])]

# Bracket rows: the five columns' read-only amounts or fixed values.
BRACKETS = [
    Across(keys=('fld_33_1', 'fld_33_2', 'fld_33_3', 'fld_33_4', 'fld_33_5'), line='36'),
    Across(sign='-', values=('0.00', *(figure(t, cents=True) for t in THRESHOLDS)),
           line='37'),
    Across(caption='Line 36 minus line 37 (cannot be negative) ', sign='=',
           keys=('fld_35_1', 'fld_35_2', 'fld_35_3', 'fld_35_4', 'fld_35_5'), line='38'),
    Across(sign='X', values=tuple(percent(FEDERAL.bracket(place)[1]) for place in range(5)), line='39'),
    Across(caption='Multiply line 38 by line 39.', sign='=',
           keys=('fld_37_1', 'fld_37_2', 'fld_37_3', 'fld_37_4', 'fld_37_5'), line='40'),
    Across(sign='+', values=('0.00', *(figure(t, cents=True) for t in TAXES_BELOW)), line='41'),
    Across(caption='Add lines 40 and 41.', sign='=',
           keys=('fld_39_1', 'fld_39_2', 'fld_39_3', 'fld_39_4', 'fld_39_5'), line='42'),
]

PART_B = [
    Heading('Part B - Federal non-refundable tax credits'),
    Caption('Basic personal amount:'),
    Caption(f'If the amount on line 23600 is {dollars(THRESHOLDS[2])} or less, enter '
            f'{dollars(BASIC_PERSONAL_AMOUNT)}.'),
    Caption(f'If the amount on line 23600 is {dollars(THRESHOLDS[3])} or more, enter '
            f'{dollars(BASIC_PERSONAL_MINIMUM)}.'),
    Amount('fld_300',
           'Otherwise, use the Federal Worksheet to calculate the amount to enter. (claim '
           f'{dollars(BASIC_PERSONAL_AMOUNT)})', code='30000', line='1', state=CALCULATED),
    Amount('fld_301', 'Age amount (if you were 65 or older in tax year)(max. '
                      f'{dollars(AGE_AMOUNT)})',
           code='30100+', line='2', state=CALCULATED),
    Amount('fld_303', 'Spouse or common-law partner amount (attach Schedule 5)', code='30300+',
           line='3', state=CALCULATED),
    Amount('fld_30400', 'Amount for an eligible dependant (attach Schedule 5)', code='30400+',
           line='4', state=CALCULATED),
    Caption('Canada caregiver amount for spouse or common-law partner, or eligible dependant age '
            '18 or older'),
    Amount('fld_30425', '(attach Schedule 5)', code='30425+', line='5', state=CALCULATED),
    Amount('fld_30450',
           'Canada caregiver amount for other infirm dependants age 18 or older (attach Schedule '
           '5)', code='30450+', line='6', state=CALCULATED),
    Caption('Canada caregiver amount for infirm children under 18 years of age'),
    Caption('Number of children for whom you are claiming'),
    Pair(Amount('fld_30499', 'this amount', code='30499', after=f' X {dollars(INFIRM_CHILD_AMOUNT)} =',
                check=Check('fld_ws_30499_overwrite', 'overwrite'), state=CALCULATED,
                number=True),
         Amount('fld_30500', code='30500+', state=CALCULATED, line='7')),
    Heading('Subtotal', points=8),
    Amount('fld_subtotal', 'Add lines 71 to 77', code='=', line='78', state=CALCULATED),
]

"""The federal credit page of a resident T1: Part A and Part B to its subtotal (see the bracket grid
layout for where each part stands)."""

from pagegen.rows import CALCULATED, Across, Amount, Caption, Check, Heading, Pair

LAYOUT = 'bracket_grid'

# The taxable income stands alone in the heading block; the tax goes on to the next page.
TAXABLE_INCOME_NOTES = ()
BRACKET_FROM_LINE = '26000'
CARRIED_TAX = None

BRACKET_HEADINGS = ['<= $53,359', '<= $106,717', '<= $165,430', '<= $235,675', '> $235,675']

# Bracket rows: the five columns' read-only amounts or fixed values.
BRACKETS = [
    Across(keys=('fld_33_1', 'fld_33_2', 'fld_33_3', 'fld_33_4', 'fld_33_5'), line='67'),
    Across(sign='-', values=('0.00', '53,359.00', '106,717.00', '165,430.00', '235,675.00'),
           line='68'),
    Across(caption='Line 67 minus line 68 (cannot be negative) ', sign='=',
           keys=('fld_35_1', 'fld_35_2', 'fld_35_3', 'fld_35_4', 'fld_35_5'), line='69'),
    Across(sign='X', values=('15%', '20.5%', '26%', '29%', '33%'), line='70'),
    Across(caption='Multiply line 69 by line 70.', sign='=',
           keys=('fld_37_1', 'fld_37_2', 'fld_37_3', 'fld_37_4', 'fld_37_5'), line='71'),
    Across(sign='+', values=('0.00', '8,003.85', '18,942.24', '34,207.62', '54,578.67'), line='72'),
    Across(caption='Add lines 71 and 72.', sign='=',
           keys=('fld_39_1', 'fld_39_2', 'fld_39_3', 'fld_39_4', 'fld_39_5'), line='73'),
]

PART_B = [
    Heading('Part B - Federal non-refundable tax credits'),
    Caption('Basic personal amount:'),
    Caption('If the amount on line 23600 is $165,430 or less, enter $15,000.'),
    Caption('If the amount on line 23600 is $235,675 or more, enter $13,520.'),
    Amount('fld_300',
           'Otherwise, use the Federal Worksheet to calculate the amount to enter. (claim '
           '$15,000)', code='30000', line='74', state=CALCULATED),
    Amount('fld_301', 'Age amount (if you were 65 or older in tax year)(max. $8,396)',
           code='30100+', line='75', state=CALCULATED),
    Amount('fld_303', 'Spouse or common-law partner amount (attach Schedule 5)', code='30300+',
           line='76', state=CALCULATED),
    Amount('fld_30400', 'Amount for an eligible dependant (attach Schedule 5)', code='30400+',
           line='77', state=CALCULATED),
    Caption('Canada caregiver amount for spouse or common-law partner, or eligible dependant age '
            '18 or older'),
    Amount('fld_30425', '(attach Schedule 5)', code='30425+', line='78', state=CALCULATED),
    Amount('fld_30450',
           'Canada caregiver amount for other infirm dependants age 18 or older (attach Schedule '
           '5)', code='30450+', line='79', state=CALCULATED),
    Caption('Canada caregiver amount for infirm children under 18 years of age'),
    Caption('Number of children for whom you are claiming'),
    Pair(Amount('fld_30499', 'this amount', code='30499', after=' X $2,499 =',
                check=Check('fld_ws_30499_overwrite', 'overwrite'), state=CALCULATED),
         Amount('fld_30500', code='30500+', state=CALCULATED, line='80')),
    Heading('Subtotal', points=8),
    Amount('fld_subtotal', 'Add lines 74 to 80', code='=', line='81', state=CALCULATED),
]

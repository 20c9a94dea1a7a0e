"""Schedule C, the end of Part 1 and Part 2: the section 217 tax adjustment."""

from pagegen.rows import CALCULATED, Amount, Caption, Heading, Total

LAYOUT = 'credit_grid'
FORM_CLASS = 'TaxData_SchC'

PART_1 = [
    Amount('fld_13300_1', 'Eligible section 217 income (amount from line 15)', state=CALCULATED,
           line='16'),
    Amount('fld_b4_148', 'Enter the total of the amounts from lines 20700, 20800, 23200, 25000, '
           'and 25600 of your return, that apply only to the eligible section 217 income.',
           code='-', line='17'),
    Amount('fld_14800', "Line 16 minus line 17 (if negative, enter '0')", code='=',
           state=CALCULATED, line='18'),
]

PART_2 = [
    Heading('Part 2 - Section 217 tax adjustment'),
    Caption("Do the calculation below only if the amount entered on line 38 of your Schedule 1 "
            "is the same as your 'net world "),
    Caption('income after adjustments\' entered on line 16 of your Schedule A.'),
    Amount('fld_NetWrldIncAfterAdj', 'Net world income after adjustments (line 16 of Schedule '
           'A)', state=CALCULATED, line='18'),
    Amount('fld_TaxInc', 'Taxable income (line 26000 of your return)', code='-', state=CALCULATED,
           line='19'),
    Amount('fld_Line20', "Line 18 minus line 19 (if negative, enter '0')", code='=',
           state=CALCULATED, line='20'),
    Amount('fld_F417Sch1', 'Amount from line 41700 of your return', state=CALCULATED,
           column='inner', line='21'),
    Amount('fld_JournalismCredit', 'Canadian journalism labour tax credit from box 236 of all '
           'T5013 slips', code='-', state=CALCULATED, column='inner', line='22'),
    Amount('fld_after_JournalismCredit', "Line 21 minus line 22 (if negative, enter '0')",
           code='=', state=CALCULATED, column='inner', line='23'),
    Amount('fld_RetFuelChargeCredit', 'Return of fuel charge proceeds to farmers tax credit '
           '(form T2043)', code='-', column='inner', line='24'),
    Amount('fld_after_RetFuelCharge', "Line 23 minus line 24 (if negative, enter '0')",
           code='=', state=CALCULATED, column='inner', line='25'),
    Amount('fld_AirQualityCredit', 'Air quality improvement tax credit (form T2039)', code='-',
           column='inner', line='26'),
    Total('fld_afterCredit', "Line 25 minus line 26 (if negative, enter '0')", code='=',
          copy='fld_afterCredit_1', marks='=>  X', line='27'),
    Amount('fld_Line22', 'Line 27 multiplied by line 20', code='=', state=CALCULATED,
           line='28'),
    Amount('fld_Line23', 'Enter the amount from line 18.', code='/', state=CALCULATED,
           line='29'),
    Caption('Divide line 28 by line 29 and enter the result on line 44500 of your return.'),
    Amount('fld_F445Sch1', result='Section 217 tax adjustment', code='=', state=CALCULATED,
           line='30'),
]

RIGHT_CAPTIONS = set()

GRIDS = [('gridLayout', PART_1 + PART_2)]

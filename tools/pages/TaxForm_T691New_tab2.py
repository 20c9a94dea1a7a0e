"""T691, page 2: Part 1 continued, resource amounts and capital gains, lines 13 to 29 (see the
line columns layout). Line 21 is Schedule 3's unless overwritten."""

from pagegen.rows import CALCULATED, Amount, Caption, Check, Rule, Total

LAYOUT = 'line_columns'
FORM_CLASS = 'TaxData_T691New'

GRIDS = [('gridLayout', [
    Rule(),
    Amount('fld_page1_result_1', 'Amount from line 12 on the previous page', state=CALCULATED,
           line='13'),
    Caption('Total of all resource expenditures, depletion allowances and carrying charges for '
            'resource property and flow-through shares'),
    Amount('fld_12', '(included on lines 22100, 23200 and 23100 of your return)', column='inner',
           line='14'),
    Caption('Income (including royalties) from production of petroleum, natural gas and '
            'minerals, before those amounts'),
    Amount('fld_IncGas', "included on line 14 (if negative, enter '0')", column='middle',
           line='15'),
    Caption('Income from dispositions of foreign resource properties, and recovery of '
            'exploration and development expenses'),
    Amount('fld_IncFrgnRes', "(if negative, enter '0')", sign='+', column='middle', line='16'),
    Caption('Income from properties, or from a business of selling the product of property, '
            'described in Class 43.1 or 43.2'),
    Amount('fld_IncCls43', "of Schedule II to the Income Tax Regulations (if negative, enter "
           "'0')", sign='+', column='middle', line='17'),
    Total('fld_15', 'Add lines 15 to 17', code='=', copy='fld_15_1', copy_code='-', marks='=>',
          column='middle', line='18'),
    Total('fld_6786', "Line 14 minus line 18 (if negative, enter '0')", code='67860=',
          copy='fld_6786_1', copy_code='+', marks='=>', column='inner', line='19'),
    Amount('fld_after_6786', 'Add lines 13 and 19.', state=CALCULATED, sign='=', line='20'),
    Amount('fld_19700', 'Non-taxable part of capital gains (line 19700 of Schedule 3)',
           column='middle', line='21', check=Check('fld_17_overwrite', 'overwrite')),
    Caption('Capital gains (or losses) arising from mortgage foreclosures and conditional sales '
            'repossessions'),
    Amount('fld_18', 'from lines 12400 and 15500 of Schedule 3', state=CALCULATED,
           column='middle', line='22'),
    Caption('Part of total capital gains included on line 21 that is exempt from Canadian tax '
            'under a tax treaty'),
    Amount('fld_6788', '(included on line 25600)', code='67880+', column='middle', line='23'),
    Amount('fld_6789', 'Capital gains on gifts of property to qualified donees', code='67890+',
           state=CALCULATED, column='middle', line='24'),
    Amount('fld_6787', 'Certain capital gains from graduated rate estates', code='67870+',
           column='middle', line='25'),
    Total('fld_23', 'Add lines 22 to 25.', code='=', copy='fld_23_1', copy_code='-', marks='=>',
          column='middle', line='26'),
    Amount('fld_24', 'Line 21 minus line 26 (this amount can be negative)', state=CALCULATED,
           sign='=', column='inner', line='27'),
    Amount('fld_a', 'Multiply line 27 by 30%.', state=CALCULATED, column='middle', line='a)'),
    Amount('fld_12700', 'Enter the amount from line 12700 of your return.', state=CALCULATED,
           column='middle', line='b)'),
    Caption('If line 27 is positive, enter the amount from line a); if line 27 is negative, '
            'enter the amount'),
    Amount('fld_25', 'from line a) or b), whichever is less.', state=CALCULATED, sign='+',
           line='28'),
    Amount('fld_page2_result', 'Add lines 20 and 28.', state=CALCULATED, sign='=', line='29'),
    Rule(),
])]

"""The page of Newfoundland and Labrador Schedule 2: the spouse's amounts, their adjusted taxable
income and the amount transferred."""

from pagegen.rows import DISPLAY, Amount, Caption, Check, Heading, Pair, Rule, Total

LAYOUT = 'credit_grid'
FORM_CLASS = 'TaxData_NL_Sch2'

RIGHT_CAPTIONS = {'Add lines 1 to 4.'}

ROWS = [
    Rule(),
    Heading('Provincial Amounts Transferred From Your Spouse or Common-Law Partner'),
    Caption('Complete this schedule to claim a transfer of the unused part of your spouse\'s or '
            'common-law partner\'s provincial amounts shown below.'),
    Heading('Age amount', 10),
    Caption('(if your spouse or common-law partner was 65 years of age or older in tax year)'),
    Check('fld_overwrite_5902', 'overwrite'),
    Amount('fld_1', 'Enter the amount from line 58080 of his or her Form NL428.', code='59020',
           line='1'),
    Heading('Pension income amount', 10),
    Amount('fld_2', 'Enter the amount from line 58360 of his or her Form NL428.(maximum $1,000)',
           code='59050+', line='2'),
    Heading('Disability amount', 10),
    Amount('fld_3', 'Enter the amount from line 58440 of his or her Form NL428.', code='59070+',
           line='3'),
    Heading('Tuition and education amounts', 10),
    Amount('fld_4', 'Enter the provincial amount designated to you from their Forms T2202, '
           'TL11A, or TL11c', code='59090+', line='4'),
    Amount('fld_5', 'Add lines 1 to 4.', code='=', state=DISPLAY, line='5'),
    Caption("Spouse's or common-law partner's taxable income:"),
    Caption('Enter the amount from line 26000 of his or her return if it is $41,457 or less. If '
            'the'),
    Caption('taxable income is more than $41,457, enter instead the result of the following'),
    Pair(Amount('fld_SpF26000', 'calculation: amount from line 8 or 15, whichever applies, of '
                'his or her Form NL428', code='', state=DISPLAY),
         Amount('fld_SpTaxInc', '/ 8.7% =', code='', column='inner', line='6')),
    Amount('fld_SpF58040', 'Amount from line 58040 of their Form NL428', column='inner',
           line='7'),
    Amount('fld_SpLine24', 'Amount from line 35 of their Form NL428', code='+', column='inner',
           line='8'),
    Amount('fld_SpF58560', 'Amount from line 58560 of their Form NL428', code='+',
           column='inner', line='9'),
    Total('fld_b4F59120', 'Add lines 7 to 9', code='=', copy='fld_b4F59120_1', copy_code='-',
          marks='=>', state=DISPLAY, line='10'),
    Caption("Spouse's or common-law partner's adjusted taxable income:"),
    Total('fld_59120', "Line 6 minus line 10 (if negative, enter '0')", code='59120=',
          copy='fld_59120_1', copy_code='-', marks='=>', state=DISPLAY, line='11'),
    Caption("Line 5 minus line 11 (if negative, enter '0')"),
    Amount('fld_result', 'Provincial amounts transferred from your spouse or common-law partner',
           code='=', state=DISPLAY, line='12'),
    Caption('Enter this amount on line 58640 of your Form NL428.'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]

"""T1206, page 1: Part 1, the split income and the TOSI-adjusted net income, then where line 6 is
used (see the line columns layout)."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import BOLD, CALCULATED, Amount, Caption, Heading, Rule
from pagegen.taxyear import PRIOR_YEAR

# The sentence the return gives where its kind takes none of the form's amounts.
REFUSED = 'The return takes none of this form\'s amounts where it is not for its kind.'

LAYOUT = 'line_columns'
# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES
FORM_CLASS = 'TaxData_T1206New'

GRIDS = [('gridLayout', [
    Rule(),
    Heading('Part 1 - TOSI-adjusted net income'),
    Caption('Use this form to calculate your tax on split income if any of the following applies:'),
    Caption('* you are a specified individual, have split income in the tax year, and the income '
            'is not an excluded amount;'),
    Caption(f'* you claimed a reserve on line C of your {PRIOR_YEAR} Form T1206.'),
    Caption(REFUSED, name='lblLineRefused', wrap=True, note=True),
    Caption('The part of the taxable amount of dividends (eligible and other than eligible)'),
    Amount('fld_6835', 'described on the previous page received from taxable Canadian '
           'corporations', code='68330', line='1'),
    Caption('The part of the taxable amount of dividends other than eligible dividends,'),
    Amount('fld_6834', 'included on line 1, from taxable Canadian corporations', code='68340',
           column='middle', line='2'),
    Amount('fld_other_split_income', 'All other split income', sign='+', line='3'),
    Caption('Total split income:', style=BOLD),
    Amount('fld_6836', 'Add lines 1 and 3. Enter this amount on line 23200 of your return.',
           code='68360=', state=CALCULATED, line='4'),
    Amount('fld_NetInc', 'Net income from line 23600 of your tax return', sign='+',
           state=CALCULATED, line='5'),
    Amount('fld_TOSIAdjInc', 'TOSI-adjusted net income: Add lines 4 and 5', sign='=',
           state=CALCULATED, line='6'),
    Caption('Use the TOSI-adjusted net income from line 6 to calculate the federal amounts you can '
            'claim, if applicable, for:'),
    Caption('- the basic personal amount on line 30000 of your return'),
    Caption('- the age amount on line 30100 of your return'),
    Caption('- the refundable medical expenses supplement on line 45200 of your tax return'),
    Caption('- the Canada workers benefit (CWB) on line 45300 of your tax return'),
    Caption('Use the TOSI-adjusted net income from line 6 of this form to calculate the provincial '
            'and territorial amounts you can claim, if applicable, for:'),
    Caption('- the age amount on line 58080 of Form 428 for all provinces and territories except '
            'for Newfoundland and Labrador and Nova Scotia'),
    Caption('- the low income tax reductions on Form 428 for New Brunswick (line 52), for Prince '
            'Edward Island (line 54), for British Columbia (line 60), and for Newfoundland and '
            'Labrador (line 67)', wrap=True),
    Caption('- the Sales tax credit on Form 479 for British Columbia'),
    Caption('- the Childcare access and relief from expenses tax credit for Ontario'),
    Caption('- the Low-income individuals and families tax credit for Ontario'),
    Rule(),
])]

"""Schedule A: statement of world income of a non-resident."""

from pagegen.rows import CALCULATED, DISPLAY, Amount, Caption, Heading, Total

LAYOUT = 'deduction_grid'

# The form numbers its lines 1 to 16 and has no line codes: the paper numbers them so.
NUMBERED_ON_PAPER = True

ROWS = [
    Heading('Statement of World Income'),
    Caption('Complete this schedule and attach it to your return if you were a non-resident of '
            'Canada or a deemed non-resident of Canada for all of tax year (including if you are '
            'electing under section 217 and/or section 216.1 of the Income Tax Act).'),
    Heading('Income from Canadian sources', 10),
    # Line 1 is line 23600 of the return at every calculation, so it is shown only.
    Amount('fld_Line236', 'Enter the amount from line 23600 on your return.', state=CALCULATED,
           line='1'),
    Amount('fld_NetInterest', 'Net interest and other investment income ', line='2'),
    # Typed, unless the return leaves its rental statements to a section 216 return: the page's
    # code then shows their net, which the calculation fills.
    Amount('fld_NetRental', 'Net rental income', line='3'),
    Amount('fld_CanOtherInc', 'Other Canadian-source income (specify):', code='+', line='4',
           specify='fld_CanOtherIncSpec'),
    # The NR4 income the return keeps off: filled by the calculation.
    Amount('fld_CanOtherIncNR4', 'NR4 income not on your return (its tax withheld is the final '
           'tax)', code='+', state=CALCULATED),
    # The Canadian income of the other slips the return keeps off: filled by the calculation.
    Amount('fld_CanIncSlips', 'Income of your other Canadian slips not on your return (taxed at '
           'source, or exempt)', code='+', state=CALCULATED),
    Total('fld_CanTotalInc', 'Add lines 1 to 4', copy='fld_CanTotalInc_1', copy_code='=>',
          state=DISPLAY, line='5'),
    Heading('Income from sources outside Canada', 10),
    Amount('fld_OutNetEmpInc', 'Net employment income', line='6'),
    Amount('fld_OutNetPension', 'Net pension income', line='7'),
    Amount('fld_OutNetInterest', 'Net interest and other investment income', line='8'),
    Amount('fld_OutTaxCapGain', 'Taxable capital gains', line='9'),
    Amount('fld_OutNetRental', 'Net rental income', line='10'),
    Amount('fld_OutNetBusiInc', 'Net business income', line='11'),
    Amount('fld_OutOtherInc', 'Other foreign-source income (specify):', code='+', line='12',
           specify='fld_OutOtherIncSpec'),
    # The foreign income of the slips and of the statements of businesses abroad: filled by the
    # calculation.
    Amount('fld_OutIncSlips', 'Foreign income of your slips and business statements (reported '
           'only here)', code='+', state=CALCULATED),
    Total('fld_OutTotalInc', 'Add lines 6 to 12', copy='fld_OutTotalInc_1', copy_code='=>',
          state=DISPLAY, line='13'),
    Amount('fld_NetWorldInc', 'Add lines 5 and 13', code='16700=', result='Net World Income',
           state=DISPLAY, line='14'),
    Caption('Enter the total of the amounts on lines 24900 to 25600 of your return that apply only '
            'to your Canadian-source'),
    Amount('fld_B4F169', 'employment and business income and taxable capital gains from '
           'disposing of taxable Canadian property.', line='15'),
    Amount('fld_NetWorldAdjustedInc', "Line 14 minus line 15 (if negative, enter '0')",
           code='16900=', result='Net World Income After Adjustment', state=DISPLAY, line='16'),
]

TEXT_MAX_LENGTH = {'fld_CanOtherIncSpec': 80, 'fld_OutOtherIncSpec': 80}

GRIDS = [('gridLayout', ROWS)]

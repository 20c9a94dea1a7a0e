"""The T1 refund or balance owing page (see the refund grid layout for where each part stands)."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import (CALCULATED, DISPLAY, UNDERLINE, Amount, Caption, Heading, Pair, Text,
                          Total)
from pages._t1_refund import refused

LAYOUT = 'refund_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

STEP6 = [
    Heading('Step 6 - Refund or balance owing', points=10),
    Amount('fld_420', 'Net federal tax: enter the amount from line 42000.', code='42000',
           line='142', state=CALCULATED),
    Caption('CPP contributions payable on self-employment and other earnings', style=UNDERLINE),
    Amount('fld_421', '(attach Schedule 8 or Form RC381, whichever applies)', code='42100+',
           line='143', state=CALCULATED),
    Caption('Employment insurance premiums payable on self-employment and other', style=UNDERLINE),
    Amount('fld_42120', 'eligible earnings (attach Schedule 13)', code='42120+', line='144',
           state=CALCULATED),
    Amount('fld_422', 'Social benefits repayment (amount from line 23500)', code='42200+',
           line='145', state=CALCULATED),
    Amount('fld_428', 'Provincial or territorial tax', code='42800+', line='146',
           state=CALCULATED),
    Amount('fld_432', 'Yukon First Nations tax (for Yukon only, from Form YT432)', code='43200+'),
    Heading('This is your total payable', points=8),
    Amount('fld_435', 'Add lines 42000 to 43200.', code='43500=', state=CALCULATED, line='147'),
    Amount('fld_437', 'Total income tax deducted', code='43700', column='inner', line='149',
           state=CALCULATED),
    Amount('fld_440', 'Refundable Quebec abatement', code='44000+', column='inner', line='150',
           state=CALCULATED),
    Amount('fld_441',
           'Federal refundable First Nations abatement (for Yukon only, from Form YT432)',
           code='44100+', column='inner'),
    refused(44100),
    Amount('fld_448', 'CPP or QPP overpayment (see line 30800 of the guide)', code='44800+',
           column='inner', line='151', state=CALCULATED),
    Amount('fld_450', 'Employment insurance overpayment (see line 45000 of the guide)',
           code='45000+', column='inner', line='152', state=CALCULATED),
    Amount('fld_452', 'Refundable medical expense supplement (use the federal worksheet)',
           code='45200+', column='inner', line='153', state=CALCULATED),
    Amount('fld_453', 'Canada workers benefit (CWB)(complete Schedule 6)', code='45300+',
           column='inner', line='154', state=CALCULATED),
    Amount('fld_45350', 'Canada training credit (CTC)(complete Schedule 11)', code='45350+',
           column='inner', line='155'),
    Amount('fld_45355', 'Multigenerational home renovation credit (MHRTC)(complete Schedule 12)',
           code='45355+', column='inner', line='156', state=CALCULATED),
    Amount('fld_454', 'Refund of investment tax credit (attach Form T2038(IND))', code='45400+',
           column='inner', line='157', state=CALCULATED),
    Amount('fld_456',
           'Part XII.2 trust tax credit (box 38 of T3 slips and box 209 of T5013 slips)',
           code='45600+', column='inner', line='158', state=CALCULATED),
    Amount('fld_457', 'Employee and partner GST/HST rebate (attach Form GST370)', code='45700+',
           column='inner', line='159', state=CALCULATED),
    Heading('Eligible educator school supply tax credit', points=8),
    Pair(Amount('fld_468', 'Supplies expenses (max $1,000)', code='46800', column='left',
                after=' X 25% ='),
         Amount('fld_469', code='46900+', state=CALCULATED, column='inner', line='160')),
    Amount('fld_47555', 'Canadian journalism labour tax credit (box 236 of all T5013 slips)',
           code='47555+', column='inner', line='161', state=CALCULATED),
    Amount('fld_47556',
           'Return of fuel charge proceeds to farmers tax credit (complete Form T2043):',
           code='47556+', column='inner', line='162', state=CALCULATED),
    Amount('fld_47557', 'Air quality improvement tax credit (box 238 of all T5013 slips or from '
           'partnership letter)', code='47557+', column='inner', line='163'),
    Amount('fld_476', 'Tax paid by instalments', code='47600+', column='inner', line='164'),
    Amount('fld_479', 'Provincial or territorial credits (attach Form 479 if it applies)',
           code='47900+', column='inner', line='165', state=CALCULATED),
    refused(47900),
    Heading('These are your total credits.', points=8),
    Total('fld_482', 'Add lines 43700 to 47900.', code='48200=', copy='fld_482_1', marks='=>  -',
          line='166'),
    Heading('Refund (if it is negative) or balance owing (if it is positive)', points=8),
    Amount('fld_483', 'Line 147 minus line 166', code='=', state=CALCULATED, line='167'),
]

# The Ontario opportunities fund under the result.
ONTARIO = [
    Amount('fld_484_1', 'Amounts from line 48400', code='48400', state=DISPLAY),
    Caption('Your donation to the'),
    Amount('fld_465', 'Ontario opportunities fund', code='46500-'),
    Amount('fld_466', 'Net refund', code='46600=', state=CALCULATED),
]

# The preparer block's texts.
PREPARER = [
    Text('fld_profname', 'Name:'),
    Text('fld_profaddr1', 'Address:'),
    Text('fld_profaddr2'),
    Text('fld_EfilerID', '48900 - EFiler ID:', max_length=10),
    Text('fld_profphone', 'Phone:', max_length=20, mask='(000)-0000000'),
]

FEE_BUTTONS = ['Yes', 'No']
STATUS_BUTTONS = ['Not filed yet', 'Filed successfully', 'Amended', 'Amended and re-Filed']

# Lines whose worksheet or slips an amount opens, and the tips that say where an amount comes from.
LINE_NUMBERS = {'fld_437': 43700, 'fld_452': 45200}

TOOLTIPS = {
    'fld_422': 'Line 42200 comes from line 23500 on page 3 of T1.',
    'fld_428': 'Line 42800 is calculated by provincial tax form.',
    'fld_437': 'Line 43700 comes from tax slips, like box 22 of T4 and T4A.',
}

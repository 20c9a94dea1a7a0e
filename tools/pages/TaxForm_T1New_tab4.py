"""The T1 refund or balance owing page (see the refund grid layout for the row kinds)."""

LAYOUT = 'refund_grid'

STEP6 = [
    ('head', 'Step 6 - Refund or balance owing'),
    ('amt', '140', '42000', 'Net federal tax: enter the amount from line 42000.', 'fld_420', 'edit', 7),
    ('note', 'CPP contributions payable on self-employment and other earnings'),
    ('amt', '141', '42100+', '(attach Schedule 8 or Form RC381, whichever applies)', 'fld_421',
     'edit', 7),
    ('note', 'Employment insurance premiums payable on self-employment and other'),
    ('amt', '142', '42120+', 'eligible earnings (attach Schedule 13)', 'fld_42120', 'edit', 7),
    ('amt', '143', '42200+', 'Social benefits repayment (amount from line 23500)', 'fld_422', 'edit', 7),
    ('amt', '144', '42800+', 'Provincial or territorial tax', 'fld_428', 'edit', 7),
    ('amt', '144', '43200+', 'Yukon First Nations tax (for Yukon only, from Form YT432)', 'fld_432',
     'edit', 7),
    ('sub', 'This is your total payable'),
    ('amt', '145', '43500=', 'Add lines 140 to 144.', 'fld_435', 'calc', 7),
    ('amt', '147', '43700', 'Total income tax deducted', 'fld_437', 'edit', 5),
    ('amt', '148', '44000+', 'Refundable Quebec abatement', 'fld_440', 'edit', 5),
    ('amt', '148', '44100+',
     'Federal refundable First Nations abatement (for Yukon only, from Form YT432)', 'fld_441',
     'edit', 5),
    ('amt', '149', '44800+', 'CPP or QPP overpayment (see line 30800 of the guide)', 'fld_448',
     'edit', 5),
    ('amt', '150', '45000+', 'Employment insurance overpayment (see line 45000 of the guide)',
     'fld_450', 'edit', 5),
    ('amt', '151', '45200+', 'Refundable medical expense supplement (use the federal worksheet)',
     'fld_452', 'edit', 5),
    ('amt', '152', '45300+', 'Canada workers benefit (CWB)(complete Schedule 6)', 'fld_453', 'edit', 5),
    ('amt', '153', '45350+', 'Canada training credit (CTC)(complete Schedule 11)', 'fld_45350',
     'edit', 5),
    ('amt', '156', '45355+', 'Multigenerational home renovation credit (MHRTC)(complete Schedule 12)',
     'fld_45355', 'edit', 5),
    ('amt', '154', '45400+', 'Refund of investment tax credit (attach Form T2038(IND))', 'fld_454',
     'edit', 5),
    ('amt', '155', '45600+',
     'Part XII.2 trust tax credit (box 38 of T3 slips and box 209 of T5013 slips)', 'fld_456',
     'edit', 5),
    ('amt', '156', '45700+', 'Employee and partner GST/HST rebate (attach Form GST370)', 'fld_457',
     'edit', 5),
    ('sub', 'Eligible educator school supply tax credit'),
    ('left', ('46800', 'Supplies expenses (max $1,000)', 'fld_468', ' X 25% ='), '157', '46900+',
     'fld_469'),
    ('amt', '158', '47555+', 'Canadian journalism labour tax credit (box 236 of all T5013 slip)',
     'fld_47555', 'edit', 5),
    ('amt', '159', '47556+',
     'Return of fuel charge proceeds to farmers tax credit (complete Form T2043):', 'fld_47556',
     'edit', 5),
    ('amt', '160', '47557+', 'Air quality improvement tax credit (complete Form T2039)', 'fld_47557',
     'edit', 5),
    ('amt', '161', '47600+', 'Tax paid by instalments', 'fld_476', 'edit', 5),
    ('amt', '162', '47900+', 'Provincial or territorial credits (attach Form 479 if it applies)',
     'fld_479', 'edit', 5),
    ('sub', 'These are your total credits.'),
    ('total', '163', '48200=', 'Add lines 147 to 162.', 'fld_482', 'fld_482_1'),
    ('sub', 'Refund (if it is negative) or balance owing (if it is positive)'),
    ('diff', '164', 'Line 146 minus line 163', 'fld_483'),
]

# Rows of the Ontario opportunities fund: labels, code, key, state ('copy' is a disabled copy).
ONTARIO = [
    ('Amounts from line 48400', '48400', 'fld_484_1', 'copy'),
    ('Your donation to the', None, None, None),
    ('Ontario opportunities fund', '46500-', 'fld_465', 'edit'),
    ('Net refund', '46600=', 'fld_466', 'calc'),
]

# Rows of the preparer block: label, key, editor length, input mask.
PREPARER = [
    ('Name:', 'fld_profname', None, None),
    ('Address:', 'fld_profaddr1', None, None),
    ('', 'fld_profaddr2', None, None),
    ('48900 - EFiler ID:', 'fld_EfilerID', 10, None),
    ('Phone:', 'fld_profphone', 20, '(000)-0000000'),
]

FEE_BUTTONS = ['Yes', 'No']
STATUS_BUTTONS = ['Not filed yet', 'Filed successfully', 'Amended', 'Amended and re-Filed']

# Lines whose worksheet or slips an amount opens, and the tips that say where an amount comes from.
LINE_NUMBERS = {'fld_437': 43700, 'fld_452': 45200}

TOOLTIPS = {
    'fld_422': 'Line 42200 comes from line 23500 on page 3 of T1.',
    'fld_428': 'Line 42800 is calculated by provincial tax form.',
    'fld_437': 'Line 437 comes from tax slips, like box 22 of T4 and T4A.',
}

"""The non-resident refund or balance owing page (see the free grid layout for the row kinds)."""

LAYOUT = 'free_grid'

# Widget builders for custom rows: ('desc', text, span, extra), ('plain', text, right),
# ('box', code), ('amt', key, kind).
STEP6 = {
    2: ('head', 'Step 6 - Refund or balance owing', 10),
    3: ('line', '42000', 'Net federal tax: enter the amount from line 42000.', 'fld_420', 19, 'edit'),
    4: ('head', 'CPP contributions payable on self-employment and other earnings', None),
    5: ('line', '42100+', '(attach Schedule 8 or Form RC381, whichever applies)', 'fld_421', 19,
        'edit'),
    6: ('line', '42120+', 'Employment insurance premiums payable on self-employment and other '
        'eligible earnings (attach Schedule 13)', 'fld_42120', 19, 'edit'),
    7: ('line', '42200+', 'Social benefits repayment (amount from line 235)', 'fld_422', 19, 'edit'),
    8: ('line', '42800+', 'Provincial or territorial tax (attach Form T2203)', 'fld_428', 19, 'edit',
        8),
    9: ('custom', [
        (1, 9, ('desc', 'Add lines 42000, 42100, 43000, 42200, 42800, and 43200.', None, False)),
        (11, 7, ('desc', 'This is your total payable', 10, True)),
        (18, 1, ('box', '43500=')),
        (19, 1, ('amt', 'fld_435', 'calc'))]),
    11: ('line', '43700', 'Total income tax deducted', 'fld_437', 13, 'edit'),
    12: ('line', '43800-', 'Tax transfer for residents of Quebec', 'fld_438', 13, 'edit'),
    13: ('custom', [
        (1, 11, ('desc', 'Line 437 minus line 438', None, False)),
        (12, 1, ('plain', '=', True)),
        (13, 1, ('amt', 'fld_After438', 'calc')),
        (14, 1, ('plain', '=>', False)),
        (15, 1, ('box', '43900')),
        (16, 1, ('amt', 'fld_After438_1', 'calc'))]),
    14: ('line', '44000+', 'Refundable Quebec abatement', 'fld_440', 16, 'edit'),
    15: ('line', '44800+', 'CPP overpayment (enter your excess contributions)', 'fld_448', 16, 'edit'),
    16: ('line', '45000+', 'Employment insurance overpayment (enter your excess contributions)',
         'fld_450', 13, 'edit'),
    17: ('custom', [
        (1, 11, ('desc', 'Amount of line 31210 in step 4', None, False)),
        (12, 1, ('plain', '-', True)),
        (13, 1, ('amt', 'fld_450_after', 'edit')),
        (14, 1, ('plain', 'B', False))]),
    18: ('head', 'Net employment insurance overpayment', None),
    19: ('custom', [
        (1, 11, ('desc', "Line A minus line B (if negative, enter '0')", None, False)),
        (12, 1, ('plain', '=', True)),
        (13, 1, ('amt', 'fld_451', 'calc')),
        (14, 1, ('plain', '=>', False)),
        (15, 1, ('box', '45100+')),
        (16, 1, ('amt', 'fld_451_1', 'calc'))]),
    20: ('line', '45200+', 'Refundable medical expense supplement (use the federal worksheet)',
         'fld_452', 16, 'edit'),
    21: ('line', '45300+', 'Canada workers benefit (CWB) (attach Schedule 6)', 'fld_453', 16, 'edit'),
    22: ('line', '45400+', 'Refund of investment tax credit (attach Form T2038(IND))', 'fld_454', 16,
         'edit'),
    23: ('line', '45600+', 'Part XII.2 trust tax credit (box 38 of T3 slips and box 209 of T5013 '
         'slips)', 'fld_456', 16, 'edit'),
    24: ('line', '45700+', 'Employee and partner GST/HST rebate (attach Form GST370)', 'fld_457', 16,
         'edit'),
    25: ('head', 'Eligible educator school supply tax credit', None),
    26: ('custom', [
        (1, 9, ('desc', 'Supplies expenses (max $1,000)', None, True)),
        (10, 1, ('box', '46800')),
        (11, 1, ('amt', 'fld_468', 'edit')),
        (13, 1, ('desc', ' X 25% =', None, False)),
        (15, 1, ('box', '46900+')),
        (16, 1, ('amt', 'fld_469', 'calc')),
        (17, 1, ('plain', '168', False))]),
    27: ('line', '47555+', 'Canadian journalism labour tax credit (box 236 of all T5013 slip)',
         'fld_47555', 16, 'edit', None, '169'),
    28: ('line', '47556+', 'Other refundable credits (specify):', 'fld_47556', 16, 'edit', None,
         '169a'),
    29: ('line', '47600+', 'Tax paid by instalments', 'fld_476', 16, 'edit'),
    30: ('line', '47900+', 'Provincial or territorial credits (attach Form 479 if it applies)',
         'fld_479', 16, 'edit', 8),
    31: ('custom', [
        (1, 8, ('desc', 'Add lines 43700 to 47900.', None, False)),
        (9, 6, ('desc', 'These are your total credits.', 12, True)),
        (15, 1, ('plain', '=', True)),
        (16, 1, ('amt', 'fld_482', 'calc')),
        (18, 1, ('box', '48200')),
        (19, 1, ('amt', 'fld_482_1', 'calc')),
        (20, 1, ('plain', '171', False))]),
    32: ('custom', [
        (1, 9, ('desc', 'Line 43500 minus line 48200', None, False)),
        (11, 7, ('desc', 'This is your refund or balance owing.', None, True)),
        (18, 1, ('plain', '=', True)),
        (19, 1, ('amt', 'fld_483', 'calc')),
        (20, 1, ('plain', '172', False))]),
}

FEE_BUTTONS = ['Yes', 'No']
STATUS_BUTTONS = ['Not filed yet', 'Filed successfully', 'Amended', 'Amended and re-Filed']

# Lines whose worksheet an amount opens.
LINE_NUMBERS = {'fld_452': 45200}

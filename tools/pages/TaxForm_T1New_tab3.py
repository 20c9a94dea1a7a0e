"""The T1 net and taxable income page: one row per line of Steps 3 and 4, in the order the
page shows them (see the deduction grid layout for the row kinds)."""

from pages._net_income import LINE_NUMBERS, TOOLTIPS  # noqa: F401

LAYOUT = 'deduction_grid'

STEP3 = [
    ('head', 'Step 3 - Net Income'),
    ('amt', '32', '15000', 'Enter your total income from line 31.', 'fld_150_1', 'calc'),
    ('note', 'Pension adjustment'),
    ('amt', '', '20600', '(box 52 of all T4 slips and box 034 of all T4A slips)', 'fld_206', 'edit'),
    ('note', 'Registered pension plan deduction'),
    ('amt', '33', '20700', '(box 20 of all T4 slips and box 032 of all T4A slips)', 'fld_207', 'edit'),
    ('amt', '34', '20800+', 'RRSP/pooled registered pension plan (PRPP) deduction (Schedule 7)',
     'fld_208', 'edit'),
    ('amt', '34', '20805+', 'FHSA deduction (Schedule 15 and attach receipts)', 'fld_20805', 'edit'),
    ('amt', '', '20810', 'PRPP employer contributions (amount from your PRPP contribution receipts)',
     'fld_20810', 'edit'),
    ('amt', '35', '21000+', 'Deduction for elected split-pension amount (Form T1032)',
     'fld_PensionSplitDeduction', 'edit'),
    ('amt', '36', '21200+',
     'Annual union, professional, or like dues (receipts and box 44 of all T4 slips)', 'fld_212',
     'edit'),
    ('amt', '37', '21300+', 'Universal child care benefit repayment (box 12 of all RC62 slips)',
     'fld_213', 'edit'),
    ('amt', '38', '21400+', 'Child care expenses (attach Form T778)', 'fld_214', 'edit'),
    ('amt', '39', '21500+', 'Disability supports deduction', 'fld_215', 'edit'),
    ('note', 'Business investment loss'),
    ('pair', ('21699', 'Gross', 'fld_228'), '40', '21700+', 'Allowable deduction', 'fld_217'),
    ('amt', '', '', 'Unused moving expense credit from previous years', 'fld_219A', 'edit'),
    ('amt', '41', '21900+', 'Moving expenses', 'fld_219', 'edit'),
    ('note', 'Support payments made'),
    ('pair', ('21999', 'Total', 'fld_230'), '42', '22000+', 'Allowable deduction', 'fld_220'),
    ('amt', '43', '22100+', 'Carrying charges and interest expenses (from worksheet for the return)',
     'fld_221', 'edit'),
    ('note', 'Deduction for CPP or QPP contributions on self-employment and other earnings'),
    ('amt', '44', '22200+', '(complete Schedule 8 or Form RC381)', 'fld_222', 'edit'),
    ('note', 'Deduction for CPP or QPP enhanced contributions on employment income'),
    ('amt', '45', '22215+', '(complete Schedule 8 or Form RC381)(max $631)', 'fld_22215', 'edit'),
    ('amt', '46', '22400+', 'Exploration and development expenses (attach Form T1229)', 'fld_224',
     'edit'),
    ('amt', '47', '22900+', 'Other employment expenses', 'fld_229', 'edit'),
    ('amt', '48', '23100+', 'Clergy residence deduction (complete Form 1223)', 'fld_231', 'edit'),
    ('specify', '49', '23200+', 'Other deductions', 'fld_232', 'fld_232_specify'),
    ('total', '51', '23300=', 'Add lines 33 to 50.', 'fld_233', 'fld_233_1', True),
    ('sub', 'Net income before adjustments'),
    ('amt', '52', '23400=', 'Line 32 minus line 51 (if negative, enter 0)', 'fld_234', 'calc'),
    ('sub', 'Social benefits repayment:'),
    ('note', 'Complete the chart for line 23500 using your Federal Worksheet if one or more of the '
     'following apply:'),
    ('note', '1. You have a repayment of EI benefits (see the repayment chart on the back of your '
     'T4E slip)'),
    ('note', '2. You entered an amount for OAS pension on line 11300 or net federal supplements '
     'paid on'),
    # the 2023 OAS recovery threshold, as the line 23500 worksheet uses it
    ('note', '   line 14600 AND the amount on line 23400 is more than $86,912'),
    ('amt', '53', '23500-', "If not, enter '0' on line 23500", 'fld_235', 'calc'),
    ('sub', 'Net income'),
    ('amt', '54', '23600=', 'Line 52 minus line 53 (if negative, enter 0)', 'fld_236', 'calc'),
    ('note', '(If this amount is negative, you may have a non-capital loss. See Form T1A)'),
]

STEP4 = [
    ('head', 'Step 4 - Taxable income'),
    ('amt', '56', '24400', 'Canadian Forces personnel and police deduction (box 43 of all T4 slips)',
     'fld_244', 'edit'),
    ('amt', '57', '24900+',
     'Security options deductions(boxes 39 and 41 of T4 slips or see Form T1212)', 'fld_249',
     'edit'),
    ('note', 'Other payments deduction (enter the amount from line 14700 if you did'),
    ('amt', '58', '25000+',
     'not enter an amount on line 14600; otherwise, use Federal Worksheet)', 'fld_250', 'edit'),
    ('amt', '59', '25100+', 'Limited partnership losses of other years', 'fld_251', 'edit'),
    ('amt', '60', '25200+', 'Non-capital losses of other years', 'fld_252', 'edit'),
    ('amt', '61', '25300+', 'Net capital losses of other years', 'fld_253', 'edit'),
    ('amt', '62', '25400+', 'Capital gains deduction(Complete Form T657)', 'fld_254', 'edit'),
    ('amt', '63', '25500+', 'Northern residents deductions (Complete Form T2222)', 'fld_255', 'edit'),
    ('specify', '64', '25600+', 'Additional deductions (Specify:)', 'fld_256', 'fld_256_specify'),
    ('total', '65', '25700=', 'Add lines 56 to 64.', 'fld_257', 'fld_257_1', False),
    ('final', '66', '26000=', 'Line 55 minus line 64 (if negative, enter 0)', 'fld_260',
     'Taxable income'),
]

# Editor length of the texts whose field sets none of its own.
TEXT_MAX_LENGTH = {'fld_256_specify': 40}

GRIDS = [('gridLayout', STEP3), ('gridLayout_2', STEP4)]

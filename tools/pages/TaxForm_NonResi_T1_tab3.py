"""The non-resident T1 net and taxable income page (see the spaced grid layout for the row kinds)."""

from pages._net_income import LINE_NUMBERS, TOOLTIPS  # noqa: F401

LAYOUT = 'spaced_grid'

GRID1 = [
    ('title', 'Step 3 - Net Income'),
    ('amt', 'Enter your total income from line 150.', '15000', 'fld_150_1', 'right', 'calc'),
    ('caption', 'Pension adjustment'),
    ('amt', '(box 52 of all T4 slips and box 034 of all T4A slips)', '20600', 'fld_206', 'inner',
     'entry'),
    ('amt', 'Registered pension plan deduction (box 20 of all T4 slips and box 032 of all T4A '
     'slips)', '20700', 'fld_207', 'main', 'entry'),
    ('caption', 'RRSP/pooled registered pension plan (PRPP) deduction'),
    ('amt', '(see Schedule 7, and attach receipts)', '20800+', 'fld_208', 'main', 'entry'),
    ('amt', 'FHSA deduction (Schedule 15 and attach receipts)', '20805+', 'fld_20805', 'main',
     'entry', '34'),
    ('caption', 'PRPP employer contributions', 8),
    ('amt', '(amount from your PRPP contribution receipts)', '20810', 'fld_20810', 'inner',
     'entry'),
    ('amt', 'Deduction for elected split-pension amount (attach Form T1032)', '21000+',
     'fld_PensionSplitDeduction', 'main', 'entry'),
    ('amt', 'Annual union, professional, or like dues (receipts and box 44 of all T4 slips)',
     '21200+', 'fld_212', 'main', 'entry'),
]

GRID2 = [
    ('amt', 'Universal child care benefit repayment (box 12 of all RC62 slips)', '21300+',
     'fld_213', 'main', 'entry'),
    ('amt', 'Child care expenses (attach Form T778)', '21400+', 'fld_214', 'main', 'entry'),
    ('amt', 'Disability supports deduction', '21500+', 'fld_215', 'main', 'entry'),
    ('pair', 'Business investment loss', 'Gross', '21699', 'fld_228', 'Allowable deduction',
     '21700+', 'fld_217'),
    ('amt', 'Unused moving expense credit from previous years', '219a', 'fld_219A', 'main',
     'entry'),
    ('amt', 'Moving expenses', '21900+', 'fld_219', 'main', 'entry'),
    ('pair', 'Support payments made', 'Total', '21999', 'fld_230', 'Allowable deduction', '22000+',
     'fld_220'),
    ('amt', 'Carrying charges and interest expenses (from worksheet for the return)', '22100+',
     'fld_221', 'main', 'entry'),
    ('caption', 'Deduction for CPP or QPP contributions on self-employment and other earnings'),
    ('amt', '(complete Schedule 8 or Form RC381)', '22200+', 'fld_222', 'main', 'entry'),
    ('caption', 'Deduction for CPP or QPP enhanced contributions on employment income'),
    ('amt', '(complete Schedule 8 or Form RC381)', '22215+', 'fld_22215', 'main', 'entry'),
    ('amt', 'Deduction for PPIP premiums on self-employment income', '22230+', 'fld_22230', 'main',
     'entry'),
    ('amt', 'Exploration and development expenses (attach Form T1229)', '22400+', 'fld_224',
     'main', 'entry'),
    ('amt', 'Other employment expenses', '22900+', 'fld_229', 'main', 'entry'),
    ('amt', 'Clergy residence deduction (complete Form 1223)', '23100+', 'fld_231', 'main',
     'entry', '49'),
    ('specify', 'Other deductions', '23200+', 'fld_232', 'fld_232_specify', 4, '50'),
    ('total', 'Add lines 33 to 51.', '233', 'fld_233', 'fld_233_1', '52'),
    ('amt', 'Line 15000 minus line 23300 (if negative, enter 0)', '23400=', 'fld_234', 'right',
     'calc', '53', 'net income before adjustments'),
    ('caption', 'Social benefits repayment (if you reported income on line 11300, 11900, or '
     '14600, read tax guide).'),
    ('amt', 'Use the federal worksheet to calculate your repayment.', '23500-', 'fld_235', 'right',
     'calc'),
    ('caption', 'Line 23400 minus line 23500 (if negative, enter 0)'),
    ('amt', 'If you have a spouse or common-law partner, see line 236 in the guide.', '23600=',
     'fld_236', 'right', 'calc', '', 'Net income'),
]

GRID3 = [
    ('title', 'Step 4 - Taxable income'),
    ('amt', 'Canadian Forces personnel and police deduction (box 43 of all T4 slips)', '24400',
     'fld_244', 'main', 'entry'),
    ('amt', 'Security options deductions', '24900+', 'fld_249', 'main', 'entry'),
    ('caption', 'Other payments deduction'),
    ('amt', '(if you reported income on line 147, see line 250 in the guide)', '25000+', 'fld_250',
     'main', 'entry'),
    ('amt', 'Limited partnership losses of other years', '25100+', 'fld_251', 'main', 'entry'),
    ('amt', 'Non-capital losses of other years', '25200+', 'fld_252', 'main', 'entry'),
    ('amt', 'Net capital losses of other years', '25300+', 'fld_253', 'main', 'entry'),
    ('amt', 'Capital gains deduction', '25400+', 'fld_254', 'main', 'entry'),
    ('amt', 'Northern residents deductions (attach Form T2222)', '25500+', 'fld_255', 'main',
     'entry'),
    ('specify', 'Additional deductions', '25600+', 'fld_256', 'fld_256_specify', 5),
    ('total', 'Add lines 24400 to 25600.', '25700=', 'fld_257', 'fld_257_1', ''),
    ('amt', 'Line 23600 minus line 25700 (if negative, enter 0)', '26000=', 'fld_260', 'right',
     'calc', '', 'Taxable income'),
]

# Editor length of the texts whose field sets none of its own.
TEXT_MAX_LENGTH = {'fld_256_specify': 40}

# Column widths of the closing spacer row: (width, fixed).
WIDTHS = [(20, True), (35, False), (35, False), (35, False), (10, True), (25, True), (35, False),
          (10, True), (25, True), (10, True), (10, True), (25, True), (10, True)]

GRIDS = [
    ('gridLayout', GRID1, {'first': True}),
    ('gridLayout1', GRID2, {'deduction_width': 70}),
    ('gridLayout2', GRID3, {'last': True}),
]

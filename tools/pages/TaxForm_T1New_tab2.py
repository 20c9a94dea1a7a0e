"""The T1 total income page: one row per line of the form, in page order (see the slot grid
layout for the row shapes)."""

from pagegen.layouts.slot_grid import inner, one, statement

LAYOUT = 'slot_grid'

FIRST_GRID = [
    one(1, 'Employment income (box 14 of all T4 slips)', '10100', 'fld_101'),
    inner('Tax-exempt income for emergency services volunteers', '10105', 'fld_10105'),
    inner('Commissions included on line 10100 (box 42 of all T4 slips)', '10120', 'fld_102'),
    inner('Wage loss replacement contributions', '10130', 'fld_103'),
    one(2, 'Other employment income', '10400+', 'fld_104'),
    one(3, 'Old age security pension (box 18 of the T4A(OAS) slip)', '11300+', 'fld_113'),
    one(4, 'CPP or QPP benefits (box 20 of the T4A(P) slip)', '11400+', 'fld_114'),
    inner('Disability benefits included on line 11400 (box 16 of the T4A(P) slip)', '11410',
          'fld_11410'),
    one(5, 'Other pensions or superannuation', '11500+', 'fld_115'),
    one(6, 'Elected split-pension amount (attach Form T1032)', '11600+', 'fld_PensionSplitInc'),
    one(7, 'Universal child care benefit (UCCB)', '11700+', 'fld_UUCB'),
    (None, [], [('a', None, '11701', 'fld_185', 'readonly')],
     ('check', 'fld_185_apply', 'UCCB amount designated to a dependant')),
    one(8, 'Employment insurance and other benefits (box 14 of the T4E slip)', '11900+', 'fld_119'),
    inner(['Employment insurance maternity and  parental benefits and provincial',
           'parental insurance plan benefits'], '11905', 'fld_11905'),
    (9, ['Taxable amount of dividends (eligible and other than eligible) from taxable',
         'Canadian corporations (from worksheet for line 120/121/180/221)'],
     [('o', None, '12000+', 'fld_12000', 'entry')], None),
    inner(['Taxable amount of dividends other than eligible dividends,',
           'included on line 9, from taxable Canadian corporations'], '12010', 'fld_12010'),
    one(10, 'Interest and other investment income (Complete the Worksheet for the return)',
        '12100+', 'fld_121'),
    one(11, 'Net partnership income: limited or non-active partners only', '12200+', 'fld_122'),
    one(12, 'Registered disability savings plan income (box 131 of the T4A slip)', '12500+',
        'fld_125'),
    statement(13, 'Rental income (See Guide T4036)', 'Gross', '12599', 'fld_160',
              'Net', '12600+', 'fld_126'),
    one(14, 'Taxable capital gains (attach Schedule 3)', '12700+', 'fld_127'),
    statement(15, 'Support payments received (See Guide P102)', 'Total', '12799', 'fld_156',
              'Taxable', '12800+', 'fld_128'),
    one(16, 'RRSP income (from all T4RSP slips)', '12900+', 'fld_129'),
    one(17, 'First home savings account (FHSA) income (boxes 22 and 26 of all T4FHSA slips)',
        '12905+', 'fld_12905'),
    one(18, 'FHSA income \u2013 other (boxes 24 and 28 of all T4FHSA slips)', '12906+',
        'fld_12906'),
    (19, ['Other income'], [('o', None, '13000+', 'fld_130', 'entry')],
     ('text', 'fld_specify_130', 'Specify:')),
    one(20, "Taxable scholarship, fellowships, bursaries, and artists' project grants", '13010+',
        'fld_13010'),
    one(21, 'Add lines 1 to 20.', '=', 'fld_after_13010', 'readonly'),
]

SECOND_GRID = [
    statement(22, 'Business income', 'Gross', '13499', 'fld_162', 'Net', '13500+', 'fld_135',
              'ab'),
    statement(23, 'Professional income', 'Gross', '13699', 'fld_164', 'Net', '13700+', 'fld_137',
              'ab'),
    statement(24, 'Commission income', 'Gross', '13899', 'fld_166', 'Net', '13900+', 'fld_139',
              'ab'),
    statement(25, 'Farming income', 'Gross', '14099', 'fld_168', 'Net', '14100+', 'fld_141', 'ab'),
    (None, [], [], ('check', 'fld_ws141_farmincome_section31', 'Section 31 Farm Loss')),
    statement(26, 'Fishing income', 'Gross', '14299', 'fld_170', 'Net', '14300+', 'fld_143', 'ab'),
    (27, ['Add lines 22 to 26.'], [('b', None, '=', 'fld_net_selfinc', 'readonly')], None),
    (None, ['Net self-employment income'], [('o', None, '+', 'fld_net_selfinc_1', 'display')],
     None),
    one(28, 'Line 21 plus line 27.', '=', 'fld_after_selfinc', 'readonly'),
    one(29, "Workers' compensation benefits (box 10 of the T5007 slip)", '14400', 'fld_144',
        slot='b'),
    one(30, 'Social assistance payments', '14500+', 'fld_145', slot='b'),
    one(31, 'Net federal supplements (box 21 of the T4A(OAS) slip)', '14600+', 'fld_146',
        slot='b'),
    (32, ['Add lines 29 to 31.'], [('b', None, '14700=', 'fld_147', 'readonly'),
                                   ('o', '=>', '+', 'fld_147_1', 'display')], None),
    (None, ['Lines 28 plus line 32.'], [], None),
    (33, ['Total income'], [('o', None, '15000=', 'fld_150', 'entry')], None),
]

# (layout name, heading, heading points, rows, rule above, rule below)
GRIDS = [
    ('gridLayout', 'Total Income', 12, FIRST_GRID, True, False),
    ('gridLayout1', 'Self-employment income', 8, SECOND_GRID, False, True),
]

BOLD_CAPTIONS = {'Total income'}

# Lines whose worksheet or slips an amount opens, and the tips that say where an amount comes from.
LINE_NUMBERS = {
    'fld_101': 10100, 'fld_104': 10400, 'fld_113': 11300, 'fld_114': 11400, 'fld_115': 11500,
    'fld_UUCB': 11700, 'fld_122': 12200, 'fld_129': 12900, 'fld_130': 13000, 'fld_144': 14400,
    'fld_145': 14500, 'fld_150': 15000,
}

T4A_P_TIP = 'Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips.'
TOOLTIPS = {
    'fld_101': 'Please add T4 slip, line 10100 is from box 14 of your T4 slips.',
    'fld_113': 'Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips.',
    'fld_114': T4A_P_TIP,
    'fld_125': 'From box 131 of T4A slip',
    'fld_11410': T4A_P_TIP,
    'fld_119': 'Please add T4E slip, line 11900 is from your T4E slips.',
    'fld_146': 'Please add T4A(OAS) slip, line 14600 is from your T4A(OAS) slips.',
}

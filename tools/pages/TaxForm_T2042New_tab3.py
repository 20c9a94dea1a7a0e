"""T2042 page 3: the other amounts deductible from a partnership share (Part 6), business use of
home, the other partners and the equity lines."""

from pagegen.rows import CALCULATED, Amount, Check, Combo, Heading, Rule, Text

LAYOUT = 'caption_columns'

PARTNERS = range(1, 5)

DEDUCTIONS = [
    Rule(),
    Heading('Part 6 - Other amounts deductible from your share of the net partnership income '
            '(loss)'),
] + [row for n in range(1, 6) for row in (
    Text('fld_deduct_partnership_spec_%d' % n, 'Description'),
    Amount('fld_deduct_partnership_%d' % n, 'Amount'))] + [
    Amount('fld_deduct_partnership_6', 'Other amounts deductible from your share of the '
           'partnership (total of the above lines)', state=CALCULATED),
]

HOME = [
    Heading('Business-use-of-home expenses'),
    Amount('fld_usehome_1', 'Heat'),
    Amount('fld_usehome_2', 'Electricity'),
    Amount('fld_usehome_3', 'Insurance'),
    Amount('fld_usehome_4', 'Maintenance'),
    Amount('fld_usehome_5', 'Mortgage interest'),
    Amount('fld_usehome_6', 'Property taxes'),
    Amount('fld_usehome_7', 'Other expenses'),
    Amount('fld_usehome_8', 'Subtotal', state=CALCULATED),
    Check('fld_usehome_usepersonalrate', 'Use percentage'),
    Amount('fld_usehome_personal_rate', 'Personal-use percentage (%)'),
    Amount('fld_usehome_9', 'Minus: Personal-use part'),
    Amount('fld_usehome_10', 'Subtotal', state=CALCULATED),
    Amount('fld_usehome_11', 'Plus: Capital cost allowance (business part only)'),
    Amount('fld_usehome_13', 'Amount carried forward from previous year'),
    Amount('fld_usehome_14', 'Subtotal (amount 1)', state=CALCULATED),
    Amount('fld_usehome_15', "Minus: Net income (loss) after adjustments (amount 5C, if negative, "
           "enter '0') (amount 2)"),
    Amount('fld_usehome_16', "Business-use-of-home expenses available to carry forward (line 1 "
           "minus line 2 - if negative, enter '0')", state=CALCULATED),
    Check('fld_ws_pcnt_homeuse', 'apply ownership percentage'),
    Check('fld_ws_overwrite_homeuse', 'overwrite'),
    Amount('fld_usehome_17', 'Allowable claim (the lesser of amounts 1 and 2 - Enter your share '
           'of this amount on line 9945)'),
    Heading('Part - Details of other partners'),
]

PARTNER_ROWS = [
    [Text('fld_coowner_name_%d' % n, 'First name', max_length=40) for n in PARTNERS],
    [Text('fld_coowner_lastname_%d' % n, 'Last name', max_length=40) for n in PARTNERS],
    [Combo('fld_coowner_iprov_%d' % n, 'Province') for n in PARTNERS],
    [Text('fld_coowner_postcode_%d' % n, 'Postal code', max_length=6) for n in PARTNERS],
    [Text('fld_coowner_addr_%d' % n, 'Address') for n in PARTNERS],
    [Amount('fld_coowner_netincome_%d' % n, 'Net income') for n in PARTNERS],
    [Amount('fld_coowner_percent_%d' % n, 'ownership %') for n in PARTNERS],
]

EQUITY = [
    Heading('Details of equity'),
    Amount('fld_9931', '9931  Total business liabilities'),
    Amount('fld_9932', '9932  Drawings in tax year'),
    Amount('fld_9933', '9933  Capital contributions in tax year'),
    Rule(),
]

BLOCKS = [[DEDUCTIONS], [HOME], PARTNER_ROWS[:4], PARTNER_ROWS[4:], [EQUITY]]

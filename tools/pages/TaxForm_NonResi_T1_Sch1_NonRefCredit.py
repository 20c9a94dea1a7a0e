"""The non-resident federal credit page (see the bracket grid layout for the row kinds)."""

LAYOUT = 'bracket_grid'

BRACKET_HEADINGS = ['<= $53,359', '<= $106,717', '<= $165,430', '<= $235,675', '> $235,675']

# Bracket rows: line, row text, sign, then the five column values; a value starting with
# 'fld_' is a read-only amount, anything else a fixed label.
BRACKETS = [
    ('36', None, None, ['fld_33_1', 'fld_33_2', 'fld_33_3', 'fld_33_4', 'fld_33_5']),
    ('37', None, '-', ['0.00', '53,359.00', '106,717.00', '165,430.00', '235,675.00']),
    ('38', 'Line 36 minus line 37 (cannot be negative) ', '=',
     ['fld_35_1', 'fld_35_2', 'fld_35_3', 'fld_35_4', 'fld_35_5']),
    ('39', None, 'X', ['15%', '20.5%', '26%', '29%', '33%']),
    ('40', 'Multiply line 38 by line 39.', '=',
     ['fld_37_1', 'fld_37_2', 'fld_37_3', 'fld_37_4', 'fld_37_5']),
    ('41', None, '+', ['0.00', '8,003.85', '18,942.24', '34,207.62', '54,578.67']),
    ('42', 'Add lines 40 and 41.', '=', ['fld_39_1', 'fld_39_2', 'fld_39_3', 'fld_39_4', 'fld_39_5']),
]

PART_B = [
    ('head', 'Part B - Federal non-refundable tax credits'),
    ('note', 'Basic personal amount:'),
    ('note', 'If the amount on line 23600 is $165,430 or less, enter $15,000.'),
    ('note', 'If the amount on line 23600 is $235,675 or more, enter $13,520.'),
    ('amt', '1', '30000',
     'Otherwise, use the Federal Worksheet to calculate the amount to enter. (claim $15,000)',
     'fld_300', 'edit'),
    ('amt', '2', '30100+', 'Age amount (if you were 65 or older in tax year)(max. $8,396)', 'fld_301',
     'edit'),
    ('amt', '3', '30300+', 'Spouse or common-law partner amount (attach Schedule 5)', 'fld_303',
     'edit'),
    ('amt', '4', '30400+', 'Amount for an eligible dependant (attach Schedule 5)', 'fld_30400',
     'edit'),
    ('note', 'Canada caregiver amount for spouse or common-law partner, or eligible dependant age 18 '
     'or older'),
    ('amt', '5', '30425+', '(attach Schedule 5)', 'fld_30425', 'edit'),
    ('amt', '6', '30450+',
     'Canada caregiver amount for other infirm dependants age 18 or older (attach Schedule 5)',
     'fld_30450', 'edit'),
    ('note', 'Canada caregiver amount for infirm children under 18 years of age'),
    ('note', 'Number of children for whom you are claiming'),
    ('kids',),
    ('sub', 'Subtotal'),
    ('total', '78', 'Add lines 71 to 77', 'fld_subtotal'),
]

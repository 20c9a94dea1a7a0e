"""T1163 page 4: net income before and after adjustments (lines 9969 to 9946), the supporting
fields and the partnership with the participant's and the partners' shares. The sharable
statement's override box stands beside the share, disabled."""

from pagegen.rows import CALCULATED, DISPLAY, Amount, Caption, Check, Heading, Rule, Text

LAYOUT = 'caption_columns'

PARTNERS = range(1, 9)

BLOCKS = [
    [[Rule(),
      Amount('fld_9959_1', "9959  Gross farming income (enter total from 'Summary of income' "
             "on page 2)", state=CALCULATED),
      Amount('fld_9968_1', "9968  Total expenses (enter total from 'Summary of expenses' on "
             "page 3)", state=CALCULATED),
      Amount('fld_9969', '9969  Net income (loss) before adjustments (line 9959 minus  line '
             '9968) ', state=CALCULATED),
      Amount('fld_9940', '9940  Other deductions (see line 9940 in the guide RC4060)'),
      Amount('fld_9940_after', 'A  Subtotal: Line 9969 minus line 9940', state=CALCULATED),
      Amount('fld_9941', '9941  Optional inventory adjustment \u2013 current year (if '
             'applicable)'),
      Amount('fld_9942', '9942  Mandatory inventory adjustment \u2013 current year (if '
             'applicable)'),
      Amount('fld_9942_after', 'Subtotal: Line 9941 plus line 9942', state=CALCULATED),
      Amount('fld_9942_after_1', 'B', state=DISPLAY),
      Amount('fld_a', 'C  Subtotal: Amount A  plus amount B', state=CALCULATED),
      Amount('fld_b', 'D  Your share of amount C or the amount from your T5013 slip (enter the '
             'dollar amount)', state=CALCULATED),
      Caption('Return of Fuel Charge Proceeds to Farmers Tax Credit allocated to you in the '
              'year'),
      Amount('fld_9951', '9951  E  (box 237 of T5013 slip or amount provided by your '
             'partnership)'),
      Amount('fld_b4_9944', 'F  Subtotal: Amount D plus amount E', state=CALCULATED),
      Amount('fld_9944', '9944  Net income (loss) after adjustments  (enter amount C or F, '
             'whichever applies)', state=CALCULATED),
      Amount('fld_9934', '9934  Adjustment to business-use-of-home expenses (from form T1175, '
             'if it applies)', state=CALCULATED),
      Amount('fld_9974', '9974  GST/HST rebate for partners received in the year'),
      Caption('Net farming income (loss). Add lines 9944, 9934, and 9974. See the following  '
              'note.'),
      Amount('fld_9946', '9946  (Enter this amount on line 14100 of your income tax return.)',
             state=CALCULATED),
      Check('fld_bReviewSupportFld', 'Check the box after reviewing the following supporting '
            'fields'),
      Amount('fld_5345', '53450  Income with tax withheld'),
      Amount('fld_6765', '67650  Statement of tax shelter loss or deduction'),
      Amount('fld_5507', '55070  RRSP earned income calculation'),
      Amount('fld_6808', '68080  Cumulative investment expenses'),
      Amount('fld_6810', '68100  Cumulative investment income'),
      Heading('Partnership information')]],
    [[Text('fld_partnername', 'Partnership name:')],
     [Text('fld_partnernumber', 'Partnership number: (9 digits)', max_length=20)]],
    [[Caption('* if Agri. PIN is less than 8 digits, pad 0 to the left of the PIN.'),
      Text('fld_your_pin', 'Your Agri. PIN', max_length=10),
      Text('fld_your_firstname', 'Your first name'),
      Text('fld_your_lastname', 'Your last name'),
      Check('fld_bOverwritePercentIfShared', 'overwrite', enabled=False),
      Amount('fld_yourshare', 'Your % share')]],
    [[Caption('Agri. PIN')] + [Text('fld_partner_PIN_%d' % n, max_length=20) for n in PARTNERS],
     [Caption('First name')] + [Text('fld_partner_firstname_%d' % n) for n in PARTNERS],
     [Caption('Last Name')] + [Text('fld_partner_lastname_%d' % n) for n in PARTNERS],
     [Caption('Corporation name')] + [Text('fld_partner_businame_%d' % n) for n in PARTNERS],
     [Caption('% Share')] + [Amount('fld_partnershare_%d' % n) for n in PARTNERS]],
    [[Rule()]],
]

"""T1163 page 2: the farm, its ownership, accounting method and fiscal period, the commodity sales
and program payments (section 4), other farming income and the gross farming income."""

from pagegen.rows import CALCULATED, DISPLAY, Amount, Caption, Check, Date, Heading, Radios, Rule, Text

LAYOUT = 'caption_columns'
FORM_CLASS = 'TaxData_T1163New'

SALES = range(1, 30)
OTHER = range(1, 6)

BLOCKS = [
    [[Rule()]],
    [[Text('fld_farmname', 'Farm name'),
      Text('fld_addr', 'Farm address'),
      Radios('fld_soleowner', ('Sole proprietorship', 'Partnership'), 'Ownership'),
      Date('fld_beginperiod', 'Fiscal period From:')],
     [Text('fld_postcode', 'Postal code', max_length=8),
      Radios('fld_accountmethod', ('Accrual method', 'Cash method'), 'Method of accounting'),
      Date('fld_endperiod', 'To:')]],
    [[Caption('Was your farming operation involved in any of the following? (Check all '
              'applicable boxes for this operation.)'),
      Check('fld_feeder', 'a member of a feeder association'),
      Check('fld_landlord', 'a crop share (landlord)'),
      Check('fld_tenant', 'a crop share (tenant)'),
      Heading('Commodity sales and program payments')]],
    [[Caption('Description')] + [Text('fld_qualifypayment_spec_%d' % n) for n in SALES],
     [Caption('Code')] + [Text('fld_qualifypayment_code_%d' % n, max_length=10) for n in SALES],
     [Caption('Amount')] + [Amount('fld_qualifypayment_sales_%d' % n) for n in SALES]],
    [[Amount('fld_9950', '9950  Total A: Total of commodity sales and program payments',
             state=CALCULATED),
      Heading('Other farming income'),
      Amount('fld_9540', '9540  Other program payments'),
      Amount('fld_9544', '9544  Business risk management (BRM) and disaster assistance program '
             'payments'),
      Amount('fld_9574', '9574  Resales, rebates, GST/HST for allowable expenses'),
      Amount('fld_9575', '9575  Resales, rebates, GST/HST for non-allowable expenses, and '
             'recapture of capital cost allowance (CCA)'),
      Amount('fld_9601', '9601  Agricultural contract work'),
      Amount('fld_9605', '9605  Patronage dividends'),
      Amount('fld_9607', '9607  Interest'),
      Amount('fld_9610', '9610  Gravel'),
      Amount('fld_9611', '9611  Trucking (farm-related only)'),
      Amount('fld_9612', '9612  Resales of commodities purchased'),
      Amount('fld_9613', '9613  Leases (gas, oil well, surface, etc.)'),
      Amount('fld_9614', '9614  Machine rentals')]],
    [[Caption('9600  Other (specify)')] + [Text('fld_9600_spec_%d' % n, max_length=20)
                                          for n in OTHER],
     [Caption('Amount')] + [Amount('fld_9600_%d' % n) for n in OTHER]],
    [[Amount('fld_total_B', 'Total B: Total of other farming income', state=CALCULATED),
      Amount('fld_9950_1', '9950  Total A', state=DISPLAY),
      Amount('fld_total_B_1', 'Total B', state=DISPLAY),
      Amount('fld_9959', '9959  Gross farming income: Total A  plus Total B', state=CALCULATED),
      Rule()]],
]

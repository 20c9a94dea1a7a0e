"""The labour-sponsored funds tax credit worksheet (line 41300)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'

HEADING = 'Labour-Sponsored Funds Tax Credit Worksheet'

ROWS = [
    Amount('fld_413_fromT5006', 'Credit from box 11 of your T5006 slips', state=DISPLAY),
    Amount('fld_413_other', 'Other labour-sponsored funds tax credit (official receipts)',
           sign='+'),
    Amount('fld_total', 'Total labour-sponsored funds tax credit', state=DISPLAY, sign='='),
]

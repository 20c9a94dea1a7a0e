"""The Schedule 9 line 1 worksheet: donations from slips and others."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWSSch9Line1'

HEADING = 'Donations - Line 1 Worksheet'

ROWS = [
    Amount('fld_1_fromslip', 'Donation from tax slip', state=DISPLAY),
    Amount('fld_1_fromother', 'Other Donations', sign='+'),
    Amount('fld_total', 'Total amount', state=DISPLAY, sign='='),
]

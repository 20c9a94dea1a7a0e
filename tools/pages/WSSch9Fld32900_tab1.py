"""The Schedule 9 line 32900 worksheet: gifts to government bodies."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWSSch9Fld32900'

HEADING = 'Donations to government bodies'

ROWS = [
    Amount('fld_329_fromslip', 'Donation from tax slip', state=DISPLAY),
    Amount('fld_329_fromother', 'Other Donations', sign='+'),
    Amount('fld_total', 'Total amount', state=DISPLAY, sign='='),
]

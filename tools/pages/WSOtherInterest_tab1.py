"""The Schedule 4 other interest worksheet: four kinds of interest and their total."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWSOtherInterest'

HEADING = 'Other Interest Worksheet'

ROWS = [
    Amount('fld_ws_9909_2', 'Bank interest'),
    Amount('fld_ws_9910_2', 'Bond interest'),
    Amount('fld_ws_9911_2', 'Trust interest'),
    Amount('fld_ws_9912_2', 'Mortgage interest'),
    Amount('fld_total', 'Total', state=DISPLAY, sign='='),
]

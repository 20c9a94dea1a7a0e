"""The other-interest worksheet of Schedule 4 (see the worksheet layout)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'

HEADING = 'Other Interest Worksheet'

ROWS = [
    Amount('fld_ws_9909_2', 'Bank interest'),
    Amount('fld_ws_9910_2', 'Bond interest'),
    Amount('fld_ws_9911_2', 'Trust interest'),
    Amount('fld_ws_9912_2', 'Mortgage interest'),
    Amount('fld_total', 'Total other interest (negative amounts count as 0)', state=DISPLAY,
           sign='='),
]

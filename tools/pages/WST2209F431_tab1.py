"""The T2209 line 43100 worksheet: foreign non-business income tax paid.
The part from tax slips is shown only; the user enters the other part."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST2209F431'

NUMBERED = False

HEADING = 'Foreign Non-Business Tax Paid Worksheet'

ROWS = [
    Amount('fld_ws_1_fromslip', 'Foreign non-business income tax paid from tax slips',
           state=DISPLAY),
    Amount('fld_ws_1_other', 'Other foreign non-business income tax paid', sign='+'),
    Amount('fld_nbtax_total', 'Total foreign non-business income tax paid', state=DISPLAY,
           sign='='),
]

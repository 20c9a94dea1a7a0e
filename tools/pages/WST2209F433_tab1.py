"""The T2209 line 43300 worksheet: net foreign non-business income, never below 0.
The part from tax slips is shown only; the user enters the other part."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST2209F433'

NUMBERED = False

HEADING = 'Foreign Non-Business Income Worksheet'

ROWS = [
    Amount('fld_ws_nbincome_fromslip', 'Foreign non-business income from tax slips', state=DISPLAY),
    Amount('fld_ws_nbincome_other', 'Other foreign non-business income', sign='+'),
    Amount('fld_nbincome_total', 'Total foreign non-business income', state=DISPLAY, sign='='),
]

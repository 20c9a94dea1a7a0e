"""The T2209 line 43900 worksheet: net foreign business income.
The part from tax slips is shown only; the user enters the other part."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST2209F439'

NUMBERED = False

HEADING = 'Foreign Business Income Worksheet'

ROWS = [
    Amount('fld_ws_bsincome_fromslip', 'Foreign business income from tax slips', state=DISPLAY),
    Amount('fld_ws_bsincome_other', 'Other foreign business income', sign='+'),
    Amount('fld_ws_439', 'Total foreign business income', state=DISPLAY, sign='='),
]

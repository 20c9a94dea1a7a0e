"""The T2209 line 43400 worksheet: foreign business income tax paid.
The part from tax slips is shown only; the user enters the other part."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST2209F434'

NUMBERED = False

HEADING = 'Foreign Business Tax Paid Worksheet'

ROWS = [
    Amount('fld_ws_4_fromslip', 'Foreign business income tax paid from tax slips', state=DISPLAY),
    Amount('fld_ws_4_other', 'Other foreign business income tax paid', sign='+'),
    Amount('fld_ws_434', 'Total foreign business income tax paid', state=DISPLAY, sign='='),
]

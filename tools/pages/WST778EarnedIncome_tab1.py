"""The T778 earned income worksheet: the earned income from the return, an adjustment and their
total (a negative adjustment counts as zero)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST778EarnedIncome'

HEADING = 'Earned Income Details'

ROWS = [
    Amount('fld_ws_earnincome', 'Earned income', state=DISPLAY),
    Amount('fld_ws_adjustment', 'Income adjustment for child care expense', sign='+'),
    Amount('fld_ws_total', 'Total', state=DISPLAY, sign='='),
]

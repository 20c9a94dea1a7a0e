"""The line 21300 worksheet: UCCB repaid, from box 12 of RC62 slips and others."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F21300'

HEADING = 'Line 21300 - UCCB Repayment Amount Worksheet'

ROWS = [
    Amount('fld_ws_213_rc62', 'Box 12 from RC62 slips', state=DISPLAY),
    Amount('fld_ws_213_other', 'Other UCCB repayment', sign='+'),
    Amount('fld_ws_213', 'Total', state=DISPLAY, sign='='),
]

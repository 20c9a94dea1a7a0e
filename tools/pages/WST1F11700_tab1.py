"""The line 11700 worksheet: UCCB from RC62 slips and other amounts."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F11700'

HEADING = 'Line 11700 - UCCB Worksheet'

ROWS = [
    Amount('fld_UCCB_FromRC62', 'Amount from RC62 slip ', state=DISPLAY),
    Amount('fld_UCCB_Other', 'Other amount', sign='+'),
    Amount('fld_ws_11700', 'Total', state=DISPLAY, sign='='),
]

"""The line 10400 worksheet: other employment income from slips and others."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F10400'

HEADING = 'Line 10400 - Other Employment Income Worksheet'

ROWS = [
    Amount('fld_ws_104_fromslip_wagelossrep', 'Wage loss replacement', state=DISPLAY),
    Amount('fld_ws_104_fromslip_other', 'Amount from tax slips', state=DISPLAY, sign='+'),
    Amount('fld_ws_104_box30_t4', 'Housing, board and lodging (box 30 of T4 slip)', state=DISPLAY,
           sign='+'),
    Amount('fld_ws_104_other', 'Other employment income', sign='+'),
    Amount('fld_ws_104_total', 'Total amount', state=DISPLAY, sign='='),
]

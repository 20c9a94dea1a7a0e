"""The line 21200 worksheet: union dues from T4 slips and others."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F21200'

HEADING = 'Line 21200 - Union Dues Worksheet'

ROWS = [
    Amount('fld_ws_212fromT4', 'Union dues from T4 slips', state=DISPLAY),
    Amount('fld_ws_212fromother', 'Union dues from other places', sign='+'),
    Amount('fld_ws_212', 'Total', state=DISPLAY, sign='='),
]

"""The non-capital losses of other years worksheet (line 25200)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F25200'

NUMBERED = False

HEADING = 'Line 25200 - Non-Capital Loss Worksheet'

ROWS = [
    Amount('fld_ws_5492', 'Farming/Fishing Loss'),
    Amount('fld_ws_5496', 'Prior year Restricted Farming Loss', sign='+'),
    Amount('fld_ws_252_other', 'Other', sign='+'),
    Amount('fld_ws_25200', 'Total', sign='=', state=DISPLAY),
]

"""The line 20700 worksheet: registered pension plan deductions from slips, RC267 to RC269 and
others."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F20700'

HEADING = 'Line 20700 - Registered Pension Plan Deduction Worksheet'

ROWS = [
    Amount('fld_ws_207_fromslip', 'From tax slips', state=DISPLAY),
    Amount('fld_ws_207_other', 'Other amounts', sign='+'),
    Amount('fld_ws_207_RC267', 'From form RC267', state=DISPLAY, sign='+'),
    Amount('fld_ws_207_RC268', 'From form RC268', state=DISPLAY, sign='+'),
    Amount('fld_ws_207_RC269', 'From form RC269', state=DISPLAY, sign='+'),
    Amount('fld_ws_207', 'Total', state=DISPLAY, sign='='),
]

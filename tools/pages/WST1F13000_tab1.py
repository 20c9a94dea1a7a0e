"""The line 13000 worksheet: other income from slips, T2205 and others, with the 68100 and
68110 amounts beside it."""

from pagegen.rows import DISPLAY, Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F13000'

NUMBERED = False

HEADING = 'Line 13000 - Other Income Worksheet'

ROWS = [
    Amount('fld_ws_fromslip_130', 'Other income from tax slips', state=DISPLAY),
    Amount('fld_ws_130_T2205', 'Other income from form T2205', state=DISPLAY, sign='+'),
    Amount('fld_ws_other_130', 'Other income', sign='+'),
    Caption('50% of income from recovery of exploration'),
    Amount('fld_ws_other_130_6810', 'and development expenses', code='68100'),
    Amount('fld_ws_other_130_6811', 'Other property income', code='68110'),
    Amount('fld_ws_130_total', 'Total other income', state=DISPLAY, sign='='),
]

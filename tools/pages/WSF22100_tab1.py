"""The Schedule 4 carrying charges worksheet of line 22100."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWSF22100'

HEADING = 'Line 22100 - Carrying Charges Worksheet'

ROWS = [
    Amount('fld_carrycharge_slip', 'Carrying charges from tax slip', state=DISPLAY),
    Amount('fld_carrycharge_other', 'Other carrying charges', sign='+'),
    Amount('fld_total', 'Total carrying charges', state=DISPLAY, sign='='),
]

"""The carrying-charges worksheet of Schedule 4 line 22100 (see the worksheet layout)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'

HEADING = 'Field 22100 - Carrying Charges Worksheet'

ROWS = [
    Amount('fld_carrycharge_slip', 'Carrying charges on the slips', state=DISPLAY),
    Amount('fld_carrycharge_other', 'Other carrying charges'),
    Amount('fld_total', 'Total carrying charges', state=DISPLAY, sign='='),
]

"""The foreign-source income worksheet of Schedule 4 (see the worksheet layout)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'

HEADING = 'Other Interest Worksheet'

ROWS = [
    Amount('fld_foreginsource_fromslip', 'Income from foreign sources on the slips',
           state=DISPLAY),
    Amount('fld_foreginsource_other', 'Other income from foreign sources, in CAD'),
    Amount('fld_total', 'Income from foreign sources, including foreign dividends, in CAD',
           state=DISPLAY, sign='='),
]

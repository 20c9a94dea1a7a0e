"""The Schedule 4 foreign-source income worksheet: slip amounts and other income."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWSForeignSource'

HEADING = 'Other Interest Worksheet'

ROWS = [
    Amount('fld_foreginsource_fromslip', 'Foreign source income from tax slips', state=DISPLAY),
    Amount('fld_foreginsource_other', 'Other foreign source income', sign='+'),
    Amount('fld_total', 'Total', state=DISPLAY, sign='='),
]

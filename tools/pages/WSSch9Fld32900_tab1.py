"""The worksheet of Schedule 9 329: donations from slips and the others, and their total."""

from pagegen.rows import DISPLAY, Amount, Caption

LAYOUT = 'worksheet'

HEADING = 'Donation To Government'

ROWS = [
    Caption('Donations to government bodies.'),
    Amount('fld_329_fromslip', 'Donations shown on your slips', state=DISPLAY),
    Amount('fld_329_fromother', 'Other donations (official receipts)'),
    Amount('fld_total', 'Total donations', state=DISPLAY, sign='='),
]

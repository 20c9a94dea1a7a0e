"""The worksheet of Schedule 9 1: donations from slips and the others, and their total."""

from pagegen.rows import DISPLAY, Amount, Caption

LAYOUT = 'worksheet'

HEADING = 'Donation Line 1 Worksheet'

ROWS = [
    Caption('Donations to registered charities and other qualified donees.'),
    Amount('fld_1_fromslip', 'Donations shown on your slips', state=DISPLAY),
    Amount('fld_1_fromother', 'Other donations (official receipts)'),
    Amount('fld_total', 'Total donations', state=DISPLAY, sign='='),
]

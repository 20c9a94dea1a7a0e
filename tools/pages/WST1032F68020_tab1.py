"""The T1032 line 68020 worksheet page: the pensioner's eligible pension income and the
transferee's ineligible part (see the worksheet layout)."""

from pagegen.rows import Amount

LAYOUT = 'worksheet'

HEADING = 'Field 68020 Worksheet'

ROWS = [
    Amount('fld_6802', 'Total amount from line A of the chart for field 31400 (68020)'),
    Amount('fld_IneligiblePensionIncome', 'Ineligible pension income of the pension transferee'),
]

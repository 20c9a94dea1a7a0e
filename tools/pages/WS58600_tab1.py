"""The worksheet page WS58600_tab1: one row per worksheet line (see the worksheet layout)."""

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Tuition Amounts Transferred from a Child or Grandchild'

ROWS = [
    ('note', None, 'Enter the amount that each child or grandchild designated to you on the '
     'back of their tuition slip or on their provincial or territorial schedule.', ''),
] + [('entry', 'fld_child%d' % n, 'Child or grandchild %d: amount designated to you' % n, '+'
      if n > 1 else '') for n in range(1, 6)] + [
    ('shown', 'fld_total', 'Total of lines 1 to 5', '='),
    ('shown', 'fld_result', 'Amount for the days of the year the return covers', ''),
]

"""The worksheet page WS58600_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import DISPLAY, Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWS58600'
OUTPUT = 'fieldkit'

HEADING = 'Tuition Amounts Transferred from a Child or Grandchild'

ROWS = [
    Caption('Enter the amount that each child or grandchild designated to you on the back of '
            'their tuition slip or on their provincial or territorial schedule.'),
    Amount('fld_child1', 'Child or grandchild 1: amount designated to you'),
    Amount('fld_child2', 'Child or grandchild 2: amount designated to you', sign='+'),
    Amount('fld_child3', 'Child or grandchild 3: amount designated to you', sign='+'),
    Amount('fld_child4', 'Child or grandchild 4: amount designated to you', sign='+'),
    Amount('fld_child5', 'Child or grandchild 5: amount designated to you', sign='+'),
    Amount('fld_total', 'Total of lines 1 to 5', state=DISPLAY, sign='='),
    Amount('fld_result', 'Amount for the days of the year the return covers', state=DISPLAY),
]

"""The worksheet page WSAdoptionExpense_tab1: one row per worksheet line (see the worksheet layout)."""

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Adoption Expenses Worksheet'

ROWS = [
    ('note', None, 'For each child whose adoption was completed in the year, enter the eligible '
     'adoption expenses minus any reimbursement or other assistance received. The claim for '
     'each child is limited to the maximum for the year.', ''),
] + [('entry', 'fld_child%d' % n, 'Child %d: eligible adoption expenses' % n, '')
     for n in range(1, 7)]

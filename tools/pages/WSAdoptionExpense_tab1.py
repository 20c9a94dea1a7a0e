"""The worksheet page WSAdoptionExpense_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWSAdoptionExpense'
OUTPUT = 'fieldkit'

HEADING = 'Adoption Expenses Worksheet'

ROWS = [
    Caption('For each child whose adoption was completed in the year, enter the eligible '
            'adoption expenses minus any reimbursement or other assistance received. The claim '
            'for each child is limited to the maximum for the year.'),
    Amount('fld_child1', 'Child 1: eligible adoption expenses'),
    Amount('fld_child2', 'Child 2: eligible adoption expenses'),
    Amount('fld_child3', 'Child 3: eligible adoption expenses'),
    Amount('fld_child4', 'Child 4: eligible adoption expenses'),
    Amount('fld_child5', 'Child 5: eligible adoption expenses'),
    Amount('fld_child6', 'Child 6: eligible adoption expenses'),
]

"""The page of ON479-A. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON479-A Childcare Access and Relief from Expenses Tax Credit'

ROWS = []

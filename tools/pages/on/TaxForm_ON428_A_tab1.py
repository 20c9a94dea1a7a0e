"""Page 1 of ON428-A: the prison question, maximum credit and Part A. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON428-A Low-Income Individuals and Families Tax Credit: Part A'

ROWS = []

"""Page 1 of ON428: tax on taxable income and the credit amounts of lines 9 to 25. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON428 Ontario Tax: Part A and Part B, lines 1 to 25'

ROWS = []

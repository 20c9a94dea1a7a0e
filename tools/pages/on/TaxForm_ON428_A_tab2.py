"""Page 2 of ON428-A: Part B for a person with a spouse or common-law partner. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON428-A Low-Income Individuals and Families Tax Credit: Part B'

ROWS = []

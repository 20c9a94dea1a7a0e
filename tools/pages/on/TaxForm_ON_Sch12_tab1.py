"""The page of Ontario Schedule 12. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON(S12) Ontario Healthy Homes Renovation Expenses'

ROWS = []

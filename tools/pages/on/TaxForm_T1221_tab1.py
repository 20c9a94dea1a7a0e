"""The page of T1221. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'T1221 Ontario Flow-Through Share Resource Expenses'

ROWS = []

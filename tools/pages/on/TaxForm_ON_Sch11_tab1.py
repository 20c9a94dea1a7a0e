"""The page of Ontario Schedule 11. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON(S11) Ontario Tuition and Education Amounts'

ROWS = []

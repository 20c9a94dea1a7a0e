"""The page of Ontario Schedule 2. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON(S2) Ontario Amounts Transferred From Your Spouse'

ROWS = []

"""Page 1 of ON479: CARE, seniors care at home and seniors' public transit credits. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON479 Ontario Credits: lines 1 to 14'

ROWS = []

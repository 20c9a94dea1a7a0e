"""Page 2 of ON479: political contribution, flow-through share and co-operative education credits. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON479 Ontario Credits: lines 15 to 20'

ROWS = []

"""Page 3 of ON428: surtax, dividend credit, minimum tax, tax reduction and foreign tax credit. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON428 Ontario Tax: lines 62 to 83'

ROWS = []

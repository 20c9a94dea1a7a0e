"""Page 4 of ON428: low-income and food donation credits, the health premium and Ontario tax. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON428 Ontario Tax: lines 84 to 90 and the health premium'

ROWS = []

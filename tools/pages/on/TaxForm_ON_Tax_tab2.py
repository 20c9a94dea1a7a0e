"""Page 2 of ON428: pension, disability, tuition, medical and donation credits to line 61. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON428 Ontario Tax: lines 26 to 61'

ROWS = []

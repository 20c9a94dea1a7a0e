"""Page 2 of ON-BEN: separate residences, the four residence rows and the totals. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON-BEN Residences, Rent and Property Tax'

ROWS = []

"""Page 1 of ON-BEN: the applications. The rows come with the Ontario pages."""

LAYOUT = 'worksheet'

HEADING = 'ON-BEN Application for the Ontario Trillium Benefit'

ROWS = []

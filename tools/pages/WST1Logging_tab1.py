"""The logging tax credit worksheet (worksheet 1000 of the federal tax page)."""

from pagegen.rows import Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1Logging'

NUMBERED = False

HEADING = 'Logging Tax Credit Worksheet'

ROWS = [
    Caption('For province BC or QC only'),
    Amount('fld_loggingincome', 'Logging income'),
    Amount('fld_loggingtax', 'logging tax'),
]

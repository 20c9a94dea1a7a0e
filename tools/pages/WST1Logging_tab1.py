"""The federal logging tax credit worksheet (line 1000 of the federal tax page)."""

from pagegen.rows import Amount, Caption

LAYOUT = 'worksheet'

HEADING = 'Federal Logging Tax Credit Worksheet'

ROWS = [
    Caption('For a return of British Columbia or Quebec: the logging income and the tax paid on '
            'it.'),
    Amount('fld_loggingincome', 'Logging income for the year'),
    Amount('fld_loggingtax', 'Logging tax paid to the province for the year'),
]

"""The page of Northwest Territories Schedule 11: last year's unused amounts, line 2, the two
month counts and the amount transferred are entries; every other line is the schedule's
calculation."""

from pages._provincial_sch11 import schedule11_rows

LAYOUT = 'credit_grid'

RIGHT_CAPTIONS = set()

ROWS = schedule11_rows('Northwest Territories', 'Northwest Territories', 'NT428', 120, 400,
                       '$48,326', 'amount from line 8 of your Form NT428 divided by 5.9%.',
                       'line 31',
                       'Northwest Territories tuition and education amounts claimed by the '
                       'student')

GRIDS = [('gridLayout', ROWS)]

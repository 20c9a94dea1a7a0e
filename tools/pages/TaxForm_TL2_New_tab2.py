"""TL2 page 2: the trips in eligible travel periods of long-haul truck drivers (Part 2B)."""

from pagegen.rows import Heading, Rule
from pages._trips import WIDTHS, trip_table

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_TL2_New'

PART_2B = [
    Rule(),
    Heading('Part 2B - Trip and expense summary for eligible travel periods of long-haul truck '
            'drivers', 12),
] + trip_table('fld_part2B_', 'fld_part2B_meal_exp', 'fld_part2B_lodge_exp',
               ('(iii)', '(iv)')) + [Rule()]

GRIDS = [('gridLayout', PART_2B, WIDTHS)]

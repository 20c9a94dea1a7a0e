"""Schedule 6 page 2 for Quebec: the basic CWB and the disability supplement, by household."""

from pages._sch6_benefit import QUEBEC, print_rows, rows  # noqa: F401
from pagegen.printlines import NUMBERS_AND_CODES

LAYOUT = 'credit_grid'
# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

GRIDS = rows(QUEBEC, own_set=True)
RIGHT_CAPTIONS = set()

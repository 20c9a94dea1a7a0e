"""Schedule 6 page 2 for Nunavut: the basic CWB and the disability supplement."""

from pages._sch6_benefit import NUNAVUT, rows
from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import rules_beside

LAYOUT = 'credit_grid'
# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

GRIDS = rows(NUNAVUT, own_set=True)
RIGHT_CAPTIONS = set()


def print_rows(listed):
    """Line 28 beside the rule that works it out."""
    return rules_beside(listed, ('fld_basicWITB',))

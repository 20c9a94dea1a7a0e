"""Schedule 6 page 2: the basic CWB and the disability supplement, general figures."""

from pages._sch6_benefit import GENERAL, rows
from pagegen.rows import rules_beside

LAYOUT = 'credit_grid'

GRIDS = rows(GENERAL, own_set=False)
RIGHT_CAPTIONS = set()


def print_rows(listed):
    """Line 28 beside the rule that works it out."""
    return rules_beside(listed, ('fld_basicWITB',))

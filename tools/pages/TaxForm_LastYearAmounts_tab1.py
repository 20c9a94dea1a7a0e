"""The last-year amounts page: the carry-forward amounts of the notice of assessment."""

from pagegen.rows import BOLD, UNDERLINE, Amount, Caption, Free, Heading, Rule
from pages._cells import line


def short(caption, short_caption, key):
    """A caption with a short bold one beside the entry."""
    return Free(((1, 1, Caption(caption, UNDERLINE)), (2, 1, Caption(short_caption, BOLD, 8)),
                 (3, 1, Amount(key))))


LAYOUT = 'cell_grid'

ROWS = [
    Rule(),
    Heading('Amounts from Your Last Year Tax Return Assessment', 10),
    None,
    Caption('RRSP related', BOLD, 8),
    short('RRSP contribution limit, showing as amount A in notice of assessment', 'RRSP limit',
          'fld_RRSP_limit'),
    Caption('RRSP contribution limit is a maximum amount that you can contribute into RRSP in the '
            'tax year.'),
    short('Unused RRSP contributions from previous years, showing as amount B in notice of '
          'assessment.', 'Unused RRSP', 'fld_RRSP_Unused'),
    Caption("Unused RRSP contributions is what you contributed but didn't use to claim deduction "
            'yet.'),
    line('HBP repayment minimum amount', Amount('fld_RRSP_HBPRepay'), text_span=2),
    line('LLP repayment minimum amount', Amount('fld_RRSP_LLPRepay'), text_span=2),
    None,
    Caption('Tuition related', BOLD, 8),
    line('Federal unused tuition amount carryforward', Amount('fld_TuitionUnusedAmtFed'),
         text_span=2),
    line('Provincial unused tuition amount carryforward', Amount('fld_TuitionUnusedAmtProv'),
         text_span=2),
    None,
    Caption('Loss carryforward', BOLD, 8),
    line('Net capital loss of other years', Amount('fld_NetCapitalLoss'), text_span=2),
    line('Section 31 registered farm loss carryforward amount', Amount('fld_Section31FarmLoss'),
         text_span=2),
    None,
    Caption('Other', BOLD, 8),
    line('Closing balance of deferred security options benefit of previous tax year',
         Amount('fld_CloseDeferSecOptAmt'), text_span=2),
    Rule(),
]

GRIDS = [('gridLayout', ROWS, (440, 90, 150))]

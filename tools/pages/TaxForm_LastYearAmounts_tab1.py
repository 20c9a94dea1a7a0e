"""The last-year amounts page: the carry-forward amounts of the notice of assessment."""

from pagegen.rows import BOLD, UNDERLINE, Amount, Caption, Free, Heading, Rule


def short(caption, short_caption, key):
    """A caption with a short bold one beside the entry."""
    return Free(((1, 1, Caption(caption, UNDERLINE)), (2, 1, Caption(short_caption, BOLD, 8)),
                 (3, 1, Amount(key))))


def plain(caption, key):
    """A caption across the short caption's column too."""
    return Free(((1, 2, Caption(caption, UNDERLINE)), (3, 1, Amount(key))))


LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_LastYearAmounts'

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
    plain('HBP repayment minimum amount', 'fld_RRSP_HBPRepay'),
    plain('LLP repayment minimum amount', 'fld_RRSP_LLPRepay'),
    None,
    Caption('Tuition related', BOLD, 8),
    plain('Federal unused tuition amount carryforward', 'fld_TuitionUnusedAmtFed'),
    plain('Provincial unused tuition amount carryforward', 'fld_TuitionUnusedAmtProv'),
    None,
    Caption('Loss carryforward', BOLD, 8),
    plain('Net capital loss of other years', 'fld_NetCapitalLoss'),
    plain('Section 31 registered farm loss carryforward amount', 'fld_Section31FarmLoss'),
    None,
    Caption('Other', BOLD, 8),
    plain('Closing balance of deferred security options benefit of previous tax year',
          'fld_CloseDeferSecOptAmt'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS, (440, 90, 150), 1)]

"""The worksheet page WS58480_DisabilityDepTransfer_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.layouts.worksheet import NOT_NEGATIVE

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Disability Amount Transferred from a Dependant'

ROWS = [
    ('note', None, 'For a dependant eligible for the disability tax credit (Form T2201 '
     'approved by the CRA).', ''),
    ('combo', 'fld_idxDep', 'Dependant', ''),
    ('shown', 'fld_disabilityAmount', 'Disability amount', ''),
    ('entry', 'fld_careExpenses',
     'Child care and attendant care expenses claimed for the dependant by anyone', ''),
    ('shown', 'fld_supplement', 'Supplement for a dependant under 18 years of age', '+'),
    ('shown', 'fld_transferable', 'Line 1 plus line 3', '='),
    ('entry', 'fld_usedByDependant',
     'Part of line 4 that the dependant claims on their own return', '-'),
    ('shown', 'fld_amount', 'Amount transferred: ' + NOT_NEGATIVE.format(4, 5).lower(), '='),
]

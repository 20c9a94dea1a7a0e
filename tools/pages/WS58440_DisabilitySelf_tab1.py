"""The worksheet page WS58440_DisabilitySelf_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.layouts.worksheet import NOT_NEGATIVE

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Disability Amount for Self'

ROWS = [
    ('check', 'fld_ws5844_claim',
     'I claim the disability amount (Form T2201 approved by the CRA)', ''),
    ('note', None, 'Supplement: only if you were under 18 years of age at the end of the year.',
     ''),
    ('shown', 'fld_supplementMax', 'Maximum supplement', ''),
    ('entry', 'fld_careExpenses',
     'Child care and attendant care expenses claimed for you by anyone', ''),
    ('shown', 'fld_careThreshold', 'Base amount', '-'),
    ('shown', 'fld_excessCare', NOT_NEGATIVE.format(2, 3), '='),
    ('shown', 'fld_supplement', 'Supplement: ' + NOT_NEGATIVE.format(1, 4).lower(), '='),
]

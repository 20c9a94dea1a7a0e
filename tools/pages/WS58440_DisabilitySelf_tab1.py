"""The worksheet page WS58440_DisabilitySelf_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import DISPLAY, Amount, Caption, Check

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Disability Amount for Self'

ROWS = [
    Check('fld_ws5844_claim', 'I claim the disability amount (Form T2201 approved by the CRA)'),
    Caption('Supplement: only if you were under 18 years of age at the end of the year.'),
    Amount('fld_supplementMax', 'Maximum supplement', state=DISPLAY),
    Amount('fld_careExpenses', 'Child care and attendant care expenses claimed for you by anyone'),
    Amount('fld_careThreshold', 'Base amount', state=DISPLAY, sign='-'),
    Amount('fld_excessCare', 'Line 2 minus line 3 (if negative, enter "0")', state=DISPLAY,
           sign='='),
    Amount('fld_supplement', 'Supplement: line 1 minus line 4 (if negative, enter "0")',
           state=DISPLAY, sign='='),
]

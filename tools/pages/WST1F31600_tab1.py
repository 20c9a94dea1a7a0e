"""The disability amount for self worksheet (line 31600)."""

from pagegen.rows import DISPLAY, Amount, Caption, Check

LAYOUT = 'worksheet'

HEADING = 'Disability Amount Worksheet'

ROWS = [
    Check('fld_ws316_claim', 'Claim the disability amount (Form T2201 approved)'),
    Caption('Supplement for a person under 18 years of age at the end of the year:'),
    Amount('fld_ws316_1', 'Maximum supplement', state=DISPLAY),
    Amount('fld_ws316_2', 'Child care and attendant care expenses claimed for you'),
    Amount('fld_ws316_3', 'Base amount', state=DISPLAY, sign='-'),
    Amount('fld_ws316_4', 'Line 2 minus line 3 (if negative, enter "0")', state=DISPLAY, sign='='),
    Amount('fld_ws316_5', 'Supplement: line 1 minus line 4 (if negative, enter "0")',
           state=DISPLAY, sign='='),
]

"""The worksheet page WS58480_DisabilityDepTransfer_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import DISPLAY, Amount, Caption, Combo

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Disability Amount Transferred from a Dependant'

ROWS = [
    Caption('For a dependant eligible for the disability tax credit (Form T2201 approved by the '
            'CRA).'),
    Combo('fld_idxDep', 'Dependant'),
    Amount('fld_disabilityAmount', 'Disability amount', state=DISPLAY),
    Amount('fld_careExpenses',
           'Child care and attendant care expenses claimed for the dependant by anyone'),
    Amount('fld_supplement', 'Supplement for a dependant under 18 years of age', state=DISPLAY,
           sign='+'),
    Amount('fld_transferable', 'Line 1 plus line 3', state=DISPLAY, sign='='),
    Amount('fld_usedByDependant', 'Part of line 4 that the dependant claims on their own return',
           sign='-'),
    Amount('fld_amount', 'Amount transferred: line 4 minus line 5 (if negative, enter "0")',
           state=DISPLAY, sign='='),
]

"""The additional deductions worksheet (line 25600)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F25600'

NUMBERED = False

HEADING = 'Line 25600 - Additional Deduction Worksheet'

ROWS = [
    Amount('fld_ws256_from_slipT4Ebox21', 'Amount from box 21 of all T4E slips and box 196 of all T4A slips', state=DISPLAY),
    Amount('fld_ws256_15percentUSSecurity', '15% (or 50%) of US social security', sign='+',
           state=DISPLAY),
    Amount('fld_ws256_foreignpension', 'Deductible part of foreign pension income', sign='+'),
    Amount('fld_ws256_foreigninc_undertreaty', 'Tax-exempted foreign income under tax treaty',
           sign='+'),
    Amount('fld_ws256_other', 'Other deduction', sign='+'),
    Amount('fld_ws256_total', 'Total deductions', sign='=', state=DISPLAY),
]

"""The line 11500 worksheet: pensions and annuities from slips, US social security, IRA and
others."""

from pagegen.rows import DISPLAY, Amount, Check

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F11500'

HEADING = 'Line 11500 - Other Pension or Superannuation Worksheet'

ROWS = [
    Amount('fld_115_box16_t4a', 'Pension or Superannuation (box 16 of T4A slip)', state=DISPLAY),
    Amount('fld_ws_9907', 'Annities (e.g. box 16 or 20 of T4RIF slip, box 24 of T4A slip, box 19 of '
           'T5 slip', state=DISPLAY),
    Amount('fld_ws_115_fromOtherSlip', 'Amounts from other tax slips (e.g. box 31 of T3 slip)',
           state=DISPLAY),
    Amount('fld_ws_ussec', 'United States Security'),
    Check('fld_ussec_50percent', 'Check if 50% income tax reduction applies; otherwise it is 15%'),
    Amount('fld_ws_115_IRA', 'Amount from U.S. individual retirement account (IRA)'),
    Amount('fld_ws_115_T2205', 'Amount from form T2205', state=DISPLAY),
    Amount('fld_ws_otherpension', 'Ohter pension or superannuation'),
    Amount('fld_ws_115_total', 'Total', state=DISPLAY, sign='='),
]

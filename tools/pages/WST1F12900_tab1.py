"""The line 12900 worksheet: RRSP income from slips, HBP and LLP amounts and others."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F12900'

HEADING = 'Line 12900 -  RRSP income worksheet'

ROWS = [
    Amount('fld_ws_9908', 'Annuity payments (box 16 on T4RSP slip)(9908)', state=DISPLAY),
    Amount('fld_ws_129_otherslip', 'Amounts from other tax slips (e.g. box 22, 26 of T4RSP slip)',
           state=DISPLAY),
    Amount('fld_ws_5508', "Home buyer's participant (HBP) repayment amount (5508)"),
    Amount('fld_ws_5511', 'Lifelong Learning Plan (LLP) participant repayment amount (5511)'),
    Amount('fld_ws_129_fromT2205', 'Amount from form T2205', state=DISPLAY),
    Amount('fld_ws_129_other', 'Other amount'),
    Amount('fld_ws_12900', 'Total', state=DISPLAY, sign='='),
]

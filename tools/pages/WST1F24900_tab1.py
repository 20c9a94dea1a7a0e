"""The security options deduction worksheet (line 24900)."""

from pagegen.rows import DISPLAY, Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F24900'

NUMBERED = False

HEADING = 'Line 24900 - Security Options Deduction Worksheet'

# The amounts from the slip, T1212 and T691 and the total are worked out at every calculation, so
# they are shown only.
ROWS = [
    Amount('fld_ws_249_from_slip', 'Stock option and shares deduction from tax slip',
           state=DISPLAY),
    Amount('fld_ws_249_from_T1212', '50% of line 4 of form T1212', state=DISPLAY),
    Caption('Gifts of securities acquired under a security option plan'),
    Amount('fld_ws_249_from5570', 'donated in the tax year, from 5570 of form T691',
           state=DISPLAY),
    Amount('fld_ws_249_other', 'Other stock option and shares deduction'),
    Amount('fld_ws_249_total', 'Total', state=DISPLAY),
]

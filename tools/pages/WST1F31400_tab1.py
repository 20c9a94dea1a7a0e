"""The pension income amount worksheet (line 31400)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'

HEADING = 'Pension Income Amount Worksheet'

ROWS = [
    Amount('fld_ws314_1', 'Eligible pension and annuity income'),
    Amount('fld_ws314_2', 'Amounts not eligible: old age security and similar benefits'),
    Amount('fld_ws314_3', 'Amounts not eligible: annuity income not eligible'),
    Amount('fld_ws314_4', 'Amounts not eligible: other amounts'),
    Amount('fld_ws314_5', 'Add lines 2 to 4.', state=DISPLAY, sign='='),
    Amount('fld_ws314_6', 'Line 1 minus line 5', state=DISPLAY, sign='='),
    Amount('fld_ws314_7', 'Pension income split from your spouse (Form T1032)', sign='+'),
    Amount('fld_ws314_A',
           'Eligible pension income: line 6 plus line 7 (the claim is at most $2,000)',
           state=DISPLAY, sign='='),
]

"""The income tax deducted worksheet (line 43700)."""

from pagegen.rows import DISPLAY, Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F43700'

NUMBERED = False

HEADING = 'Line 43700 - Income Tax Deducted Worksheet'

# The slip totals are replaced at every calculation, so they are shown only; the income on which
# Quebec tax was withheld is not part of the total.
ROWS = [
    Caption('Note: Line 43700 is total tax deducted from all tax slips, like T4, T4A etc. '
            'Please enter'),
    Caption("tax slips by menu 'Slips | Add Tax Slip'. "),
    Amount('fld_ws437_otherthan_quebec', 'Income tax deducted in province other than Quebec',
           state=DISPLAY),
    Amount('fld_ws_5349', 'Income tax deducted in Quebec', sign='+', state=DISPLAY),
    Amount('fld_ws_5350', 'Income on which Quebec ta was withheld', state=DISPLAY),
    Amount('fld_ws437_T1032', 'Income tax transferred from pension split (form T1032)', sign='+',
           state=DISPLAY),
    Amount('fld_ws437_other', 'Other income tax paid or withheld', sign='+'),
    Amount('fld_ws437', 'Total income tax withheld', sign='=', state=DISPLAY),
]

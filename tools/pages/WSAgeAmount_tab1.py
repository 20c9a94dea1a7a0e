"""The worksheet page WSAgeAmount_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import DISPLAY, Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'CWSAgeAmtData'
OUTPUT = 'fieldkit'

HEADING = 'Age Amount Worksheet'

ROWS = [
    Caption('For a person who was 65 years of age or older at the end of the year.'),
    Amount('fld_maxAmount', 'Maximum amount', state=DISPLAY),
    Amount('fld_netIncome', 'Net income (line 23600 of the return)', state=DISPLAY),
    Amount('fld_threshold', 'Base amount', state=DISPLAY, sign='-'),
    Amount('fld_excess', 'Line 2 minus line 3 (if negative, enter "0")', state=DISPLAY, sign='='),
    Amount('fld_reduction', 'Line 4 multiplied by 15%', state=DISPLAY),
    Amount('fld_amount', 'Line 1 minus line 5 (if negative, enter "0")', state=DISPLAY, sign='='),
    Amount('fld_result', 'Age amount for the days of the year the return covers', state=DISPLAY),
]

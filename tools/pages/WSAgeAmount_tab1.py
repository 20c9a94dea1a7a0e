"""The worksheet page WSAgeAmount_tab1: one row per worksheet line (see the worksheet layout)."""

from pagegen.layouts.worksheet import NOT_NEGATIVE

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Age Amount Worksheet'

ROWS = [
    ('note', None, 'For a person who was 65 years of age or older at the end of the year.', ''),
    ('shown', 'fld_maxAmount', 'Maximum amount', ''),
    ('shown', 'fld_netIncome', 'Net income (line 23600 of the return)', ''),
    ('shown', 'fld_threshold', 'Base amount', '-'),
    ('shown', 'fld_excess', NOT_NEGATIVE.format(2, 3), '='),
    ('shown', 'fld_reduction', 'Line 4 multiplied by 15%', ''),
    ('shown', 'fld_amount', NOT_NEGATIVE.format(1, 5), '='),
    ('shown', 'fld_result', 'Age amount for the days of the year the return covers', ''),
]

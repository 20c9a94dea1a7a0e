"""The line 15000 worksheet: the two supporting amounts of a part-year resident."""

from pagegen.rows import Amount, Caption

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F15000'

NUMBERED = False

HEADING = 'Line 52920/52930 Worksheet'

ROWS = [
    Caption('Tax payer indicates entry/departure date on page 1 of T1, certain pro-ration is '
            'determined by the following two supporting fields.'),
    Caption('Canadian sourced income before entry date (after departure date)'),
    Amount('fld_5292', 'excluding income subject to Part XIII tax', code='52920'),
    Caption('Canadian sourced income before entry date (after departure date)'),
    Amount('fld_5293', 'subject to Part XIII tax, and foreign sourced income', code='52930'),
]

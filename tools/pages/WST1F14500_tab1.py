"""The line 14500 worksheet: social assistance from T5007 slips and others."""

import dataclasses

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F14500'

HEADING = 'Line 14500 - Social Assistance Payments Worksheet'

ROWS = [
    Amount('fld_ws_145_slip', 'Social assistance payments from T5007 slip', state=DISPLAY),
    Amount('fld_ws_145_other', 'Other social assistance payments', sign='+'),
    Amount('fld_ws_145_total', '', state=DISPLAY, sign='='),
]


def print_rows(listed):
    """On paper the total says what it is."""
    return [dataclasses.replace(row, caption="Total social assistance payments (line 14500)")
            if getattr(row, 'key', None) == 'fld_ws_145_total' else row for row in listed]

"""The line 14400 worksheet: workers' compensation from T5007 slips and others."""

import dataclasses

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F14400'

HEADING = "Line 14400 - Workers' Compensation Benefit Worksheet"

ROWS = [
    Amount('fld_ws_144_slip', "Workers' compensation payments from T5007 slip", state=DISPLAY),
    Amount('fld_ws_144_other', "Other workers' compensation payments", sign='+'),
    Amount('fld_ws_144_total', '', state=DISPLAY, sign='='),
]


def print_rows(listed):
    """On paper the total says what it is."""
    return [dataclasses.replace(row, caption="Total workers' compensation payments (line 14400)")
            if getattr(row, 'key', None) == 'fld_ws_144_total' else row for row in listed]

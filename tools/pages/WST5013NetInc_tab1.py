"""The net income worksheet of one partnership entry of form T5013 (see the line columns
layout)."""

from pagegen.rows import CALCULATED, Amount, Heading, Rule

LAYOUT = 'line_columns'
WORKSHEET_CLASS = 'DataWST5013NetInc'

GRIDS = [('gridLayout', [
    Rule(),
    Heading('Partnership Net Income Worksheet'),
    Amount('fld_ws_9946', 'Net income (loss)'),
    Amount('fld_ws_9951', 'Return of fuel charge proceeds to farmers tax credit', code='9951+'),
    Amount('fld_ws_9952', 'AQITC partnership', code='9952+'),
    Amount('fld_ws_netinc', 'Net income (loss)', sign='=', state=CALCULATED),
    Amount('fld_ws_6765', 'Statement of tax shelter loss or deduction', code='67650',
           column='middle'),
    Amount('fld_ws_6810', 'Cumulative investment income', code='68100', column='middle'),
    Amount('fld_ws_6808', 'Cumulative investment expenses', code='68080', column='middle'),
    Amount('fld_ws_5495', 'Section 31 farm loss', code='54950', column='middle'),
    Amount('fld_ws_5507', 'RRSP earned income calculation', code='55070', column='middle'),
    Amount('fld_ws_5345', 'Income with tax withheld', code='53450', column='middle'),
    Amount('fld_ws_5354', 'Deemed limited partnership loss', code='53540', column='middle'),
    Rule(),
])]

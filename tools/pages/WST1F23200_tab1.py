"""The line 23200 worksheet: the other deductions and, below them, five supporting amounts
that stay out of the line."""

from pagegen.rows import DISPLAY, Amount, Heading

LAYOUT = 'worksheet'
WORKSHEET_CLASS = 'DataWST1F23200'

NUMBERED = False

HEADING = 'Line 23200 - Other Deduction Worksheet'

ROWS = [
    Amount('fld_ws_232_5351', 'Old Age Security benefits repaid [box 20 of T4A(OAS)]',
           state=DISPLAY),
    Amount('fld_ws_232_5351_other', 'Further Old Age Security benefits repaid', sign='+'),
    Amount('fld_ws_232_5351_total', 'Old Age Security benefits repaid', code='53510',
           state=DISPLAY),
    Amount('fld_ws_232_5479', 'EI benefit repaid (box 30 of T4E slip)', state=DISPLAY),
    Amount('fld_ws_232_5479_other', 'Further EI benefit repaid', sign='+'),
    Amount('fld_ws_232_5479_total', 'EI benefit repaid', code='54790', state=DISPLAY),
    Amount('fld_ws_232_6836', 'Deduction from line 3 of form T1206 (total split income)',
           code='68360', state=DISPLAY),
    Amount('fld_ws_232_unusedForeignNonBusiTax', 'Unused foreign non-business income tax',
           state=DISPLAY),
    Amount('fld_ws_232_5359', "Shareholder's loan repayment", code='53590'),
    Amount('fld_ws_232_5337', 'CCA on films and/or video tapes', code='53370'),
    Amount('fld_ws_232_otherslips_forms', 'Other deduction from tax slips (e.g. box 28 of T4RSP) or '
           'tax form (e.g. line 11 of form T746)', sign='+', state=DISPLAY),
    Amount('fld_ws232_RDSP_repayment',
           'Registered Disability Saving Plan (RDSP) income repayment amount in the tax year',
           code='55360'),
    Amount('fld_ws_232_other', 'Other deduction', sign='+'),
    Amount('fld_ws_23200', 'Total amounts', state=DISPLAY, sign='='),
    Heading('Supporting amounts (not part of line 23200)'),
    Amount('fld_ws_232_6765', 'Statement of tax shelter loss or deduction', code='67650'),
    Amount('fld_ws_232_6808', 'Cumulative investment expenses', code='68080'),
    Amount('fld_ws_232_6782',
           'Amount of loss created CCA and carrying charges on certified film property',
           code='67820'),
    Amount('fld_ws_232_6784', 'Amount of loss created or increased by specified carrying charges, '
           'limited partnership and tax shelter losses', code='67840'),
    Amount('fld_ws_232_6786', 'Net resource property/flow-through shares expenditures, depletion '
           'allowances and carrying charges', code='67860'),
]

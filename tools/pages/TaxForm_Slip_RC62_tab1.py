"""The RC62 slip page: the benefit paid and repaid."""

from pages._slips import WIDTHS, box, end, top

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_Slip_RC62'

ROWS = top('Statement of Universal Child Care Benefit (UCCB)') + [
    box('[10]', 'Total Benefit paid', 'box_10'),
    box('[12]', 'Total Benefit repayment', 'box_12'),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]

"""The T1204 slip page: government service contract payments."""

from pages._slips import WIDTHS, box, end, top

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_Slip_T1204'

ROWS = top('T1204 Government Service Contract Payments') + [
    box('82', 'Contracts service payments'),
    box('84', 'Service and good payments'),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]

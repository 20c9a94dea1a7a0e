"""The T5003 slip page: the slip's title and its boxes 3 to 11, 13 and 14 (the slip has no box
12); the return totals box 11."""

from pages._slips import WIDTHS, box, end, name, top

LAYOUT = 'cell_grid'
FORM_CLASS = 'CSlipData_T5003'

ROWS = top('Statement of Tax Shelter Information') + [
    name('Slip Title:', 'box_title'),
    None,
] + [box(str(n), 'Box %d' % n) for n in (3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14)] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]

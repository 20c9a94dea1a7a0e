"""The Manitoba shelter benefit slip page: the payer and the benefit."""

from pages._slips import WIDTHS, box, end, name, top

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_Slip_MBShelterAssist'

ROWS = top('Manitoba Shelter Benefit') + [
    name('Payer name', 'box_payer'),
    box('', 'Shelter benefit paid', 'box_benefit'),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]

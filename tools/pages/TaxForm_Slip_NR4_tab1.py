"""The NR4 slip page: nickname, currency and the income and exemption code boxes."""

from pagegen.rows import Amount, Caption, Text
from pages._slips import WIDTHS, box, end, field, name, text_box, top

LAYOUT = 'cell_grid'

ROWS = top('Non-resident Tax slip') + [
    Caption('NR4 slip is usually for non-resident.'),
    None,
    name('Enter a nickname for this slip:'),
    field('If this slip is not claimed in Canadian currency, specify',
          Text('box_curcy_name', max_length=3)),
    field('Exchange rate:', Amount('box_curcy_rate')),
    None,
    text_box('14', 'Income code', max_length=2, mask='99'),
    box('16', 'Gross income'),
    box('17', 'Tax withheld'),
    None,
    text_box('18', 'Exemption code', max_length=8),
    box('26', 'Gross income'),
    box('27', 'Tax withheld'),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]

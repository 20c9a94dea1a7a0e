"""The tax note page: a name, fifteen described amounts and their total."""

from pagegen.rows import DISPLAY, Amount, Caption, Check, Free, Heading, Rule, Text

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_TaxNote'

ROWS = [
    Rule(),
    Heading('Tax Notes', 12),
    Caption('You can list all the entries and software will calculate the sum.'),
    None,
    Free(((1, 3, Check('box_ForNextYear',
                       'Check if this tax note is for next year tax return (will be imported)')),)),
    None,
    Free(((1, 1, Caption('Name:')), (2, 2, Text('box_name')))),
    None,
] + [Free(((1, 1, Caption(str(n))), (2, 1, Text('box_spec_%d' % n)), (3, 1, Amount('box_%d' % n))))
     for n in range(1, 16)] + [
    Free(((2, 1, Caption('Total', align='right')), (3, 1, Amount('box_16', state=DISPLAY)))),
    Rule(),
]

GRIDS = [('gridLayout', ROWS, (40, 450, 150), 2)]

"""The dependants interview page: twelve alike blocks of a dependant's facts."""

from pagegen.rows import Amount, Caption, Combo, Date, Free, Heading, Rule, Text

LAYOUT = 'cell_grid'


def block(n):
    """Dependant n: a heading, then two rows of labels each over its editor."""
    return [
        Heading('Dependant %d' % n, 10),
        Free(((1, 1, Caption('First Name:')), (2, 1, Caption('Last Name:')),
              (3, 2, Caption('Address:')), (5, 1, Caption('Province:')))),
        Free(((1, 1, Text('fld_firstname%d' % n)), (2, 1, Text('fld_lastname%d' % n)),
              (3, 2, Text('fld_addr%d' % n)), (5, 1, Combo('fld_iProv%d' % n, outside_canada=True)))),
        Free(((1, 1, Caption('Relationship')), (2, 1, Caption('Birthdate')),
              (3, 1, Caption('Health Status')), (4, 1, Caption('Nature of infirmity')),
              (5, 1, Caption('Net Income')))),
        Free(((1, 1, Combo('fld_relation%d' % n)), (2, 1, Date('fld_dob%d' % n)),
              (3, 1, Combo('fld_Infirm%d' % n)), (4, 1, Text('fld_infirmnature%d' % n)),
              (5, 1, Amount('fld_netinc%d' % n)))),
        None,
    ]


ROWS = [Rule(), Caption("Please enter dependant's (exclude spouse) basic information, which are "
                        'used in this tax return.')]
for number in range(1, 13):
    ROWS += block(number)
ROWS.append(Rule())

GRIDS = [('gridLayout', ROWS, (80, 80, 100, 80, 100))]

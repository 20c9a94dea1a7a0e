"""T2042 CCA page 1: Area A of the CCA schedule with its claim lines, and the Part XVII
properties (acquired before 1972)."""

from pages._cca import area_a
from pagegen.rows import CALCULATED, Amount, Caption, Heading, Rule, Text

LAYOUT = 'caption_columns'

PROPERTIES = range(1, 5)


def part_xvii():
    columns = [
        [Caption('1 Year accquired')] + [Text('fld_year_%d' % n, max_length=4)
                                         for n in PROPERTIES],
        [Caption('2 Kind of property')] + [Text('fld_kindprop_%d' % n) for n in PROPERTIES],
        [Caption('3 Month of disposition')] + [Text('fld_month_disposition_%d' % n, max_length=3)
                                               for n in PROPERTIES],
        [Caption('4 Cost (business part)')] + [Amount('fld_cost_%d' % n) for n in PROPERTIES],
        [Caption('5 Rate (%)')] + [Amount('fld_rate_%d' % n) for n in PROPERTIES],
        [Caption('6 CCA for this year')] + [Amount('fld_allowance_%d' % n, state=CALCULATED)
                                            for n in PROPERTIES],
        [Caption('7 Total CCA for these years')] + [Amount('fld_totalallowance_%d' % n)
                                                    for n in PROPERTIES],
    ]
    return [[[Heading('Part XVII properties (acquired before 1972)')]], columns,
            [[Amount('fld_allowance_5', 'Total CCA on part XVII properties: Total of column 6',
                     state=CALCULATED), Rule()]]]


BLOCKS = area_a() + part_xvii()

"""T2121 page 3: business use of home, the other partners and the equity lines (Part 9). The
subtotals of business use of home are the calculation's, as on the other statements."""

from pages._partnership import equity, home_rows, partners
from pagegen.rows import Heading, Rule

LAYOUT = 'caption_columns'

HOME = ([Rule()] + home_rows('Part - Calculation of business-use-of-home expenses')
        + [Heading('Part - Details of other partners')])

BLOCKS = [[HOME]] + partners() + [equity('Part 9 - Details of equity')]

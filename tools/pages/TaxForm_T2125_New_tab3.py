"""T2125 page 3: other amounts deductible from a partnership share, business use of home, the
other partners and the equity lines."""

from pages._partnership import deductions, equity, home_use, partners

LAYOUT = 'caption_columns'

BLOCKS = (deductions('Other amounts deductible from your share of the net partnership income '
                     '(loss)')
          + [home_use('Calculation of business-use-of-home expenses', 'Details of other partners')]
          + partners() + [equity()])

"""T2042 page 3: the other amounts deductible from a partnership share (Part 6), business use of
home, the other partners and the equity lines."""

from pages._partnership import deductions, equity, home_use, partners

LAYOUT = 'caption_columns'

BLOCKS = (deductions('Part 6 - Other amounts deductible from your share of the net partnership '
                     'income (loss)')
          + [home_use('Part - Calculation of business-use-of-home expenses',
                      'Part - Details of other partners')]
          + partners() + [equity()])

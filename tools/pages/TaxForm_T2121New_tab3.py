"""T2121 page 3: business use of home (Part 7), the other partners (Part 8) and the equity lines
(Part 9). The totals the calculation writes are bound as ordinary amounts."""

from pages._partnership import equity, partners
from pagegen.rows import Amount, Check, Heading, Rule

LAYOUT = 'caption_columns'

HOME = [
    Rule(),
    Heading('Part 7 - Business-use-of-home expenses'),
    Amount('fld_usehome_1', '7A  Heat'),
    Amount('fld_usehome_2', '7B  Electricity'),
    Amount('fld_usehome_3', '7C  Insurance'),
    Amount('fld_usehome_4', '7D  Maintenance'),
    Amount('fld_usehome_5', '7E  Mortgage interest'),
    Amount('fld_usehome_6', '7F  Property taxes'),
    Amount('fld_usehome_7', '7G  Other expenses'),
    Amount('fld_usehome_8', '7H  Subtotal'),
    Check('fld_usehome_usepersonalrate', 'Use percentage'),
    Amount('fld_usehome_personal_rate', 'Personal-use percentage (%)'),
    Amount('fld_usehome_9', '7I  Minus: Personal-use part'),
    Amount('fld_usehome_10', '7J  Subtotal'),
    Amount('fld_usehome_11', '7K  Plus: Capital cost allowance (business part only)'),
    Amount('fld_usehome_13', '7L  Amount carried forward from previous year'),
    Amount('fld_usehome_14', '7M  Subtotal'),
    Amount('fld_usehome_15', "7N  Minus: Net income (loss) after adjustments (amount 5C, if "
           "negative, enter '0')"),
    Amount('fld_usehome_16', "7O  Business-use-of-home expenses available to carry forward "
           "(amount 7M minus amount 7N - if negative, enter '0')"),
    Check('fld_ws_pcnt_homeuse', 'apply ownership percentage'),
    Check('fld_ws_overwrite_homeuse', 'overwrite'),
    Amount('fld_usehome_17', '7P  Allowable claim (the lesser of amounts 7M and 7N)'),
    Heading('Part 8 - Details of other partners'),
]

BLOCKS = [[HOME]] + partners() + [equity('Part 9 - Details of equity')]

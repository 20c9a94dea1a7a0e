"""NS428 page 3: Part C continued, the Nova Scotia low-income tax reduction in the family's two
columns, and the political contribution and food bank credits."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import (BOLD, CALCULATED, DISPLAY, ENTRY, UNDERLINE, Amount, Caption, Check,
                          Code, Free, Heading, Rule)
from pages._family_income import whole_family_lines
from pages._low_income_claim import without_claim_box

LAYOUT = 'credit_grid'

SPOUSE_CLAIMS = ('Your spouse or common-law partner claims the reduction for your family: they have '
                 'more Nova Scotia tax to reduce.')

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

RIGHT_CAPTIONS = set()


def sign(text):
    return Code(text) if text and text[0].isdigit() else Caption(text, align='right')


def family(caption, you, spouse, number, mark='', spouse_state=ENTRY):
    """One line of adjusted family income: column 1 for you, column 2 for the spouse."""
    return Free(((0, 1, Caption(caption)), (1, 1, sign(mark)),
                 (2, 1, Amount(you, state=CALCULATED)), (3, 1, sign(mark)), (4, 1, Amount(spouse, state=spouse_state)),
                 (8, 1, Caption(number))))


def line(caption, key, number, mark='', column=7, state=CALCULATED):
    return Free(((0, column - 1, Caption(caption, UNDERLINE)), (column - 1, 1, sign(mark)),
                 (column, 1, Amount(key, state=state)), (8, 1, Caption(number))))


def stepped(caption, key, copy, number, mark, column):
    """An amount carried one column to the right behind '=>', taken off there."""
    if column == 2:
        # Left to inner: the carry mark shares the inner code's cell.
        carry = ((3, 1, Caption('=>  -', align='right')), (4, 1, Amount(copy, state=DISPLAY)))
    else:
        carry = ((5, 1, Caption('=>')), (6, 1, sign('-')), (7, 1, Amount(copy, state=DISPLAY)))
    return Free(((0, column - 1, Caption(caption, UNDERLINE)), (column - 1, 1, sign(mark)),
                 (column, 1, Amount(key, state=CALCULATED))) + carry
                + ((8, 1, Caption(number)),))


def times(caption, code, key, rate, result, number):
    """An entered amount times a rate, the credit taken off in the outer column."""
    return Free(((0, 1, Caption(caption, UNDERLINE)), (1, 1, Code(code)), (2, 1, Amount(key)),
                 (3, 3, Caption(rate)), (6, 1, sign('-')),
                 (7, 1, Amount(result, state=CALCULATED)), (8, 1, Caption(number))))


GRID1 = [
    Rule(),
    Heading('Part C - Nova Scotia tax (continued)'),
    Caption('Nova Scotia low-income tax reduction', BOLD, 8),
    Caption('If you had a spouse or common-law partner on December 31 of the tax year, you have '
            'to agree on who will claim the tax'),
    Caption('reduction as only one of you can make this claim for your family.'),
    Free(((0, 1, Caption('Adjusted family income for the calculation of the', BOLD, 8)),
          (2, 1, Caption('Column 1 ', BOLD, 8, align='centre')),
          (4, 1, Caption('Column 2 ', BOLD, 8, align='centre')))),
    Free(((0, 1, Caption('Nova Scotia low-income tax reduction', BOLD, 8)),
          (2, 1, Caption('You', BOLD, 8, align='centre')),
          (4, 2, Caption('Your spouse or', BOLD, 8, align='centre')))),
    Free(((4, 2, Caption('common-law partner', BOLD, 8, align='centre')),)),
    family('Enter the net income amount from line 23600 of the return', 'fld_t1_236',
           'fld_spouse_t1_236', '61', spouse_state=CALCULATED),
    Caption('Total of the universal child care benefit (UCCB) repayment (line 21300 of the return) '
            'and'),
    family('the registered disability savings plan (RDSP) income repayment (included on line '
           '23200)', 'fld_t1_213', 'fld_spouse_t1_213', '62', '+', spouse_state=CALCULATED),
    family('Add lines 61 and 62', 'fld_after_t1_213', 'fld_spouse_after_t1_213', '63', '=', spouse_state=CALCULATED),
    Caption('Total of the UCCB income (line 11700 of the return) and the RDSP'),
    family('income (line 12500 of the return)', 'fld_UCCB', 'fld_spouse_UCCB', '64', '-', spouse_state=CALCULATED),
    family("Line 63 minus line 64 (if negative, enter '0')", 'fld_after_UCCB',
           'fld_spouse_after_UCCB', '65', '=', spouse_state=CALCULATED),
    Caption('Add the amounts at line 65 in column 1 and column 2, if applicable'),
    Free(((1, 3, Caption('Adjusted family income', BOLD, 8, align='right')),
          (4, 1, Amount('fld_adjusted_family_income', state=CALCULATED)),
          (8, 1, Caption('66')))),
]

GRID2 = [
    line('Enter the amount from line 60 on the previous page.', 'fld_temp60', '67'),
    Free(((0, 8, Check('fld_bClaimLowIncCredit', 'Check to claim low-income tax reduction')),)),
    # Shown by the page's code while the box is ticked and the spouse claims.
    Free(((0, 8, Caption(SPOUSE_CLAIMS, name='lblSpouseClaims', wrap=True, note=True)),)),
    Free(((0, 8, Check('fld_inprison', 'Check if you were confined to a prison or similar '
                       'institution on December 31')),)),
    Caption('for more than 6 months of the year: you cannot claim the reduction'),
    Free(((0, 5, Caption('Basic reduction, claim $300', UNDERLINE)), (6, 1, Code('61950')),
          (7, 1, Amount('fld_6195', state=CALCULATED)), (8, 1, Caption('68')))),
    line('Reduction for your spouse or common-law partner, claim $300', 'fld_6197', '69',
         '61970+'),
    # A check box's text does not wrap: the sentence ends on the row below.
    Free(((0, 8, Check('fld_spouseinprison', 'Check if spouse or common-law partner was '
                       'confined')),)),
    Caption('in prison or similar institution for more than 6 months'),
    line('Reduction for an eligible dependant claimed on line 58160, claim $300', 'fld_6199',
         '70', '61990+'),
    line('Add lines 68 to 70. (maximum $600)', 'fld_after_6199', '71', '='),
    Caption('Reduction for dependent children age 18 or younger:'),
    Free(((0, 1, Caption('Number of dependent children', UNDERLINE)),
          (1, 1, Check('fld_6099_overwrite', 'Overwrite')), (2, 1, Code('60999')),
          (3, 1, Amount('fld_6099', number=True)), (4, 2, Caption(' X $165 =')), (6, 1, sign('+')),
          (7, 1, Amount('fld_6099_credit', state=CALCULATED)), (8, 1, Caption('72')))),
    line('Add lines 71 and 72.', 'fld_after_6099', '73', '='),
]

GRID3 = [
    Caption('Adjusted family income', BOLD, 8),
    line('Enter the amount from line 66', 'fld_adjusted_family_income_1', '74', column=2),
    line('Base amount', 'fld_lowinc_baseamt', '75', '-', column=2),
    line("Line 74 minus line 75 (if negative, enter '0')", 'fld_61', '76', '=', column=2),
    line('Applicable rate', 'fld_lowinc_rate', '77', 'X', column=2),
    stepped('Multiply line 76 by line 77', 'fld_63', 'fld_63_1', '78', '=', 2),
    Caption('Nova Scotia low-income tax reduction', BOLD, 8, align='right'),
    stepped("Line 73 minus line 78 (if negative, enter '0')", 'fld_lowincome_tax_reduction',
            'fld_lowincome_tax_reduction_1', '79', '=', 4),
    line("Line 67 minus line 79 (if negative, enter '0')", 'fld_lowinc_reduction_after', '80',
         '='),
]

GRID4 = [
    Heading('Political contribution tax credit', 10),
    times('Nova Scotia political contributions made in tax year', '62100', 'fld_Pol_Contribution',
          ' X 75% = (max $750)', 'fld_Pol_Credit', '81'),
    line("Line 80 minus line 81 (if negative, enter '0')", 'fld_Pol_Credit_After', '82', '='),
    Heading('Food bank tax credit for farmers', 10),
    Free(((0, 8, Check('fld_bSpouseHasFarmingIncome', 'Check if the food donation is from last '
                       'tax year')),)),
    Caption("farming activity or your spouse's farming activity."),
    Caption('Enter the amount of qualifying donations that have also'),
    times('been claimed as charitable donations.', '62150', 'fld_6098', ' X 25% =',
          'fld_6098Credit', '83'),
    line("Line 82 minus line 83 (if negative, enter '0')", 'fld_b4_6238', '84', '='),
    Rule(),
]

# One grid keeps the columns of the family income, the reduction and the credits aligned.
GRIDS = [('gridLayout', GRID1 + GRID2 + GRID3 + GRID4)]


def print_rows(listed):
    """The family income lines print under their whole words; the claim box is the page's."""
    return without_claim_box(whole_family_lines(listed))

"""The refundable medical expense supplement worksheet (line 45200): every amount comes from the
return or the worksheet's own calculation (see the line columns layout). The page's code shows
why line 21 gives nothing where the T1 refuses line 45200."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import CALCULATED, DISPLAY, Amount, Caption, Heading, Rule, Total, Value
from pagegen.yearrows import (MEDICAL_SUPPLEMENT_MAXIMUM, MEDICAL_SUPPLEMENT_THRESHOLD, dollars,
                              figure)

# Where the note shows, the refused line prints with it, 0.00; the page's code puts the T1's
# sentence in its place.
REFUSED = 'Line 21 gives nothing where the T1 refuses line 45200.'

LAYOUT = 'line_columns'
# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES


def shown(key, caption, sign=None, line=None, column=None, points=None):
    return Amount(key, caption, sign=sign, state=CALCULATED, line=line, column=column,
                  points=points)


def carried(key, caption, sign, line):
    return Total(key, caption, code='=', copy=key + '_1', copy_code=sign, marks='=>',
                 column='middle', line=line)


GRIDS = [('gridLayout', [
    Rule(),
    Heading('Line 45200 - Refundable medical expense supplement'),
    shown('fld_ws452_1', 'Amount from line 23600 of your return', line='1', column='middle'),
    shown('fld_ws452_2', "Your spouse's or common-law partner's net income from page 1 of your "
          'return', line='2', column='middle'),
    carried('fld_ws452_3', 'Line 1 plus line 2', None, '3'),
    shown('fld_ws452_UCCB_total', 'UCCB from your and your spouse (if applicable)', line='4',
          column='middle'),
    shown('fld_ws452_RDSP_income', 'RDSP from your and your spouse (if applicable)', line='5',
          column='middle'),
    carried('fld_ws452_RDSP_income_after', 'Line 4 plus line 5', '-', '6'),
    shown('fld_ws452_b4_UCCB_repayment', 'Line 3 minus line 6', '=', '7'),
    shown('fld_UCCBRepayment', 'UCCB repayment from you and your spouse', line='8',
          column='middle'),
    shown('fld_RDSPRepayment', 'RDSP repayment from you and your spouse', '=', '9', 'middle'),
    carried('fld_ws452_RDP_repayment_after', 'Line 8 plus line 9', '+', '10'),
    shown('fld_ws452_adjusted_family_income', 'Adjusted family net income', '=', '11',
          points=8),
    Value(figure(MEDICAL_SUPPLEMENT_THRESHOLD, cents=True), 'Income threshold', code='-',
          line='12'),
    shown('fld_ws452_5', 'Line 11 minus line 12', '=', '13'),
    shown('fld_F21500', 'Amount from line 21500 of your return', line='14', column='middle'),
    shown('fld_F33200', 'Amount from line 33200 of your return', line='15', column='middle'),
    shown('fld_ws452_Line16', 'Line 14 plus line 15', '=', '16', 'middle'),
    Value('25%', 'Applicable rate', code='X', column='middle', line='17'),
    shown('fld_ws452_6', 'Line 16 multiply line 17', '=', '18', 'middle'),
    shown('fld_ws452_Line19',
          f'Enter whichever is less: {dollars(MEDICAL_SUPPLEMENT_MAXIMUM)} or line 18.', line='19'),
    # Line 13 again, set by the worksheet's calculation each time: shown only.
    (Amount('fld_ws452_Line20A', 'Amount from line 13', state=DISPLAY, column='inner'),
     Value('5%', code='X', column='middle'),
     shown('fld_ws452_7', None, '=', '20')),
    shown('fld_F45200', "Line 19 minus line 20 (if negative, enter '0')", '=', '21'),
    # The sentence the T1 gives where it refuses line 45200, shown by the page's code.
    Caption(REFUSED, name='lblLineRefused', wrap=True, note=True),
    Rule(),
])]


def print_rows(listed):
    """On paper line 20 reads as the form's: line 13 times 5%, the product beside it."""
    printed = []
    for row in listed:
        key = getattr(row, 'key', None)
        if key == 'fld_ws452_Line20A':
            row = Total(key, 'Amount from line 13 X 5% =', copy='fld_ws452_7', line='20')
        elif key == 'fld_ws452_7' or (isinstance(row, Value) and row.text == '5%'):
            continue
        printed.append(row)
    return printed

"""T1159, the section 216 return: federal tax, the refund or balance owing and the preparer."""

from pagegen.printlines import NUMBERS_AND_CODES, printed_as_balance, printed_whole
from pagegen.rows import (DISPLAY, UNDERLINE, Amount, Button, Caption, Code, Free, Heading, Radios,
                          Rule, Text)

LAYOUT = 'column_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES
COLUMNS = 10


def line(caption, key, state=DISPLAY, code=None, sign=None, number=None, result=None):
    cells = [(0, 4 if result else 6, Caption(caption, UNDERLINE)),
             (8, 1, Amount(key, state=state))]
    if result:
        cells.append((4, 2, Caption(result, points=8)))
    if code:
        cells.append((7, 1, Code(code)))
    elif sign:
        cells.append((7, 1, Caption(sign, align='right')))
    if number:
        cells.append((9, 1, Caption(number)))
    return Free(tuple(cells))


FEDERAL_TAX = [
    Heading('Part 2 - Federal tax'),
    line('Enter the amount from line 8', 'fld_FedTax2', number='9'),
    line('Minimum tax carryover (see line 40427 in the guide)', 'fld_427', 'entry', code='40427-',
         number='10'),
    line('Line 9 minus line 10', 'fld_after_427', sign='=', number='11'),
    Free(((0, 4, Caption('Surtax for non-residents of Canada: enter the amount from line 11',
                         UNDERLINE)),
          (4, 1, Amount('fld_after_427_1', state=DISPLAY)),
          (5, 1, Caption(' X 48% =')), (7, 1, Caption('+', align='right')),
          (8, 1, Amount('fld_b4_FedTax', state=DISPLAY)), (9, 1, Caption('12')))),
    line('Add lines 11 and 12', 'fld_FedTax', sign='=', number='13', result='Federal tax'),
    Rule(),
]

RESULT = [
    Heading('Refund or balance owing'),
    line('enter the amount from line 13', 'fld_435', code='43500',
         result='This is your total payable'),
    # Typed, unless the return's NR4 slips hold rents or timber royalties: then the page's code
    # shows their tax withheld.
    line('Total income tax deducted', 'fld_437', 'entry', code='43700 '),
    line('Tax paid by instalments', 'fld_476', 'entry', code='47600+'),
    Free(((0, 4, Caption('Add lines 43700 and 47600.', UNDERLINE)),
          (4, 2, Caption('These are your total credits.', points=8)),
          (6, 1, Code('48200=')), (7, 1, Amount('fld_482', state=DISPLAY)),
          (8, 1, Amount('fld_482_1', state=DISPLAY)), (9, 1, Caption('-')))),
    line('Line 43500 minus line 48200', 'fld_483', sign='=',
         result='This is your refund (if it is negative) or balance owing (if it is positive).'),
    Heading('This is final tax return result', 10),
    Free(((0, 1, Caption('Refund')), (1, 1, Caption('48400')),
          (2, 2, Amount('fld_484', state=DISPLAY)),
          (5, 2, Caption('Balance owing', align='right')), (7, 1, Caption('48500')),
          (8, 1, Amount('fld_485', state=DISPLAY)))),
    Rule(),
]

PREPARER = [
    Heading('Tax return preparer information', 10),
    Free(((0, 4, Button('btnCOPY_TAXPREPARER_INFO', 'Copy preparer info from preference')),)),
    Free(((0, 2, Caption('Was a fee charged?')),
          (2, 4, Radios('fld_49000', ('1 - Yes', '2 - No'))))),
    Free(((0, 1, Caption('Name:')), (1, 5, Text('fld_profname')))),
    Free(((0, 1, Caption('Phone:')), (1, 3, Text('fld_profphone', max_length=20)))),
    Rule(),
]

GRIDS = [('gridLayout', FEDERAL_TAX), ('gridLayout1', RESULT), ('gridLayout2', PREPARER)]


def print_rows(listed):
    """Lines 10 and 12, which lines 11 and 13 work with, on paper even when nil; the result of
    line 43500 minus line 48200 as the refund or the balance owing it is."""
    return printed_as_balance(printed_whole(listed, ('fld_427', 'fld_b4_FedTax')), 'fld_483',
                              'Line 43500 minus line 48200.')

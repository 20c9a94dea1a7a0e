"""Schedule 6 page 1: the eligibility questions, working income and adjusted family net income.
The page's code lets the spouse's column and the tax-exempt lines take typing only while the
answers keep them."""

import dataclasses

from pagegen.printlines import NUMBERS_AND_CODES, printed_whole
from pagegen.rows import (CALCULATED, ENTRY, UNDERLINE, Amount, Caption, Check, Code, Free, Heading,
                          Pair, Radios, Rule, rules_beside)
from pagegen.taxyear import YEAR
from pagegen.yearrows import SECOND_EARNER_EXEMPTION, dollars

LAYOUT = 'credit_grid'
# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

YES_NO = ('Yes', 'No')

# What validation says where the spouse's claim of the basic CWB stands and this one gives way.
CLAIM_LEFT_TO_SPOUSE = ('Your spouse or common-law partner claims the basic CWB on their '
                        'Schedule 6, and only one of you can claim it: this return\'s claim gives '
                        'nothing. Answer "No" to "Are you claiming the basic CWB?" (line 38102).')


def question(key, code, text, answers=YES_NO):
    """A numbered question: its caption, the line code in its box, then the answers."""
    return Free(((0, 3, Caption(text, style=UNDERLINE)), (3, 1, Code(code)),
                 (4, 4, Radios(key, answers))))


def ticked(key, text):
    """A check box after its question, which wraps as a caption where the box's own text could
    not."""
    return Free(((0, 3, Caption(text)), (3, 1, Check(key, ''))))


# The lines of both columns, by the spouse's key: on paper the spouse's column prints only where
# the person may have an eligible spouse.
_BOTH = set()


def both(mine, spouse, caption, line, sign=None, code=None, state=None, spouse_state=None):
    """One line of both columns: you (column 1) and your eligible spouse (column 2), each under
    the line's number on paper; the spouse's state is the line's unless told."""
    extra = {'state': state} if state else {}
    spouse_state = spouse_state or state
    spouse_extra = {'state': spouse_state} if spouse_state else {}
    _BOTH.add(spouse)
    return Pair(Amount(mine, caption, code=sign or '', line=line, **extra),
                Amount(spouse, '', code=code or sign or '', line=line, **spouse_extra))


QUESTIONS = [
    Rule(),
    Heading('Step 1 - Calculating your working income and adjusted family net income'),
    question('fld_38100', '38100', 'Do you have an eligible dependant?'),
    question('fld_38101', '38101', 'Do you have an eligible spouse?'),
    ticked('fld_bEverMarriedAfterJune30', 'Check if you were married or living common-law at any '
           'time from July 1st to December 31st in tax year?'),
    question('fld_38102', '38102', 'Are you claiming the basic CWB?'),
    # Shown by the page's code while the claim gives way to the spouse's; on paper nothing after
    # it applies, as the claim gives nothing.
    Free(((0, 8, Caption(CLAIM_LEFT_TO_SPOUSE, name='lblClaimLeftToSpouse', wrap=True,
                         note=True, ends_paper=True)),)),
    Caption('If yes, complete part A and B, then, if applicable, complete Step 2'),
    question('fld_38103', '38103', 'Are you eligible for the disability tax credit'),
    Caption('If yes, complete part A and B, then, if applicable, complete Step 3'),
    question('fld_38104', '38104', 'Is your eligible spouse eligible for the disability tax '
             'credit for themselves?'),
    Caption('If yes, your eligible spouse must complete steps 1 and 3 on a separate Schedule 6.'),
    Caption('Are you choosing to include tax-exempt income in calculating the CWB?'),
    question('fld_38105', '38105', '', YES_NO + ('No Answer',)),
    Caption('Were you enrolled as a full-time student at a designated educational institution '
            '(in the meaning of federal ITA subsection 118.6(1)) for a total of more than 13 '
            'weeks in tax year, and you did not have an eligible dependant in the tax year?'),
    Radios('fld_student_13weeks', YES_NO, caption='Full-time student'),
    Caption('Were you confined to a prison or similar institution for a period of 90 days or '
            'more in tax year?'),
    Radios('fld_inprison', YES_NO, caption='Confined to a prison'),
    Caption('Were you an officer or servant of another country, such as a diplomat, or a family '
            'member or employee of such a person, who does not have to pay tax in the year?'),
    Radios('fld_officer', YES_NO, caption='Officer of another country'),
]

WORKING_INCOME = [
    Heading('Part A - Working income'),
    Caption(f'Complete columns 1 and 2 if you had an eligible spouse on December 31, {YEAR}. '
            'Otherwise, complete column 1 only. Column 1: You; column 2: your eligible spouse.'),
    both('fld_101and104', 'fld_spouse_101and104', 'Employment income and other employment income '
         '(lines 10100 and 10400 of the return)', '1', state=CALCULATED, spouse_state=ENTRY),
    both('fld_383', 'fld_384', 'Taxable scholarship and grant income (line 13010 of the return)',
         '2', sign='+', code='38106+'),
    ticked('fld_overwrite5', 'Check if all the self-employment income are from the communal '
           'organization.'),
    both('fld_selfemp_inc', 'fld_spouse_selfemp_inc', 'Self-employment income (lines 13500, '
         '13700, 13900, 14100 and 14300), excluding losses and communal organization income',
         '3', sign='+', state=CALCULATED, spouse_state=ENTRY),
    both('fld_385', 'fld_386', 'Tax-exempt working income earned on a reserve or emergency '
         'volunteer allowance (line 10105)', '4', sign='+', code='38107+'),
    both('fld_after_385', 'fld_38108', "Add lines 1 to 4. Enter the amount even if the result "
         "is '0'", '5', sign='=', code='38108=', state=CALCULATED),
    Amount('fld_working_inc', 'Add the amounts from line 5 in columns 1 and 2. Working income: '
           'enter this amount on line 16', state=CALCULATED, column='inner', line='6'),
]

FAMILY_INCOME = [
    Heading('Part B - Adjusted family net income'),
    both('fld_236', 'fld_spouse_236', 'Net income amount from line 23600 of the return', '7',
         state=CALCULATED),
    both('fld_388', 'fld_389', 'Tax-exempt income earned on a reserve minus its deductions (line '
         '10026 of Form T90), or emergency volunteer allowance (line 10105)', '8', sign='+',
         code='38109+'),
    both('fld_213', 'fld_spouse_213', 'UCCB repayment (line 21300) and RDSP income repayment '
         '(included on line 23200)', '9', sign='+', state=CALCULATED),
    both('fld_after_213', 'fld_after_spouse_213', 'Add lines 7 to 9.', '10', sign='=',
         state=CALCULATED),
    both('fld_117', 'fld_spouse_117', 'Total of UCCB (line 11700 of the return) and RDSP income '
         '(line 12500 of the return)', '11', sign='-', state=CALCULATED),
    both('fld_after_117', 'fld_38110', 'Line 10 minus line 11 (if negative, enter 0)', '12',
         sign='=', code='38110=', state=CALCULATED),
    Caption('Add the amounts from line 12 in columns 1 and 2. If you did not have an eligible '
            'spouse, enter this amount on line 15. If you have an eligible spouse, continue at '
            'line 14.'),
    Amount('fld_total_family_inc', 'Total', state=CALCULATED, column='inner', line='13'),
    Caption('Secondary earner exemption:'),
    Amount('fld_2nd_earner_exemp', 'If you had an eligible spouse, enter whichever amount is less '
           'from line 5 or line 12 (max '
           f'{dollars(SECOND_EARNER_EXEMPTION)})', code='-', state=CALCULATED, column='inner',
           line='14'),
    Amount('fld_adjfamily_inc', 'Line 13 minus line 14. Adjusted family net income', code='=',
           state=CALCULATED, column='inner', line='15'),
    Rule(),
]

GRIDS = [('gridLayout', QUESTIONS), ('gridLayout_2', WORKING_INCOME),
         ('gridLayout_3', FAMILY_INCOME)]
RIGHT_CAPTIONS = set()


# Your column's lines that Parts A and B add and subtract ("Add lines 1 to 4", "Line 13 minus
# line 14"): on paper even when nil, so that each line the rules cite is there.
_CITED = ('fld_101and104', 'fld_383', 'fld_selfemp_inc', 'fld_385', 'fld_after_385', 'fld_236',
          'fld_388', 'fld_213', 'fld_after_213', 'fld_117', 'fld_after_117',
          'fld_2nd_earner_exemp')


# Column 2 applies unless the person has no eligible spouse (38101 "No").
_SPOUSE_COLUMN = ('~fld_38101',)


def _columns_apart(listed):
    """Each line of both columns as two printed lines under its words, the spouse's in a part
    of its own that prints only where column 2 applies."""
    printed = []
    for row in listed:
        if isinstance(row, Pair) and row.second.key in _BOTH:
            printed += [row.first, Heading('', printed_when=_SPOUSE_COLUMN),
                        dataclasses.replace(row.second, caption=row.first.caption), Heading('')]
        else:
            printed.append(row)
    return printed


def print_rows(listed):
    """Line 13 beside the rule that works it out, then what follows it; the lines the rules cite
    printed whole, the spouse's column only where it applies."""
    return printed_whole(_columns_apart(rules_beside(listed, ('fld_total_family_inc',))), _CITED)

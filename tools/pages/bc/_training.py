"""Rows shared by the employer training credit forms T1014-1 and T1014-2: the summary line of a
credit, a rate line and the employee identification."""

from pagegen.rows import DISPLAY, Amount, Caption, Check, Code, Free, Text


def summary(line, part, credit, code, key, number):
    """A summary line: where its amount comes from, the credit's bold name, its code and
    amount."""
    return [Caption('Enter the total credits calculated from line %d in Part %d' % (line, part)),
            Free(((0, 3, Caption('from all worksheets.', 'underline')),
                  (3, 3, Caption(credit, points=8, align='right')), (6, 1, Code(code)),
                  (7, 1, Amount(key, state=DISPLAY)), (8, 1, Caption(number))))]


def rate(text, number, column=None):
    """A fixed rate in the inner or the outer amount column."""
    inner = column == 'inner'
    return Free(((0, 3 if inner else 6, Caption('Applicable rate')),
                 (3 if inner else 6, 1, Code('X')),
                 (4 if inner else 7, 1, Caption(text, align='right')), (8, 1, Caption(number))))


def employee(name, number, program):
    return [Free(((0, 1, Caption('Employee name')), (1, 4, Caption('ITA identification number')),
                  (5, 3, Caption('Name of eligible program')))),
            Free(((0, 1, Text(name)), (1, 4, Text(number)), (5, 3, Text(program))))]


def enhanced_claim(key, schedule):
    """The enhanced credit's box; a check box's text does not wrap, so it ends on captions."""
    return [Free(((0, 8, Check(key, 'Check to claim this enhanced tax credit only if the employee '
                                    'is eligible to claim')),)),
            Caption('the disability amount on line 31600 of %s or if the employee is' % schedule),
            Caption('registered as an Indian under the Indian Act (Canada)')]

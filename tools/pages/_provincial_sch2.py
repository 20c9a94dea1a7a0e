"""The rows of the provincial Schedule 2 pages: the opening, the spouse's taxable income, and the
spouse's deductions, adjusted taxable income and transfer that end most of the pages. Manitoba,
Newfoundland and Labrador and Nova Scotia lay out the whole schedule alike (schedule2_rows): lines
1 to 4 the spouse's amounts and line 5 their total, lines 6 to 11 the spouse's adjusted taxable
income, line 12 the transfer to line 58640. The pension amount (line 2) follows the federal
Schedule 2 and the spouse's taxable income (line 6) the spouse's line 26000, so both are shown
only. The wording differs in the province's form, its
limits, its income threshold and rate, and a few phrasings."""

import dataclasses

from pagegen.rows import (DISPLAY, Amount, Caption, Check, Code, Free, Heading, Pair, Rule, Total,
                          rules_beside)


def printed_rows(listed):
    """The spouse's taxable income worked out from their provincial tax read as the one line of
    the form it is, the tax and what it comes to side by side under the words of both; the amount
    transferred beside the rule that works it out."""
    listed = [_income_line(row) if isinstance(row, Pair) and row.first.key == 'fld_SpF26000'
              else row for row in listed]
    return rules_beside(listed, ('fld_result',))


def _income_line(pair):
    """The page's pair of the spouse's tax and the rate it is divided by, as one printed line."""
    first, second = pair.first, pair.second
    rate = second.caption or ''
    if second.code == '=' and not rate.endswith('='):
        rate += ' ='
    # The sign stands in the words; the line's number at the row's end.
    cells = [(0, 1, Caption(' '.join(t for t in (first.caption, rate) if t))),
             (1, 1, dataclasses.replace(first, caption=None, code='', line=None, column='inner')),
             (2, 1, dataclasses.replace(second, caption=None, code='', line=None))]
    if second.line:
        cells.append((3, 1, Caption(str(second.line))))
    return Free(tuple(cells))


def opening_rows(scope='provincial'):
    return [
        Rule(),
        Heading('%s Amounts Transferred From Your Spouse or Common-Law Partner'
                % scope.capitalize()),
        Caption('Complete this schedule to claim a transfer of the unused part of your spouse\'s '
                'or common-law partner\'s %s amounts shown below.' % scope),
    ]


def age_rows(form, lead='Enter the amount', spouse='his or her'):
    return [
        Check('fld_overwrite_5902', 'overwrite'),
        Amount('fld_1', '%s from line 58080 of %s Form %s.' % (lead, spouse, form),
               code='59020', line='1'),
    ]


def overwritten(caption, check, code, key, number, span=4):
    """A spouse's amount the calculation sets unless overwrite keeps the typed one, on one row:
    the caption over span columns, the check box up to the code."""
    return Free(((0, span, Caption(caption, 'underline')),
                 (span, 6 - span, Check(check, 'overwrite')), (6, 1, Code(code)),
                 (7, 1, Amount(key)), (8, 1, Caption(number))))


def threshold_rows(threshold, spouse='his or her', subject='taxable income'):
    """The two captions of line 6: the taxable income up to the threshold, or the calculation."""
    return [
        Caption('Enter the amount from line 26000 of %s return if it is %s or less. If the'
                % (spouse, threshold)),
        Caption('%s is more than %s, enter instead the result of the following'
                % (subject, threshold)),
    ]


def transfer_rows(form, income_line, line24, *, line24_key='fld_SpLine24', basic_code=None,
                  adjusted_caption="Spouse's or common-law partner's adjusted taxable income:",
                  scope='Provincial', code_on_copy=True, state=DISPLAY):
    """The spouse's deductions, their adjusted taxable income and the transfer: the seven lines
    after income_line, the spouse's taxable income, which follows the total of the amounts.
    line24: the number of the spouse's CPP and EI total on their form; code_on_copy: line 59120's
    code stands on its copy rather than on the line itself; state: that of the calculated lines."""
    n = income_line
    return [
        Amount('fld_SpF58040', 'Amount from line 58040 of their Form %s' % form,
               code=basic_code, column='inner', line=str(n + 1)),
        Amount(line24_key, 'Amount from line %d of their Form %s' % (line24, form), code='+',
               column='inner', line=str(n + 2)),
        Amount('fld_SpF58560', 'Amount from line 58560 of their Form %s' % form, code='+',
               column='inner', line=str(n + 3)),
        Total('fld_b4F59120', 'Add lines %d to %d' % (n + 1, n + 3), code='=',
              copy='fld_b4F59120_1', copy_code='-', marks='=>', line=str(n + 4), state=state),
        Caption(adjusted_caption),
        Total('fld_59120', "Line %d minus line %d (if negative, enter '0')" % (n, n + 4),
              code='=' if code_on_copy else '59120=', copy='fld_59120_1',
              copy_code='59120-' if code_on_copy else '-', marks='=>', line=str(n + 5),
              state=state),
        Caption("Line %d minus line %d (if negative, enter '0')" % (n - 1, n + 5)),
        Amount('fld_result', '%s amounts transferred from your spouse or common-law partner'
               % scope, code='=', state=state, line=str(n + 6)),
        Caption('Enter this amount on line 58640 of your Form %s.' % form),
        Rule(),
    ]


def schedule2_rows(form, *, age, pension, tuition, threshold, income_from, income_key, rate,
                   line24, rate_code='', basic_code=None, adjusted_caption=None,
                   code_on_copy=True):
    """form: 'MB428'; age: the rows of line 1; pension: the text after the form on line 2;
    tuition: the text of line 4; threshold: the captions of line 6; income_from: the spouse's
    lines and form on line 6; income_key and rate: line 6's key and divisor text; the rest as
    transfer_rows."""
    transfer = {'adjusted_caption': adjusted_caption} if adjusted_caption else {}
    return opening_rows() + [
        Heading('Age amount', 10),
        Caption('(if your spouse or common-law partner was 65 years of age or older in tax year)'),
    ] + age + [
        Heading('Pension income amount', 10),
        Amount('fld_2', 'Enter the amount from line 58360 of his or her Form %s.%s'
               % (form, pension), code='59050+', state=DISPLAY, line='2'),
        Heading('Disability amount', 10),
        Amount('fld_3', 'Enter the amount from line 58440 of his or her Form %s.' % form,
               code='59070+', line='3'),
        Heading('Tuition and education amounts', 10),
        Amount('fld_4', tuition, code='59090+', line='4'),
        Amount('fld_5', 'Add lines 1 to 4.', code='=', state=DISPLAY, line='5'),
        Caption("Spouse's or common-law partner's taxable income:"),
    ] + threshold + [
        Pair(Amount('fld_SpF26000', 'calculation: amount from %s Form %s' % (income_from, form),
                    code='', state=DISPLAY),
             Amount(income_key, rate, code=rate_code, state=DISPLAY, column='inner', line='6')),
    ] + transfer_rows(form, 6, line24, basic_code=basic_code, code_on_copy=code_on_copy,
                      **transfer)

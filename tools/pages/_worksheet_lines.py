"""Lines the framework worksheet pages share."""

from pagegen.rows import DISPLAY, Amount

NOT_NEGATIVE = 'Line {0} minus line {1} (if negative, enter "0")'


def dependant_rows(who):
    """The lines that work a dependant's amount out of their net income."""
    return [
        Amount('fld_baseAmount', 'Base amount', state=DISPLAY),
        Amount('fld_depNetIncome', "%s's net income (line 23600 of their return)" % who,
               state=DISPLAY, sign='-'),
        Amount('fld_difference', NOT_NEGATIVE.format(1, 2), state=DISPLAY, sign='='),
        Amount('fld_maxAmount', 'Maximum amount', state=DISPLAY),
        Amount('fld_amountBeforeF5816', 'The lesser of line 3 and line 4', state=DISPLAY),
        Amount('fld_amountF5816',
               'Amount claimed for the same person as an eligible dependant (line 58160)',
               state=DISPLAY, sign='-'),
        Amount('fld_amount', 'Amount to claim: ' + NOT_NEGATIVE.format(5, 6).lower(),
               state=DISPLAY, sign='='),
    ]

"""The rows of a provincial Schedule 11 page that counts the months of study at a monthly rate
(Manitoba, Newfoundland and Labrador): the wording differs in the province, its tax form, its
rates and its income threshold only."""

import dataclasses

from pagegen.rows import (DISPLAY, Amount, Caption, Code, Free, Heading, Pair, Rule, Total,
                          rules_beside)

# The line of the federal Schedule 11 that carries the year's tuition amount (line 7 plus line 8).
FEDERAL_TUITION_LINE = 9
# Its Canadian fees and its foreign fees, which Yukon takes before the Canada training credit.
FEDERAL_FEES_LINE = 2
FEDERAL_FOREIGN_FEES_LINE = 8


def schedule11_rows(province, short, form, part_time, full_time, threshold, income_limit,
                    credits_line, claimed):
    return [
        Rule(),
        Heading('%s Tuition and Education Amounts' % province),
        Heading('Unused tuition and education amounts:', 8),
        Amount('fld_1', 'Enter your unused amounts from your last year notice of assessment or '
               'reassessment', line='1'),
        Amount('fld_2', 'Enter the amount from line %d of your federal Schedule 11'
               % FEDERAL_TUITION_LINE, code='59140', state=DISPLAY,
               column='inner', line='2'),
        Heading('Education amount for this tax year:', 8),
        Caption('If you ticked box 32005 of your federal Schedule 11, do not complete line 3.'),
        Caption('Instead, complete line 4 by adding the number of months you entered on line '
                '32010 and'),
        Caption(' line 32020 of your federal Schedule 11 (up to a maximum of 12 months).'),
        Caption('Number of months from line 32010'),
        Pair(Amount('fld_ColB_Edu_Month', 'of your federal Schedule 11', code='', state=DISPLAY,
                    number=True),
             Amount('fld_3', ' X $%d =' % part_time, code='59160+', state=DISPLAY, line='3')),
        Caption('Number of months from line 32020'),
        Pair(Amount('fld_ColC_Edu_Month', 'of your federal Schedule 11', code='', state=DISPLAY,
                    number=True),
             Amount('fld_4', ' X $%d =' % full_time, code='59180+', state=DISPLAY, line='4')),
        Heading('Total tuition and education amounts for the tax year', 8),
        Total('fld_5', 'Add lines 2 to 4', code='=', copy='fld_5_1', copy_code='+', marks='=>',
              state=DISPLAY, line='5'),
        Amount('fld_6', 'Total available tuition and education amounts', code='=', state=DISPLAY,
               line='6'),
        Caption('(Add lines 1 and 5)'),
        Caption('Enter the amount of your taxable income from line 26000 of your return if it is '
                + threshold),
        Caption('or less. If the amount is greater than %s, enter instead the result of the'
                % threshold),
        Amount('fld_7', 'following calculation: ' + income_limit, state=DISPLAY, column='inner',
               line='7'),
        Amount('fld_8', 'Enter the amount from %s of your Form %s' % (credits_line, form),
               code='-', state=DISPLAY, column='inner', line='8'),
        Amount('fld_9', "Line 7 minus line 8 (if negative, enter '0')", code='=', state=DISPLAY,
               column='inner', line='9'),
        Heading('Unused %s tuition and education amounts claimed for the tax year:' % short, 8),
        Total('fld_10', 'Enter the amount from line 1 or line 9, whichever is less.', code='-',
              copy='fld_10_1', marks='=>', state=DISPLAY, line='10'),
        Amount('fld_11', 'Line 9 minus line 10', code='=', state=DISPLAY, column='inner',
               line='11'),
        Caption('Tuition and education amounts for the tax year:'),
        Amount('fld_12', 'Enter the amount from line 5 or line 11, whichever is less.', code='+',
               state=DISPLAY, line='12'),
        Amount('fld_13', claimed, code='=', state=DISPLAY, line='13'),
        Caption('Add lines 10 and 12. Enter this amount on line 58560 of your Form %s.' % form),
        Heading('Transfer/Carryforward of unused amount'),
        Amount('fld_14', 'Amount from line 6', state=DISPLAY, line='14'),
        Amount('fld_15', 'Amount from line 13', code='-', state=DISPLAY, line='15'),
        Amount('fld_16', 'Total unused amount (Line 14 minus line 15)', code='=', state=DISPLAY,
               line='16'),
        Caption('If you are transferring an amount to another individual, continue on line 17.'),
        Caption('Otherwise, enter the amount from line 16 on line 21.'),
        Amount('fld_17', 'Enter the amount from line 5. (maximum $5,000)', state=DISPLAY,
               column='inner', line='17'),
        Amount('fld_18', 'Amount from line 12', code='-', state=DISPLAY, column='inner', line='18'),
        Amount('fld_19', "Maximum transferable, Line 17 minus line 18 (if negative, enter '0')",
               code='=', state=DISPLAY, column='inner', line='19'),
        Caption('You can transfer all or part of the amount on line 19 to your spouse or '
                'common-law partner, to his or her parent'),
        Caption('or grandparent, or to your parent or grandparent.'),
        Amount('fld_20', 'Provincial amount transferred', code='59200-', line='20'),
        Caption('Enter the amount you are transferring (cannot be more than line 19).'),
        Amount('fld_21', 'Unused provincial amount available to carry forward to a future year',
               code='=', state=DISPLAY, line='21'),
        Caption('Line 16 minus line 20'),
        Rule(),
    ]


def worded(rows, texts):
    """The rows with the headings and captions a province's form words its own way (for 2023
    where the shared wording says "the tax year")."""
    return [dataclasses.replace(row, text=texts[row.text])
            if isinstance(row, (Heading, Caption)) and row.text in texts else row for row in rows]


def printed_rows(listed):
    """The paper's lines: the months as the form reads them, and line 13 beside its rule."""
    return rules_beside(months_printed(listed), ('fld_13',))


def months_printed(listed):
    """On paper a line of months reads as the form's: the caption above it, the months, the rate
    and the amount they come to on one line, with the amount's line code."""
    printed = []
    for row in listed:
        if isinstance(row, Pair) and row.first.number and printed and isinstance(
                printed[-1], Caption):
            above = printed.pop()
            caption = ' '.join((above.text, row.first.caption, row.second.caption.strip()))
            cells = [(0, 1, Caption(caption)), (2, 1, row.first),
                     (3, 1, dataclasses.replace(row.second, code=None))]
            if row.second.code and row.second.code[0].isdigit():
                cells.insert(1, (1, 1, Code(row.second.code.rstrip('+-='))))
            if row.second.line:
                # The amount's line number, at the right as on the page.
                cells.append((8, 1, Caption(row.second.line)))
            row = Free(tuple(cells))
        printed.append(row)
    return printed

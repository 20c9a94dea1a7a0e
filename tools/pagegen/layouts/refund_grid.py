"""The refund or balance owing page: Step 6, then the result with the Ontario fund and the
preparer, then the filing status.

The table gives STEP6, ONTARIO (captions and amounts), PREPARER (texts), FEE_BUTTONS and
STATUS_BUTTONS.

Step 6 grid columns: 0 description, 1 code of a left amount, 2 left amount, 3 text after it,
4 line code, 5 inner amount, 6 marks or a plain sign, 7 outer amount (column None), 8 form line
number. Headings are 10-point, smaller ones 8-point; an underlined caption describes the next
line. A Pair is a typed left amount and the computed line beside it; a Total's copy stands in
the outer column.
"""

from functools import partial

from pagegen import uiwriter
from pagegen.rows import (CALCULATED, DISPLAY, Amount, Caption, Heading, Pair, Radios, Total,
                          Text, is_line_code, result_rows, unplaced)
from pagegen.uiwriter import (Grid, RIGHT, code_box, font, label, named_note, radio, text_edit,
                              text_prop)

AMOUNT_COLUMN = {'inner': 5, None: 7}

amount = partial(uiwriter.amount, width=100)

COLUMNS = 9


def step6(form):
    form.open('gridLayout')
    form.item(0, 0, form.hline(), COLUMNS)
    for r, row in enumerate(form.page.STEP6, start=1):
        num = getattr(row, 'line', None)
        if isinstance(row, Heading):
            form.item(r, 0, label(form, row.text, extra=font(row.points)), COLUMNS - 1)
        elif isinstance(row, Caption) and row.name:
            # A note the page's code shows or hides, under the name the table gives it.
            form.item(r, 0, named_note(row), COLUMNS - 1)
        elif isinstance(row, Caption):
            form.item(r, 0, label(form, row.text, 'UnderlineLabel'), 4)
        elif isinstance(row, Amount) and not is_line_code(row.code):
            form.item(r, 0, label(form, row.caption, 'UnderlineLabel'), 4)
            column = AMOUNT_COLUMN[row.column]
            form.item(r, column - 1, label(form, row.code, extra=RIGHT))
            form.item(r, column, amount(row.key, row.state))
        elif isinstance(row, Amount):
            form.item(r, 0, label(form, row.caption, 'UnderlineLabel'), 4)
            form.item(r, 4, code_box(form, row.code))
            form.item(r, AMOUNT_COLUMN[row.column], amount(row.key, row.state))
        elif isinstance(row, Pair):
            first, row = row.first, row.second
            num = row.line
            form.item(r, 0, label(form, first.caption, 'UnderlineLabel'))
            form.item(r, 1, code_box(form, first.code))
            form.item(r, 2, amount(first.key, first.state))
            form.item(r, 3, label(form, first.after))
            form.item(r, 4, code_box(form, row.code))
            form.item(r, 5, amount(row.key, row.state))
        elif isinstance(row, Total):
            form.item(r, 0, label(form, row.caption, 'UnderlineLabel'), 4)
            form.item(r, 4, code_box(form, row.code))
            form.item(r, 5, amount(row.key, row.state))
            form.item(r, 6, label(form, row.marks, extra=RIGHT))
            form.item(r, 7, amount(row.copy, DISPLAY))
        else:
            raise unplaced('refund grid', row)
        if num:
            form.item(r, 8, label(form, num))
    form.close()


def result_and_preparer(form):
    form.open('gridLayout_2')
    form.item(0, 0, label(form, 'This is final tax return result', extra=font(10)), 6)
    form.item(1, 0, label(form, 'Refund', extra=font(10)))
    form.item(1, 1, code_box(form, '48400'))
    form.item(1, 2, amount('fld_484', CALCULATED))
    form.item(1, 3, label(form, 'Balance owing', extra=font(10) + RIGHT))
    form.item(1, 4, code_box(form, '48500'))
    form.item(1, 5, amount('fld_485', CALCULATED))

    form.item(2, 0, label(form, 'Ontario opportunities fund (Ontario only)', extra=font(10)), 3)
    form.item(2, 3, label(form, 'Professional tax return preparer information', extra=font(10)), 3)

    r = 3
    for row in form.page.ONTARIO:
        if isinstance(row, Caption):
            form.item(r, 0, label(form, row.text), 3)
        elif isinstance(row, Amount):
            form.item(r, 0, label(form, row.caption, 'UnderlineLabel'))
            form.item(r, 1, code_box(form, row.code))
            form.item(r, 2, amount(row.key, row.state))
        else:
            raise unplaced('refund grid', row, ' in ONTARIO')
        r += 1

    r = 3
    form.item(r, 3, ['<widget class="QPushButton" name="btnCOPY_TAXPREPARER_INFO">']
              + text_prop('Copy preparer info from preference') + ['</widget>'], 3)
    r += 1
    for row in form.page.PREPARER:
        if not isinstance(row, Text):
            raise unplaced('refund grid', row, ' in PREPARER')
        if row.caption:
            form.item(r, 3, label(form, row.caption))
        form.item(r, 4, text_edit(row.key, row.max_length, row.mask), 2)
        r += 1
    form.item(r, 3, label(form, '49000 - Was a fee charged?'))
    box = ['<layout class="QHBoxLayout" name="horizontalLayout">']
    for i, text in enumerate(form.page.FEE_BUTTONS):
        # Line 49000 is answered by the calculation ("not answered") each time it runs.
        button = radio(form, 'fld_490', i, text, closed=True)
        box += [' <item>'] + ['  ' + line for line in button] + [' </item>']
    box += ['</layout>']
    form.item(r, 4, box, 2)
    form.close()


def filing_status(form):
    form.open('gridLayout_3')
    form.item(0, 0, label(form, 'Netfile/Efile Filing Status', extra=font(10)), 4)
    for i, text in enumerate(form.page.STATUS_BUTTONS):
        form.item(1, i, radio(form, 'fld_FileStatus', i, text))
    form.item(2, 0, label(form, 'Confirmation/Error:'))
    form.item(2, 1, text_edit('fld_ConfirmCode'), 3)
    form.item(3, 0, label(form, 'Date:'))
    form.item(3, 1, text_edit('fld_FileDate'), 3)
    form.close()


def build(page, table):
    form = Grid()
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    step6(form)
    result_and_preparer(form)
    filing_status(form)
    form.out += ['   <item>'] + ['    ' + line for line in form.hline()] + ['   </item>']
    form.out += uiwriter.vertical_spacer_item() + ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'StringLineEdit', 'UnderlineLabel'], form.groups)
    return '\n'.join(form.out)


def print_rows(table, listed):
    """The page's rows as it shows them, the parts this layout places itself included."""
    return (list(table.STEP6) + result_rows() + list(table.ONTARIO)
            + [Heading('Professional tax return preparer information')] + list(table.PREPARER)
            + [Radios('fld_490', tuple(table.FEE_BUTTONS), caption='49000 - Was a fee charged?')])

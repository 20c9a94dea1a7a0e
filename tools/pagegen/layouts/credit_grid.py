"""Grids of credit and tax lines with an inner and an outer amount column.

The table gives GRIDS, (layout name, rows) each, and RIGHT_CAPTIONS, the captions aligned right.

Grid columns: 0 caption, 1 code of a left amount, 2 left amount, 3 inner code, 4 inner amount,
5 marks, 6 outer code, 7 outer amount (column None), 8 form line number. A code that starts with
a digit is a CRA line code (white on black); anything else is a plain sign in its place.
An Amount's check box takes the caption's place; its result is a bold label right of the caption
(or in its place); a Total's copy stands outside; a Pair is a left amount and an inner one whose
caption shares the inner code's cell; a Value stands where an outer amount would.
"""

from functools import partial

from pagegen import uiwriter
from pagegen.rows import (DISPLAY, Amount, Caption, Check, Heading, Pair, Rule, Total,
                          Value, is_line_code, unplaced)
from pagegen.uiwriter import Grid, RIGHT, code_box, font, label, prop, text_prop

COLUMNS = 9
CODE_COL = {'left': 1, 'inner': 3, None: 6}
AMOUNT_COL = {'left': 2, 'inner': 4, None: 7}

amount = partial(uiwriter.amount, width=90)


def caption(form, text):
    return label(form, text, 'UnderlineLabel', RIGHT if text in form.page.RIGHT_CAPTIONS else ())


def code_label(form, code):
    return code_box(form, code) if is_line_code(code) else label(form, code, extra=RIGHT)


def check_box(key, text, enabled=True):
    body = ['<widget class="StyledCheckBox" name="%s">' % key]
    body += prop('focusPolicy', '<enum>Qt::StrongFocus</enum>')
    if not enabled:
        body += prop('enabled', '<bool>false</bool>')
    return body + text_prop(text) + ['</widget>']


def grid(form, name, rows):
    form.open(name)
    for r, row in enumerate(rows):
        num = getattr(row, 'line', None)
        if isinstance(row, Rule):
            form.item(r, 0, form.hline(), COLUMNS)
        elif isinstance(row, (Heading, Caption)):
            extra = font(row.points) if isinstance(row, Heading) else ()
            form.item(r, 0, label(form, row.text, extra=extra), COLUMNS - 1)
        elif isinstance(row, Amount) and row.check:
            form.item(r, 0, check_box(row.check.key, row.check.text), 3)
            form.item(r, 3, code_label(form, row.code))
            form.item(r, 4, amount(row.key, row.state))
        elif isinstance(row, Amount) and row.result:
            if row.caption:
                form.item(r, 0, caption(form, row.caption), 3)
                form.item(r, 3, label(form, row.result, 'UnderlineLabel', font(8) + RIGHT), 3)
            else:
                form.item(r, 0, label(form, row.result, 'UnderlineLabel', font(8)), 6)
            form.item(r, 6, code_label(form, row.code))
            form.item(r, 7, amount(row.key, row.state))
        elif isinstance(row, Amount):
            column = row.column
            form.item(r, 0, caption(form, row.caption), CODE_COL[column] if column != 'left' else 1)
            if row.code:
                form.item(r, CODE_COL[column], code_label(form, row.code))
            form.item(r, AMOUNT_COL[column], amount(row.key, row.state))
        elif isinstance(row, Check):
            form.item(r, 0, check_box(row.key, row.text, enabled=row.enabled), 3)
        elif isinstance(row, Total):
            form.item(r, 0, caption(form, row.caption), 3)
            form.item(r, 3, code_label(form, row.code))
            form.item(r, 4, amount(row.key, row.state))
            form.item(r, 5, label(form, row.marks, extra=RIGHT))
            if row.copy_code:
                form.item(r, 6, code_label(form, row.copy_code))
            form.item(r, 7, amount(row.copy, DISPLAY))
        elif isinstance(row, Value):
            form.item(r, 0, label(form, row.caption), 3)
            form.item(r, 6, code_label(form, row.code))
            form.item(r, 7, label(form, row.text))
        elif isinstance(row, Pair):
            first, second = row.first, row.second
            num = second.line
            form.item(r, 0, caption(form, first.caption))
            form.item(r, 1, code_label(form, first.code))
            form.item(r, 2, amount(first.key, first.state))
            # The credit's caption and code share the inner code cell.
            box = ['<layout class="QHBoxLayout" name="%s">' % form.name('horizontalLayout')]
            for widget in (caption(form, second.caption), code_label(form, second.code)):
                box += [' <item>'] + ['  ' + line for line in widget] + [' </item>']
            form.item(r, 3, box + ['</layout>'])
            form.item(r, 4, amount(second.key, second.state))
        else:
            raise unplaced('credit grid', row)
        if num:
            form.item(r, 8, label(form, num))
    form.close()


def build(page, table):
    form = Grid()
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    for name, rows in table.GRIDS:
        grid(form, name, rows)
    form.out += ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'UnderlineLabel', 'StyledCheckBox'])
    return '\n'.join(form.out)

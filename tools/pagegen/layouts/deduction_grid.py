"""A grid of deduction lines: descriptions, line codes, amounts and the form's line number.

Grid columns: 0 description, 1 code of a first amount, 2 first amount (or a text), 3 second
description, 4 line code, 5 amount, 6 form line number.

Row kinds:
  head   text            a bold 12-point step heading
  sub    text            a bold 10-point heading
  note   text            a plain line of explanation
  amt    num, code, text, key, state
                         one amount; state is 'edit', 'calc' (read-only) or 'copy' (disabled)
  pair   first (code, text, key), num, code, text, key
                         two amounts on one row (a gross figure and its deduction)
  specify num, code, text, key, spec_key
                         a text that says what an amount is, then the amount
  total  num, code, text, key, copy_key, arrow
                         a computed total, then its disabled copy in the right-hand column
  final  num, code, text, key, caption
                         the last line with its bold caption

The table gives GRIDS, (layout name, rows) each, and TEXT_MAX_LENGTH, the editor length of the
texts whose field sets none of its own.
"""


from pagegen import uiwriter
from pagegen.uiwriter import Grid, label, prop

COLUMNS = 7


def font(points, bold=True):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>' if bold else '    <weight>50</weight>',
            '    <bold>%s</bold>' % ('true' if bold else 'false'), '   </font>', '  </property>']


def code_label(form, code):
    return label(form, code, extra=prop('styleSheet',
                                        '<string>background: black; color: white</string>')
                 + prop('alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>'))


def amount(key, state):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    if state == 'calc':
        body += prop('readOnly', '<bool>true</bool>')
    if state == 'copy':
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def text_edit(form, key):
    body = ['<widget class="StringLineEdit" name="%s">' % key]
    if key in form.text_lengths:
        body += prop('maxLength', '<number>%d</number>' % form.text_lengths[key])
    return body + ['</widget>']


def grid(form, layout_name, rows):
    form.open(layout_name)
    for r, row in enumerate(rows):
        kind = row[0]
        if kind in ('head', 'sub', 'note'):
            extra = font(12) if kind == 'head' else font(10) if kind == 'sub' else []
            form.item(r, 0, label(form, row[1], extra=extra), COLUMNS - 1)
            continue
        if kind == 'amt':
            _, num, code, text, key, state = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'), 4)
            if code:
                form.item(r, 4, code_label(form, code))
            form.item(r, 5, amount(key, state))
        elif kind == 'pair':
            _, (code_a, text_a, key_a), num, code, text, key = row
            form.item(r, 0, label(form, text_a, 'UnderlineLabel'))
            form.item(r, 1, code_label(form, code_a))
            form.item(r, 2, amount(key_a, 'edit'))
            form.item(r, 3, label(form, text, 'UnderlineLabel'))
            form.item(r, 4, code_label(form, code))
            form.item(r, 5, amount(key, 'edit'))
        elif kind == 'specify':
            _, num, code, text, key, spec_key = row
            if text.endswith('(Specify:)'):
                form.item(r, 0, label(form, text, 'UnderlineLabel'), 2)
            else:
                form.item(r, 0, label(form, text, 'UnderlineLabel'))
                form.item(r, 1, label(form, 'Specify:'))
            form.item(r, 2, text_edit(form, spec_key), 2)
            form.item(r, 4, code_label(form, code))
            form.item(r, 5, amount(key, 'edit'))
        elif kind == 'total':
            _, num, code, text, key, copy_key, arrow = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'))
            form.item(r, 1, code_label(form, code))
            form.item(r, 2, amount(key, 'calc'))
            if arrow:
                form.item(r, 3, label(form, '=>', extra=prop(
                    'alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>')))
            form.item(r, 4, label(form, '-', extra=prop(
                'alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>')))
            form.item(r, 5, amount(copy_key, 'copy'))
        elif kind == 'final':
            _, num, code, text, key, caption = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'), 2)
            form.item(r, 3, label(form, caption, extra=font(10) + prop(
                'alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>')))
            form.item(r, 4, code_label(form, code))
            form.item(r, 5, amount(key, 'calc'))
        if num:
            form.item(r, 6, label(form, num))
    form.close()


def hline(form, name):
    form.out += ['   <item>'] + ['    ' + line for line in uiwriter.hline(name, ' ')] + ['   </item>']


def build(page, table):
    form = Grid()
    form.text_lengths = table.TEXT_MAX_LENGTH
    form.out += uiwriter.page_frame(page, 900, 1400, auto_fill=False)
    hline(form, 'line')
    for name, rows in table.GRIDS:
        grid(form, name, rows)
    hline(form, 'line_2')
    form.out += uiwriter.vertical_spacer_item() + ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'StringLineEdit', 'UnderlineLabel'])
    return '\n'.join(form.out)

"""Grids of lines, one row per grid row, each grid closed by a row of spacers that sets the column
widths.

The table gives GRIDS, (layout name, rows, options of grid()) each, TEXT_MAX_LENGTH and WIDTHS,
the (width, fixed) of each column's closing spacer.

Grid columns: 0 indent, 1-3 caption, 4 box of an inner amount, 5 inner amount, 6 second caption,
7 line box, 8 main amount, 9 minus sign, 10 line box of a right amount, 11 right amount,
12 plain number label.

Row kinds:
  title   text                          a bold 12-point step title
  caption text [points]                 a caption row without an amount
  amt     text, box, key, column, kind, [number], [result caption]
                                        one amount; column is 'inner', 'main' or 'right';
                                        kind is 'entry' or 'calc' (disabled, display only)
  pair    text, short, box, key, text, box, key
                                        an inner gross amount and its allowable deduction
  specify text, box, key, spec_key, span, [number]
                                        a text saying what the amount is, then the amount
  total   text, box, key, copy_key, number
                                        a calculated total and its copy in the right column
"""

from pagegen import uiwriter
from pagegen.uiwriter import Grid, label, prop

BOX_COL = {'inner': 4, 'main': 7, 'right': 10}
RIGHT = '<set>Qt::AlignRight|Qt::AlignVCenter</set>'


def font(points):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>', '    <bold>true</bold>', '   </font>', '  </property>']


def box(form, code):
    return label(form, code, extra=prop('styleSheet',
                                        '<string>background: black; color: white</string>')
                 + prop('alignment', RIGHT))


def amount(key, kind):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    if kind == 'calc':
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def text_edit(form, key):
    body = ['<widget class="StringLineEdit" name="%s">' % key]
    if key in form.page.TEXT_MAX_LENGTH:
        body += prop('maxLength', '<number>%d</number>' % form.page.TEXT_MAX_LENGTH[key])
    return body + ['</widget>']


def spacer(form, width, height, fixed, horizontal=True):
    return ['<spacer name="%s">' % form.name('spacer'),
            '  <property name="orientation">',
            '   <enum>Qt::%s</enum>' % ('Horizontal' if horizontal else 'Vertical'),
            '  </property>', '  <property name="sizeType">',
            '   <enum>QSizePolicy::%s</enum>' % ('Fixed' if fixed else 'Expanding'),
            '  </property>', '  <property name="sizeHint" stdset="0">', '   <size>',
            '    <width>%d</width>' % width, '    <height>%d</height>' % height, '   </size>',
            '  </property>', '</spacer>']


def minus(form):
    return label(form, '-', extra=prop('alignment', RIGHT))


def grid(form, layout_name, rows, first=False, last=False, deduction_width=None):
    form.out += ['   <item>', '    <layout class="QGridLayout" name="%s">' % layout_name]
    form.item(0, 0, spacer(form, 1, 28, True, horizontal=False))
    if first:
        form.item(0, 1, uiwriter.hline('line'), 19)
        form.item(0, 20, spacer(form, 10, 20, True))
    r = 0
    for r, row in enumerate(rows, start=1):
        kind = row[0]
        if kind == 'title':
            form.item(r, 1, label(form, row[1], extra=font(12)), 11)
        elif kind == 'caption':
            extra = font(row[2]) if len(row) > 2 else []
            form.item(r, 1, label(form, row[1], extra=extra), 11)
        elif kind == 'amt':
            text, code, key, column, state = row[1:6]
            number = row[6] if len(row) > 6 else ''
            result = row[7] if len(row) > 7 else ''
            span = 3 if column == 'inner' else 5 if result else 6 if column == 'main' else 9
            form.item(r, 1, label(form, text, 'UnderlineLabel'), span)
            if result:
                form.item(r, 6, label(form, result, extra=font(10) + prop('alignment', RIGHT)), 4)
            form.item(r, BOX_COL[column], box(form, code))
            form.item(r, BOX_COL[column] + 1, amount(key, state))
            if number:
                form.item(r, 12, label(form, number))
        elif kind == 'pair':
            text, short, code_a, key_a, text_b, code_b, key_b = row[1:]
            form.item(r, 1, label(form, text, 'UnderlineLabel'), 2)
            form.item(r, 3, label(form, short, extra=prop('alignment', RIGHT)))
            form.item(r, 4, box(form, code_a))
            form.item(r, 5, amount(key_a, 'entry'))
            form.item(r, 6, label(form, text_b, 'UnderlineLabel'))
            form.item(r, 7, box(form, code_b))
            form.item(r, 8, amount(key_b, 'entry'))
        elif kind == 'specify':
            text, code, key, spec_key, span = row[1:6]
            number = row[6] if len(row) > 6 else ''
            form.item(r, 1, label(form, text, 'UnderlineLabel'))
            form.item(r, 2, label(form, 'Specify:', extra=prop('alignment', RIGHT)))
            form.item(r, 3, text_edit(form, spec_key), span)
            form.item(r, 7, box(form, code))
            form.item(r, 8, amount(key, 'entry'))
            if number:
                form.item(r, 12, label(form, number))
        elif kind == 'total':
            text, code, key, copy_key, number = row[1:]
            form.item(r, 1, label(form, text, 'UnderlineLabel'), 6)
            form.item(r, 7, box(form, code))
            form.item(r, 8, amount(key, 'calc'))
            form.item(r, 9, minus(form))
            form.item(r, 11, amount(copy_key, 'calc'))
            if number:
                form.item(r, 12, label(form, number))
    if last:
        r += 1
        form.item(r, 1, uiwriter.hline('line1'), 19)
    r += 1
    for col, (width, fixed) in enumerate(form.page.WIDTHS):
        if col == 6 and deduction_width:
            width = deduction_width
        form.item(r, col, spacer(form, width, 20, fixed))
    form.out += ['    </layout>', '   </item>']


def build(page, table):
    form = Grid(rowspan_attr=True)
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    for name, rows, options in table.GRIDS:
        grid(form, name, rows, **options)
    form.out += ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'StringLineEdit', 'UnderlineLabel'])
    return '\n'.join(form.out)

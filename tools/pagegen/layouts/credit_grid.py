"""Grids of credit and tax lines with an inner and an outer amount column.

The table gives GRIDS, (layout name, rows) each, and RIGHT_CAPTIONS, the captions aligned right.

Grid columns: 0 caption, 1 code of a left amount, 2 left amount, 3 inner code, 4 inner amount,
5 marks, 6 outer code, 7 outer amount, 8 form line number. A code that starts with a digit is a
CRA line code (white on black); anything else is a plain sign in its place.

Row kinds:
  hline                       a sunken horizontal rule
  head   text, style          a label over the caption column; style None, 'h12' or 'b8'
  amt    num, code, text, key, state, column
                              one amount; state 'edit', 'calc' (read-only) or 'show' (disabled);
                              column 'in' or 'out'
  check  num, code, box, text, key
                              a check box in the caption's place, its read-only amount inside
  flag   key, text            a disabled check box on a row of its own
  total  num, code, text, key, marks, outer_code
                              a read-only inner subtotal, marks, and its disabled copy outside
  rate   num, sign, text, value
  bold   num, code, text, bold, key
                              a read-only outer amount under a caption, with a bold label right
  fund   num, (code, text, key), (code, text, key)
                              the left net cost and the inner allowable credit
"""

from pagegen import uiwriter
from pagegen.uiwriter import Grid, RIGHT, label, prop, text_prop

COLUMNS = 9
CODE_COL = {'left': 1, 'in': 3, 'out': 6}
AMOUNT_COL = {'left': 2, 'in': 4, 'out': 7}


def font(points):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>', '    <bold>true</bold>', '   </font>', '  </property>']



def caption(form, text):
    return label(form, text, 'UnderlineLabel', RIGHT if text in form.page.RIGHT_CAPTIONS else ())


def code_label(form, code):
    if code[0].isdigit():
        return label(form, code, extra=prop(
            'styleSheet', '<string>background: black; color: white</string>') + RIGHT)
    return label(form, code, extra=RIGHT)


def amount(key, state):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    body += prop('minimumSize', '<size><width>90</width><height>0</height></size>')
    if state == 'calc':
        body += prop('readOnly', '<bool>true</bool>')
    if state in ('copy', 'show'):
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def check_box(key, text, enabled=True):
    body = ['<widget class="StyledCheckBox" name="%s">' % key]
    body += prop('focusPolicy', '<enum>Qt::StrongFocus</enum>')
    if not enabled:
        body += prop('enabled', '<bool>false</bool>')
    return body + text_prop(text) + ['</widget>']


def hline(form):
    return uiwriter.hline(form.name('line'))


def grid(form, name, rows):
    form.open(name)
    for r, row in enumerate(rows):
        kind = row[0]
        num = None
        if kind == 'hline':
            form.item(r, 0, hline(form), COLUMNS)
        elif kind == 'head':
            _, text, style = row
            extra = font(12) if style == 'h12' else ()
            form.item(r, 0, label(form, text, extra=extra), COLUMNS - 1)
        elif kind == 'amt':
            _, num, code, text, key, state, column = row
            form.item(r, 0, caption(form, text), CODE_COL[column] if column != 'left' else 1)
            if code:
                form.item(r, CODE_COL[column], code_label(form, code))
            form.item(r, AMOUNT_COL[column], amount(key, state))
        elif kind == 'check':
            _, num, code, box, text, key = row
            form.item(r, 0, check_box(box, text), 3)
            form.item(r, 3, code_label(form, code))
            form.item(r, 4, amount(key, 'calc'))
        elif kind == 'flag':
            _, key, text = row
            form.item(r, 0, check_box(key, text, enabled=False), 3)
        elif kind == 'total':
            _, num, code, text, key, state, marks, outer_code = row
            form.item(r, 0, caption(form, text), 3)
            form.item(r, 3, code_label(form, code))
            form.item(r, 4, amount(key, state))
            form.item(r, 5, label(form, marks, extra=RIGHT))
            if outer_code:
                form.item(r, 6, code_label(form, outer_code))
            form.item(r, 7, amount(key + '_1', 'copy'))
        elif kind == 'rate':
            _, num, sign, text, value = row
            form.item(r, 0, label(form, text), 3)
            form.item(r, 6, code_label(form, sign))
            form.item(r, 7, label(form, value))
        elif kind == 'bold':
            _, num, code, text, bold, key = row
            if text:
                form.item(r, 0, caption(form, text), 3)
                form.item(r, 3, label(form, bold, 'UnderlineLabel', font(8) + RIGHT), 3)
            else:
                form.item(r, 0, label(form, bold, 'UnderlineLabel', font(8)), 6)
            form.item(r, 6, code_label(form, code))
            form.item(r, 7, amount(key, 'calc'))
        elif kind == 'fund':
            _, num, (code_a, text_a, key_a), (code_b, text_b, key_b) = row
            form.item(r, 0, caption(form, text_a))
            form.item(r, 1, code_label(form, code_a))
            form.item(r, 2, amount(key_a, 'edit'))
            # The credit's caption and code share the inner code cell.
            box = ['<layout class="QHBoxLayout" name="%s">' % form.name('horizontalLayout')]
            for widget in (caption(form, text_b), code_label(form, code_b)):
                box += [' <item>'] + ['  ' + line for line in widget] + [' </item>']
            form.item(r, 3, box + ['</layout>'])
            form.item(r, 4, amount(key_b, 'calc'))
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

"""The federal tax on taxable income and the first credits: the heading block with line 35, the
five-column bracket table (lines 36 to 43) and Part B.

The table gives BRACKET_HEADINGS, BRACKETS and PART_B.

Bracket grid columns: 0 row text, then per bracket column c a sign at 1 + 2c and the amount or
fixed value at 2 + 2c, and the boxed line number at 11.

Part B grid columns: 0 text, 1 overwrite box, 2 code of the count, 3 count, 4 text after it,
5 line code, 6 amount, 7 form line number.

Part B row kinds:
  head   text                      a bold 12-point heading
  sub    text                      a bold 8-point heading
  note   text                      a plain line of description above the next line
  amt    num, code, text, key, state
                                   one amount; state is 'edit' or 'calc' (read-only)
  kids                             the 30499 count with its overwrite box, then line 30500
  total  num, text, key            the subtotal, with a plain "=" for its code
"""

from pagegen import uiwriter
from pagegen.uiwriter import Grid, RIGHT, label, prop, text_prop

BRACKET_COLUMNS = 12
PART_B_COLUMNS = 8


def font(points):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>', '    <bold>true</bold>', '   </font>', '  </property>']


CENTRE = prop('alignment', '<set>Qt::AlignCenter</set>')
BOX = prop('frameShape', '<enum>QFrame::Box</enum>')
WRAP = prop('wordWrap', '<bool>true</bool>')


def code_label(form, code):
    return label(form, code, extra=prop('styleSheet',
                                        '<string>background: black; color: white</string>')
                 + RIGHT)


def amount(key, state):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    body += prop('minimumSize', '<size><width>90</width><height>0</height></size>')
    if state == 'calc':
        body += prop('readOnly', '<bool>true</bool>')
    return body + ['</widget>']


def check_box(key, text):
    return (['<widget class="StyledCheckBox" name="%s">' % key] + text_prop(text)
            + ['</widget>'])


def hline_widget(form):
    return uiwriter.hline(form.name('line'))


def heading_block(form):
    form.open('gridLayout')
    form.item(0, 0, hline_widget(form), 3)
    form.item(1, 0, label(form, 'Step 5 - Federal tax (formerly Schedule 1)', extra=font(12)), 3)
    form.item(2, 0, label(form, 'Part A - Federal tax on taxable income', extra=font(12)), 3)
    form.item(3, 0, label(form, 'Amount from line 26000.'), 3)
    form.item(4, 0, label(form, 'However, if you are electing under section 217, enter the amount '
                          'from line 260 of your return or'), 3)
    form.item(5, 0, label(form, 'the amount from line 16 of Schedule A, whichever amount is '
                          'greater.', 'UnderlineLabel'))
    form.item(5, 1, amount('fld_T1F260', 'calc'))
    form.item(5, 2, label(form, '35'))
    form.close()


def bracket_table(form):
    form.open('gridLayout1')
    form.item(0, 0, label(form, 'Complete the appropriate column depending on the amount on '
                          'line 35'), BRACKET_COLUMNS)
    form.item(1, 0, label(form, 'Amount on line 26000.'))
    for c, text in enumerate(form.page.BRACKET_HEADINGS):
        # The headings wrap so that the five columns take no more than their amounts.
        form.item(1, 2 + 2 * c, label(form, text, extra=BOX + CENTRE + WRAP))
    r = 2
    for line, text, sign, values in form.page.BRACKETS:
        if text:
            form.item(r, 0, label(form, text))
        for c, value in enumerate(values):
            if sign:
                form.item(r, 1 + 2 * c, label(form, sign))
            if value.startswith('fld_'):
                form.item(r, 2 + 2 * c, amount(value, 'calc'))
            else:
                form.item(r, 2 + 2 * c, label(form, value, extra=RIGHT))
        form.item(r, BRACKET_COLUMNS - 1, label(form, line, extra=BOX))
        r += 1
    form.item(r, 0, label(form, 'Enter the amount from line 42 above.'))
    form.item(r, BRACKET_COLUMNS - 2, amount('fld_9', 'calc'))
    form.item(r, BRACKET_COLUMNS - 1, label(form, '43'))
    form.close()


def part_b(form):
    form.open('gridLayout2')
    for r, row in enumerate(form.page.PART_B):
        kind = row[0]
        if kind == 'head':
            form.item(r, 0, label(form, row[1], extra=font(12)), PART_B_COLUMNS)
        elif kind == 'sub':
            form.item(r, 0, label(form, row[1], extra=font(8)), PART_B_COLUMNS)
        elif kind == 'note':
            form.item(r, 0, label(form, row[1]), PART_B_COLUMNS - 1)
        elif kind == 'amt':
            _, num, code, text, key, state = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'), 5)
            form.item(r, 5, code_label(form, code))
            form.item(r, 6, amount(key, state))
            form.item(r, 7, label(form, num))
        elif kind == 'kids':
            form.item(r, 0, label(form, 'this amount', 'UnderlineLabel'))
            form.item(r, 1, check_box('fld_ws_30499_overwrite', 'overwrite'))
            form.item(r, 2, code_label(form, '30499'))
            form.item(r, 3, amount('fld_30499', 'edit'))
            form.item(r, 4, label(form, ' X $2,499 =', 'UnderlineLabel'))
            form.item(r, 5, code_label(form, '30500+'))
            form.item(r, 6, amount('fld_30500', 'calc'))
            form.item(r, 7, label(form, '7'))
        elif kind == 'total':
            _, num, text, key = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'), 5)
            form.item(r, 5, label(form, '=', extra=RIGHT))
            form.item(r, 6, amount(key, 'edit'))
            form.item(r, 7, label(form, num))
    form.item(len(form.page.PART_B), 0, hline_widget(form), PART_B_COLUMNS)
    form.close()


def build(page, table):
    form = Grid()
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    heading_block(form)
    bracket_table(form)
    part_b(form)
    form.out += ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'StyledCheckBox', 'UnderlineLabel'])
    return '\n'.join(form.out)

"""The refund or balance owing page: Step 6, then the result with the Ontario fund and the
preparer, then the filing status.

The table gives STEP6 (rows below), ONTARIO, PREPARER, FEE_BUTTONS and STATUS_BUTTONS.

Step 6 grid columns: 0 description, 1 code of a left amount, 2 left amount, 3 text after it,
4 line code, 5 inner amount, 6 arrow, 7 outer amount, 8 form line number.

Step 6 row kinds:
  head   text            a bold 10-point step heading
  sub    text            a bold 8-point heading
  note   text            a plain line of description above the next line
  amt    num, code, text, key, state, column
                         one amount; state is 'edit' or 'calc' (read-only); column 5 or 7
  left   (code, text, key, after), num, code, key
                         a typed amount with its own code, then the computed line on the same row
  total  num, code, text, key, copy_key
                         a computed total, then its disabled copy in the outer column
  diff   num, text, key  the difference, with a plain "=" for its code
"""

from pagegen import uiwriter
from pagegen.uiwriter import Grid, RIGHT, label, prop, text_prop

COLUMNS = 9


def font(points, bold=True):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>' if bold else '    <weight>50</weight>',
            '    <bold>%s</bold>' % ('true' if bold else 'false'), '   </font>', '  </property>']



def code_label(form, code):
    return label(form, code, extra=prop('styleSheet',
                                        '<string>background: black; color: white</string>')
                 + RIGHT)


def amount(key, state):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    body += prop('minimumSize', '<size><width>100</width><height>0</height></size>')
    if state == 'calc':
        body += prop('readOnly', '<bool>true</bool>')
    if state == 'copy':
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def text_edit(key, length=None, mask=None):
    body = ['<widget class="StringLineEdit" name="%s">' % key]
    if mask:
        body += prop('inputMask', '<string notr="true">%s</string>' % uiwriter.escape(mask))
    if length:
        body += prop('maxLength', '<number>%d</number>' % length)
    return body + ['</widget>']


def radio(form, group, index, text):
    if group not in form.groups:
        form.groups.append(group)
    return (['<widget class="QRadioButton" name="%s_%d">' % (group, index)]
            + prop('focusPolicy', '<enum>Qt::StrongFocus</enum>') + text_prop(text)
            + ['  <attribute name="buttonGroup">', '   <string notr="true">%s</string>' % group,
               '  </attribute>', '</widget>'])


def step6(form):
    form.open('gridLayout')
    form.item(0, 0, hline_widget(form), COLUMNS)
    for r, row in enumerate(form.page.STEP6, start=1):
        kind = row[0]
        num = None
        if kind == 'head':
            form.item(r, 0, label(form, row[1], extra=font(10)), COLUMNS - 1)
        elif kind == 'sub':
            form.item(r, 0, label(form, row[1], extra=font(8)), COLUMNS - 1)
        elif kind == 'note':
            form.item(r, 0, label(form, row[1], 'UnderlineLabel'), 4)
        elif kind == 'amt':
            _, num, code, text, key, state, column = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'), 4)
            form.item(r, 4, code_label(form, code))
            form.item(r, column, amount(key, state))
        elif kind == 'left':
            _, (code_a, text_a, key_a, after), num, code, key = row
            form.item(r, 0, label(form, text_a, 'UnderlineLabel'))
            form.item(r, 1, code_label(form, code_a))
            form.item(r, 2, amount(key_a, 'edit'))
            form.item(r, 3, label(form, after))
            form.item(r, 4, code_label(form, code))
            form.item(r, 5, amount(key, 'calc'))
        elif kind == 'total':
            _, num, code, text, key, copy_key = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'), 4)
            form.item(r, 4, code_label(form, code))
            form.item(r, 5, amount(key, 'calc'))
            form.item(r, 6, label(form, '=>  -', extra=RIGHT))
            form.item(r, 7, amount(copy_key, 'copy'))
        elif kind == 'diff':
            _, num, text, key = row
            form.item(r, 0, label(form, text, 'UnderlineLabel'), 4)
            form.item(r, 6, label(form, '=', extra=RIGHT))
            form.item(r, 7, amount(key, 'calc'))
        if num:
            form.item(r, 8, label(form, num))
    form.close()


def result_and_preparer(form):
    form.open('gridLayout_2')
    form.item(0, 0, label(form, 'This is final tax return result', extra=font(10)), 6)
    form.item(1, 0, label(form, 'Refund', extra=font(10)))
    form.item(1, 1, code_label(form, '48400'))
    form.item(1, 2, amount('fld_484', 'calc'))
    form.item(1, 3, label(form, 'Balance owing', extra=font(10) + RIGHT))
    form.item(1, 4, code_label(form, '48500'))
    form.item(1, 5, amount('fld_485', 'calc'))

    form.item(2, 0, label(form, 'Ontario opportunities fund (Ontario only)', extra=font(10)), 3)
    form.item(2, 3, label(form, 'Professional tax return preparer information', extra=font(10)), 3)

    r = 3
    for text, code, key, state in form.page.ONTARIO:
        if key is None:
            form.item(r, 0, label(form, text), 3)
        else:
            form.item(r, 0, label(form, text, 'UnderlineLabel'))
            form.item(r, 1, code_label(form, code))
            form.item(r, 2, amount(key, state))
        r += 1

    r = 3
    form.item(r, 3, ['<widget class="QPushButton" name="btnCOPY_TAXPREPARER_INFO">']
              + text_prop('Copy preparer info from preference') + ['</widget>'], 3)
    r += 1
    for text, key, length, mask in form.page.PREPARER:
        if text:
            form.item(r, 3, label(form, text))
        form.item(r, 4, text_edit(key, length, mask), 2)
        r += 1
    form.item(r, 3, label(form, '49000 - Was a fee charged?'))
    box = ['<layout class="QHBoxLayout" name="horizontalLayout">']
    for i, text in enumerate(form.page.FEE_BUTTONS):
        box += [' <item>'] + ['  ' + line for line in radio(form, 'fld_490', i, text)] + [' </item>']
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


def hline_widget(form):
    return uiwriter.hline(form.name('line'))


def build(page, table):
    form = Grid()
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    step6(form)
    result_and_preparer(form)
    filing_status(form)
    form.out += ['   <item>'] + ['    ' + line for line in hline_widget(form)] + ['   </item>']
    form.out += uiwriter.vertical_spacer_item() + ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'StringLineEdit', 'UnderlineLabel'], form.groups)
    return '\n'.join(form.out)

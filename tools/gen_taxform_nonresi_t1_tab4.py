#!/usr/bin/env python3
"""Writes the designer form of the non-resident refund or balance owing page
(fedforms/pages/TaxForm_NonResi_T1_tab4.ui) from the tables below.

Step 6 grid: column 1 starts every description, column 22 closes the grid; editors stand in
column 19 (payable and results), 16 (credits), 13 (working amounts) and 11 (supplies).

Step 6 row kinds:
  head   text, points         a heading over columns 1 to 20 (points None: plain)
  line   code, text, key, column, kind[, points[, ref]]
                              a description up to the line box left of the editor; kind is
                              'edit' or 'calc'; ref is a plain reference right of the editor
  custom items                explicit (column, span, widget) cells

Run from the repository root: python3 tools/gen_taxform_nonresi_t1_tab4.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_NonResi_T1_tab4'

# Widget builders for custom rows: ('desc', text, span, extra), ('plain', text, right),
# ('box', code), ('amt', key, kind).
STEP6 = {
    2: ('head', 'Step 6 - Refund or balance owing', 10),
    3: ('line', '42000', 'Net federal tax: enter the amount from line 42000.', 'fld_420', 19, 'edit'),
    4: ('head', 'CPP contributions payable on self-employment and other earnings', None),
    5: ('line', '42100+', '(attach Schedule 8 or Form RC381, whichever applies)', 'fld_421', 19,
        'edit'),
    6: ('line', '42120+', 'Employment insurance premiums payable on self-employment and other '
        'eligible earnings (attach Schedule 13)', 'fld_42120', 19, 'edit'),
    7: ('line', '42200+', 'Social benefits repayment (amount from line 235)', 'fld_422', 19, 'edit'),
    8: ('line', '42800+', 'Provincial or territorial tax (attach Form T2203)', 'fld_428', 19, 'edit',
        8),
    9: ('custom', [
        (1, 9, ('desc', 'Add lines 42000, 42100, 43000, 42200, 42800, and 43200.', None, False)),
        (11, 7, ('desc', 'This is your total payable', 10, True)),
        (18, 1, ('box', '43500=')),
        (19, 1, ('amt', 'fld_435', 'calc'))]),
    11: ('line', '43700', 'Total income tax deducted', 'fld_437', 13, 'edit'),
    12: ('line', '43800-', 'Tax transfer for residents of Quebec', 'fld_438', 13, 'edit'),
    13: ('custom', [
        (1, 11, ('desc', 'Line 437 minus line 438', None, False)),
        (12, 1, ('plain', '=', True)),
        (13, 1, ('amt', 'fld_After438', 'calc')),
        (14, 1, ('plain', '=>', False)),
        (15, 1, ('box', '43900')),
        (16, 1, ('amt', 'fld_After438_1', 'calc'))]),
    14: ('line', '44000+', 'Refundable Quebec abatement', 'fld_440', 16, 'edit'),
    15: ('line', '44800+', 'CPP overpayment (enter your excess contributions)', 'fld_448', 16, 'edit'),
    16: ('line', '45000+', 'Employment insurance overpayment (enter your excess contributions)',
         'fld_450', 13, 'edit'),
    17: ('custom', [
        (1, 11, ('desc', 'Amount of line 31210 in step 4', None, False)),
        (12, 1, ('plain', '-', True)),
        (13, 1, ('amt', 'fld_450_after', 'edit')),
        (14, 1, ('plain', 'B', False))]),
    18: ('head', 'Net employment insurance overpayment', None),
    19: ('custom', [
        (1, 11, ('desc', "Line A minus line B (if negative, enter '0')", None, False)),
        (12, 1, ('plain', '=', True)),
        (13, 1, ('amt', 'fld_451', 'calc')),
        (14, 1, ('plain', '=>', False)),
        (15, 1, ('box', '45100+')),
        (16, 1, ('amt', 'fld_451_1', 'calc'))]),
    20: ('line', '45200+', 'Refundable medical expense supplement (use the federal worksheet)',
         'fld_452', 16, 'edit'),
    21: ('line', '45300+', 'Canada workers benefit (CWB) (attach Schedule 6)', 'fld_453', 16, 'edit'),
    22: ('line', '45400+', 'Refund of investment tax credit (attach Form T2038(IND))', 'fld_454', 16,
         'edit'),
    23: ('line', '45600+', 'Part XII.2 trust tax credit (box 38 of T3 slips and box 209 of T5013 '
         'slips)', 'fld_456', 16, 'edit'),
    24: ('line', '45700+', 'Employee and partner GST/HST rebate (attach Form GST370)', 'fld_457', 16,
         'edit'),
    25: ('head', 'Eligible educator school supply tax credit', None),
    26: ('custom', [
        (1, 9, ('desc', 'Supplies expenses (max $1,000)', None, True)),
        (10, 1, ('box', '46800')),
        (11, 1, ('amt', 'fld_468', 'edit')),
        (13, 1, ('desc', ' X 25% =', None, False)),
        (15, 1, ('box', '46900+')),
        (16, 1, ('amt', 'fld_469', 'calc')),
        (17, 1, ('plain', '168', False))]),
    27: ('line', '47555+', 'Canadian journalism labour tax credit (box 236 of all T5013 slip)',
         'fld_47555', 16, 'edit', None, '169'),
    28: ('line', '47556+', 'Other refundable credits (specify):', 'fld_47556', 16, 'edit', None,
         '169a'),
    29: ('line', '47600+', 'Tax paid by instalments', 'fld_476', 16, 'edit'),
    30: ('line', '47900+', 'Provincial or territorial credits (attach Form 479 if it applies)',
         'fld_479', 16, 'edit', 8),
    31: ('custom', [
        (1, 8, ('desc', 'Add lines 43700 to 47900.', None, False)),
        (9, 6, ('desc', 'These are your total credits.', 12, True)),
        (15, 1, ('plain', '=', True)),
        (16, 1, ('amt', 'fld_482', 'calc')),
        (18, 1, ('box', '48200')),
        (19, 1, ('amt', 'fld_482_1', 'calc')),
        (20, 1, ('plain', '171', False))]),
    32: ('custom', [
        (1, 9, ('desc', 'Line 43500 minus line 48200', None, False)),
        (11, 7, ('desc', 'This is your refund or balance owing.', None, True)),
        (18, 1, ('plain', '=', True)),
        (19, 1, ('amt', 'fld_483', 'calc')),
        (20, 1, ('plain', '172', False))]),
}

FEE_BUTTONS = ['Yes', 'No']
STATUS_BUTTONS = ['Not filed yet', 'Filed successfully', 'Amended', 'Amended and re-Filed']


class Form:
    def __init__(self):
        self.counts = {}
        self.out = []
        self.groups = []

    def name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        n = self.counts[base]
        return base if n == 1 else '%s_%d' % (base, n)

    def item(self, row, col, widget, span=1, align=None):
        attrs = ''
        if span > 1:
            attrs += ' colspan="%d"' % span
        if align:
            attrs += ' alignment="%s"' % align
        self.out.append('     <item row="%d" column="%d"%s>' % (row, col, attrs))
        self.out.extend('      ' + line for line in widget)
        self.out.append('     </item>')


def prop(name, body, stdset=True):
    return ['  <property name="%s"%s>' % (name, '' if stdset else ' stdset="0"'),
            '   ' + body, '  </property>']


def font(points, bold=True):
    body = ['  <property name="font">', '   <font>']
    if points:
        body.append('    <pointsize>%d</pointsize>' % points)
    if bold:
        body += ['    <weight>75</weight>', '    <bold>true</bold>']
    return body + ['   </font>', '  </property>']


def text_prop(text):
    return prop('text', '<string>%s</string>' % escape(text))


RIGHT = prop('alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>')


def label(form, text, cls='QLabel', extra=()):
    base = 'underlineLabel' if cls == 'UnderlineLabel' else 'label'
    return (['<widget class="%s" name="%s">' % (cls, form.name(base))] + list(extra)
            + text_prop(text) + ['</widget>'])


def code_label(form, code):
    return label(form, code, extra=prop('styleSheet',
                                        '<string>background: black; color: white</string>')
                 + RIGHT)


def framed_code(form, code):
    return label(form, code, extra=prop('sizePolicy',
                                        '<sizepolicy hsizetype="Fixed" vsizetype="Preferred">'
                                        '<horstretch>0</horstretch><verstretch>0</verstretch>'
                                        '</sizepolicy>')
                 + prop('frameShape', '<enum>QFrame::Box</enum>'))


def amount(key, kind):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    if kind == 'calc':
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def text_edit(key, length=None):
    body = ['<widget class="StringLineEdit" name="%s">' % key]
    if length:
        body += prop('maxLength', '<number>%d</number>' % length)
    return body + ['</widget>']


def radio(form, group, index, text):
    if group not in form.groups:
        form.groups.append(group)
    return (['<widget class="QRadioButton" name="%s_%d">' % (group, index)]
            + prop('sizePolicy', '<sizepolicy hsizetype="Fixed" vsizetype="Fixed">'
                   '<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>')
            + prop('focusPolicy', '<enum>Qt::StrongFocus</enum>') + text_prop(text)
            + ['  <attribute name="buttonGroup">', '   <string notr="true">%s</string>' % group,
               '  </attribute>', '</widget>'])


def radio_box(form, name, group, texts):
    box = ['<layout class="QHBoxLayout" name="%s">' % name]
    for i, text in enumerate(texts):
        box += [' <item>'] + ['  ' + line for line in radio(form, group, i, text)] + [' </item>']
    return box + ['</layout>']


def spacer(form, horizontal=True, width=20, height=20):
    return (['<spacer name="%s">' % form.name('spacer'),
             '  <property name="orientation">',
             '   <enum>Qt::%s</enum>' % ('Horizontal' if horizontal else 'Vertical'),
             '  </property>']
            + prop('sizeType', '<enum>QSizePolicy::%s</enum>'
                   % ('Minimum' if horizontal else 'Fixed'))
            + prop('sizeHint', '<size><width>%d</width><height>%d</height></size>'
                   % (width, height), False) + ['</spacer>'])


def hline(name):
    return ['<widget class="QFrame" name="%s">' % name,
            '  <property name="frameShape">', '   <enum>QFrame::HLine</enum>', '  </property>',
            '  <property name="frameShadow">', '   <enum>QFrame::Sunken</enum>', '  </property>',
            '</widget>']


def open_grid(form, name):
    form.out.append('   <item>')
    form.out.append('    <layout class="QGridLayout" name="%s">' % name)


def close_grid(form):
    form.out.append('    </layout>')
    form.out.append('   </item>')


def cell(form, cell_def):
    kind = cell_def[0]
    if kind == 'desc':
        _, text, points, right = cell_def
        extra = (font(points) if points else []) + (RIGHT if right else [])
        return label(form, text, 'UnderlineLabel', extra)
    if kind == 'plain':
        return label(form, cell_def[1], extra=RIGHT if cell_def[2] else ())
    if kind == 'box':
        return code_label(form, cell_def[1])
    return amount(cell_def[1], cell_def[2])


def step6(form):
    open_grid(form, 'gridLayout')
    form.item(0, 1, hline('line'), 21)
    form.item(1, 0, spacer(form))
    form.item(1, 22, spacer(form))
    for r in sorted(STEP6):
        row = STEP6[r]
        if row[0] == 'head':
            form.item(r, 1, label(form, row[1], extra=font(row[2]) if row[2] else ()), 20)
        elif row[0] == 'line':
            code, text, key, col, kind = row[1:6]
            points = row[6] if len(row) > 6 else None
            ref = row[7] if len(row) > 7 else None
            form.item(r, 1, cell(form, ('desc', text, points, False)), col - 2)
            form.item(r, col - 1, code_label(form, code))
            form.item(r, col, amount(key, kind))
            if ref:
                form.item(r, col + 1, label(form, ref))
        else:
            for col, span, cell_def in row[1]:
                form.item(r, col, cell(form, cell_def), span)
        if r == 9:
            form.item(10, 1, spacer(form, False, 20, 10))
    for col in range(21):
        form.item(33, col, spacer(form, True, 10, 0))
    close_grid(form)


def result(form):
    open_grid(form, 'gridLayout1')
    form.item(0, 0, spacer(form, False, 20, 10))
    form.item(1, 1, label(form, 'This is tax return result', extra=font(10)), 7)
    form.item(2, 1, label(form, 'Refund', extra=font(10) + RIGHT))
    form.item(2, 2, framed_code(form, '48400'))
    form.item(2, 3, amount('fld_484', 'calc'))
    form.item(2, 5, label(form, 'Balance owing', extra=font(10) + RIGHT))
    form.item(2, 6, framed_code(form, '48500'))
    form.item(2, 7, amount('fld_485', 'calc'))
    form.item(3, 0, spacer(form, False, 20, 10))
    form.item(4, 0, spacer(form, False, 20, 10))
    form.item(5, 0, spacer(form, True, 20, 0), 8)
    close_grid(form)


def preparer(form):
    open_grid(form, 'gridLayout2')
    form.item(1, 1, label(form, 'Professional tax return preparer information', extra=font(10)), 2)
    form.item(1, 3, ['<widget class="QPushButton" name="btnCOPY_TAXPREPARER_INFO">']
              + text_prop('Copy preparer info from preference') + ['</widget>'], 6)
    form.item(2, 1, label(form, '48900 - EFiler ID:'), 2)
    form.item(2, 3, label(form, '49000 - Was a fee charged?'), 4)
    form.item(2, 7, label(form, 'Name:'))
    form.item(2, 8, label(form, 'Phone:'))
    form.item(3, 1, text_edit('fld_EfilerID', 10), 2)
    form.item(3, 3, radio_box(form, 'hboxLayout', 'fld_490', FEE_BUTTONS), 4, 'Qt::AlignLeft')
    form.item(3, 7, text_edit('fld_profname'))
    form.item(3, 8, text_edit('fld_profphone', 20))
    form.item(4, 0, spacer(form, True, 20, 10), 9)
    close_grid(form)


def filing_status(form):
    open_grid(form, 'gridLayout3')
    form.item(1, 1, label(form, 'Netfile/Efile Filing Status', extra=font(10)), 3)
    form.item(2, 1, radio_box(form, 'hboxLayout1', 'fld_FileStatus', STATUS_BUTTONS), 7,
              'Qt::AlignLeft')
    form.item(3, 1, label(form, 'Confirmation/Error:'), 2)
    form.item(3, 3, text_edit('fld_ConfirmCode'), 3)
    form.item(3, 6, label(form, 'Date:', extra=RIGHT))
    form.item(3, 7, text_edit('fld_FileDate'))
    form.item(4, 0, spacer(form, True, 20, 10), 8)
    form.item(5, 1, hline('line1'), 8)
    form.item(5, 9, spacer(form))
    close_grid(form)


def build():
    form = Form()
    form.out += [
        '<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
        ' <class>%s</class>' % PAGE, ' <widget class="QWidget" name="%s">' % PAGE,
        '  <property name="geometry">', '   <rect>', '    <x>0</x>', '    <y>0</y>',
        '    <width>735</width>', '    <height>630</height>', '   </rect>', '  </property>',
        '  <property name="windowTitle">', '   <string>%s</string>' % PAGE, '  </property>',
        '  <property name="autoFillBackground">', '   <bool>false</bool>', '  </property>',
        '  <layout class="QVBoxLayout" name="verticalLayout">']
    step6(form)
    result(form)
    preparer(form)
    filing_status(form)
    form.out += ['  </layout>', ' </widget>', ' <customwidgets>']
    for cls, base in (('DoubleLineEdit', 'QLineEdit'), ('StringLineEdit', 'QLineEdit'),
                      ('UnderlineLabel', 'QLabel')):
        form.out += ['  <customwidget>', '   <class>%s</class>' % cls,
                     '   <extends>%s</extends>' % base, '   <header>%s.h</header>' % cls,
                     '  </customwidget>']
    form.out += [' </customwidgets>', ' <resources/>', ' <connections/>', ' <buttongroups>']
    form.out += ['  <buttongroup name="%s"/>' % group for group in form.groups]
    form.out += [' </buttongroups>', '</ui>', '']
    return '\n'.join(form.out)


if __name__ == '__main__':
    path = os.path.join('fedforms', 'pages', PAGE + '.ui')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(build())

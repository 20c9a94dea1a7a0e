#!/usr/bin/env python3
"""Writes the designer form of the T1 refund or balance owing page (fedforms/pages/TaxForm_T1New_tab4.ui)
from the tables below: Step 6 in the order the page shows it, then the result with the Ontario
fund and the preparer, then the filing status.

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

Run from the repository root: python3 tools/gen_t1_tab4_page.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_T1New_tab4'

STEP6 = [
    ('head', 'Step 6 - Refund or balance owing'),
    ('amt', '140', '42000', 'Net federal tax: enter the amount from line 42000.', 'fld_420', 'edit', 7),
    ('note', 'CPP contributions payable on self-employment and other earnings'),
    ('amt', '141', '42100+', '(attach Schedule 8 or Form RC381, whichever applies)', 'fld_421',
     'edit', 7),
    ('note', 'Employment insurance premiums payable on self-employment and other'),
    ('amt', '142', '42120+', 'eligible earnings (attach Schedule 13)', 'fld_42120', 'edit', 7),
    ('amt', '143', '42200+', 'Social benefits repayment (amount from line 23500)', 'fld_422', 'edit', 7),
    ('amt', '144', '42800+', 'Provincial or territorial tax', 'fld_428', 'edit', 7),
    ('amt', '144', '43200+', 'Yukon First Nations tax (for Yukon only, from Form YT432)', 'fld_432',
     'edit', 7),
    ('sub', 'This is your total payable'),
    ('amt', '145', '43500=', 'Add lines 140 to 144.', 'fld_435', 'calc', 7),
    ('amt', '147', '43700', 'Total income tax deducted', 'fld_437', 'edit', 5),
    ('amt', '148', '44000+', 'Refundable Quebec abatement', 'fld_440', 'edit', 5),
    ('amt', '148', '44100+',
     'Federal refundable First Nations abatement (for Yukon only, from Form YT432)', 'fld_441',
     'edit', 5),
    ('amt', '149', '44800+', 'CPP or QPP overpayment (see line 30800 of the guide)', 'fld_448',
     'edit', 5),
    ('amt', '150', '45000+', 'Employment insurance overpayment (see line 45000 of the guide)',
     'fld_450', 'edit', 5),
    ('amt', '151', '45200+', 'Refundable medical expense supplement (use the federal worksheet)',
     'fld_452', 'edit', 5),
    ('amt', '152', '45300+', 'Canada workers benefit (CWB)(complete Schedule 6)', 'fld_453', 'edit', 5),
    ('amt', '153', '45350+', 'Canada training credit (CTC)(complete Schedule 11)', 'fld_45350',
     'edit', 5),
    ('amt', '156', '45355+', 'Multigenerational home renovation credit (MHRTC)(complete Schedule 12)',
     'fld_45355', 'edit', 5),
    ('amt', '154', '45400+', 'Refund of investment tax credit (attach Form T2038(IND))', 'fld_454',
     'edit', 5),
    ('amt', '155', '45600+',
     'Part XII.2 trust tax credit (box 38 of T3 slips and box 209 of T5013 slips)', 'fld_456',
     'edit', 5),
    ('amt', '156', '45700+', 'Employee and partner GST/HST rebate (attach Form GST370)', 'fld_457',
     'edit', 5),
    ('sub', 'Eligible educator school supply tax credit'),
    ('left', ('46800', 'Supplies expenses (max $1,000)', 'fld_468', ' X 25% ='), '157', '46900+',
     'fld_469'),
    ('amt', '158', '47555+', 'Canadian journalism labour tax credit (box 236 of all T5013 slip)',
     'fld_47555', 'edit', 5),
    ('amt', '159', '47556+',
     'Return of fuel charge proceeds to farmers tax credit (complete Form T2043):', 'fld_47556',
     'edit', 5),
    ('amt', '160', '47557+', 'Air quality improvement tax credit (complete Form T2039)', 'fld_47557',
     'edit', 5),
    ('amt', '161', '47600+', 'Tax paid by instalments', 'fld_476', 'edit', 5),
    ('amt', '162', '47900+', 'Provincial or territorial credits (attach Form 479 if it applies)',
     'fld_479', 'edit', 5),
    ('sub', 'These are your total credits.'),
    ('total', '163', '48200=', 'Add lines 147 to 162.', 'fld_482', 'fld_482_1'),
    ('sub', 'Refund (if it is negative) or balance owing (if it is positive)'),
    ('diff', '164', 'Line 146 minus line 163', 'fld_483'),
]

# Rows of the Ontario opportunities fund: labels, code, key, state ('copy' is a disabled copy).
ONTARIO = [
    ('Amounts from line 48400', '48400', 'fld_484_1', 'copy'),
    ('Your donation to the', None, None, None),
    ('Ontario opportunities fund', '46500-', 'fld_465', 'edit'),
    ('Net refund', '46600=', 'fld_466', 'calc'),
]

# Rows of the preparer block: label, key, editor length, input mask.
PREPARER = [
    ('Name:', 'fld_profname', None, None),
    ('Address:', 'fld_profaddr1', None, None),
    ('', 'fld_profaddr2', None, None),
    ('48900 - EFiler ID:', 'fld_EfilerID', 10, None),
    ('Phone:', 'fld_profphone', 20, '(000)-0000000'),
]

FEE_BUTTONS = ['Yes', 'No']
STATUS_BUTTONS = ['Not filed yet', 'Filed successfully', 'Amended', 'Amended and re-Filed']

COLUMNS = 9


class Form:
    def __init__(self):
        self.counts = {}
        self.out = []
        self.groups = []

    def name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        n = self.counts[base]
        return base if n == 1 else '%s_%d' % (base, n)

    def item(self, row, col, widget, span=1, rowspan=1):
        spans = ''
        if rowspan > 1:
            spans += ' rowspan="%d"' % rowspan
        if span > 1:
            spans += ' colspan="%d"' % span
        self.out.append('     <item row="%d" column="%d"%s>' % (row, col, spans))
        self.out.extend('      ' + line for line in widget)
        self.out.append('     </item>')


def prop(name, body):
    return ['  <property name="%s">' % name, '   ' + body, '  </property>']


def font(points, bold=True):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>' if bold else '    <weight>50</weight>',
            '    <bold>%s</bold>' % ('true' if bold else 'false'), '   </font>', '  </property>']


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
        body += prop('inputMask', '<string notr="true">%s</string>' % escape(mask))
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


def open_grid(form, name):
    form.out.append('   <item>')
    form.out.append('    <layout class="QGridLayout" name="%s">' % name)


def close_grid(form):
    form.out.append('    </layout>')
    form.out.append('   </item>')


def step6(form):
    open_grid(form, 'gridLayout')
    form.item(0, 0, hline_widget(form), COLUMNS)
    for r, row in enumerate(STEP6, start=1):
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
    close_grid(form)


def result_and_preparer(form):
    open_grid(form, 'gridLayout_2')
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
    for text, code, key, state in ONTARIO:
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
    for text, key, length, mask in PREPARER:
        if text:
            form.item(r, 3, label(form, text))
        form.item(r, 4, text_edit(key, length, mask), 2)
        r += 1
    form.item(r, 3, label(form, '49000 - Was a fee charged?'))
    box = ['<layout class="QHBoxLayout" name="horizontalLayout">']
    for i, text in enumerate(FEE_BUTTONS):
        box += [' <item>'] + ['  ' + line for line in radio(form, 'fld_490', i, text)] + [' </item>']
    box += ['</layout>']
    form.item(r, 4, box, 2)
    close_grid(form)


def filing_status(form):
    open_grid(form, 'gridLayout_3')
    form.item(0, 0, label(form, 'Netfile/Efile Filing Status', extra=font(10)), 4)
    for i, text in enumerate(STATUS_BUTTONS):
        form.item(1, i, radio(form, 'fld_FileStatus', i, text))
    form.item(2, 0, label(form, 'Confirmation/Error:'))
    form.item(2, 1, text_edit('fld_ConfirmCode'), 3)
    form.item(3, 0, label(form, 'Date:'))
    form.item(3, 1, text_edit('fld_FileDate'), 3)
    close_grid(form)


def hline_widget(form):
    return ['<widget class="QFrame" name="%s">' % form.name('line'),
            '  <property name="frameShape">', '   <enum>QFrame::HLine</enum>', '  </property>',
            '  <property name="frameShadow">', '   <enum>QFrame::Sunken</enum>', '  </property>',
            '</widget>']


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
    result_and_preparer(form)
    filing_status(form)
    form.out += ['   <item>'] + ['    ' + line for line in hline_widget(form)] + ['   </item>']
    form.out += [
        '   <item>', '    <spacer name="verticalSpacer">',
        '     <property name="orientation">', '      <enum>Qt::Vertical</enum>',
        '     </property>', '    </spacer>', '   </item>', '  </layout>', ' </widget>',
        ' <customwidgets>']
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

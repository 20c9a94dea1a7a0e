#!/usr/bin/env python3
"""Writes the designer form of the non-resident T1 net and taxable income page
(fedforms/pages/TaxForm_NonResi_T1_tab3.ui) from the tables below, one row per grid row.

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

Run from the repository root: python3 tools/gen_taxform_nonresi_t1_tab3.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_NonResi_T1_tab3'

GRID1 = [
    ('title', 'Step 3 - Net Income'),
    ('amt', 'Enter your total income from line 150.', '15000', 'fld_150_1', 'right', 'calc'),
    ('caption', 'Pension adjustment'),
    ('amt', '(box 52 of all T4 slips and box 034 of all T4A slips)', '20600', 'fld_206', 'inner',
     'entry'),
    ('amt', 'Registered pension plan deduction (box 20 of all T4 slips and box 032 of all T4A '
     'slips)', '20700', 'fld_207', 'main', 'entry'),
    ('caption', 'RRSP/pooled registered pension plan (PRPP) deduction'),
    ('amt', '(see Schedule 7, and attach receipts)', '20800+', 'fld_208', 'main', 'entry'),
    ('amt', 'FHSA deduction (Schedule 15 and attach receipts)', '20805+', 'fld_20805', 'main',
     'entry', '34'),
    ('caption', 'PRPP employer contributions', 8),
    ('amt', '(amount from your PRPP contribution receipts)', '20810', 'fld_20810', 'inner',
     'entry'),
    ('amt', 'Deduction for elected split-pension amount (attach Form T1032)', '21000+',
     'fld_PensionSplitDeduction', 'main', 'entry'),
    ('amt', 'Annual union, professional, or like dues (receipts and box 44 of all T4 slips)',
     '21200+', 'fld_212', 'main', 'entry'),
]

GRID2 = [
    ('amt', 'Universal child care benefit repayment (box 12 of all RC62 slips)', '21300+',
     'fld_213', 'main', 'entry'),
    ('amt', 'Child care expenses (attach Form T778)', '21400+', 'fld_214', 'main', 'entry'),
    ('amt', 'Disability supports deduction', '21500+', 'fld_215', 'main', 'entry'),
    ('pair', 'Business investment loss', 'Gross', '21699', 'fld_228', 'Allowable deduction',
     '21700+', 'fld_217'),
    ('amt', 'Unused moving expense credit from previous years', '219a', 'fld_219A', 'main',
     'entry'),
    ('amt', 'Moving expenses', '21900+', 'fld_219', 'main', 'entry'),
    ('pair', 'Support payments made', 'Total', '21999', 'fld_230', 'Allowable deduction', '22000+',
     'fld_220'),
    ('amt', 'Carrying charges and interest expenses (from worksheet for the return)', '22100+',
     'fld_221', 'main', 'entry'),
    ('caption', 'Deduction for CPP or QPP contributions on self-employment and other earnings'),
    ('amt', '(complete Schedule 8 or Form RC381)', '22200+', 'fld_222', 'main', 'entry'),
    ('caption', 'Deduction for CPP or QPP enhanced contributions on employment income'),
    ('amt', '(complete Schedule 8 or Form RC381)', '22215+', 'fld_22215', 'main', 'entry'),
    ('amt', 'Deduction for PPIP premiums on self-employment income', '22230+', 'fld_22230', 'main',
     'entry'),
    ('amt', 'Exploration and development expenses (attach Form T1229)', '22400+', 'fld_224',
     'main', 'entry'),
    ('amt', 'Other employment expenses', '22900+', 'fld_229', 'main', 'entry'),
    ('amt', 'Clergy residence deduction (complete Form 1223)', '23100+', 'fld_231', 'main',
     'entry', '49'),
    ('specify', 'Other deductions', '23200+', 'fld_232', 'fld_232_specify', 4, '50'),
    ('total', 'Add lines 33 to 51.', '233', 'fld_233', 'fld_233_1', '52'),
    ('amt', 'Line 15000 minus line 23300 (if negative, enter 0)', '23400=', 'fld_234', 'right',
     'calc', '53', 'net income before adjustments'),
    ('caption', 'Social benefits repayment (if you reported income on line 11300, 11900, or '
     '14600, read tax guide).'),
    ('amt', 'Use the federal worksheet to calculate your repayment.', '23500-', 'fld_235', 'right',
     'calc'),
    ('caption', 'Line 23400 minus line 23500 (if negative, enter 0)'),
    ('amt', 'If you have a spouse or common-law partner, see line 236 in the guide.', '23600=',
     'fld_236', 'right', 'calc', '', 'Net income'),
]

GRID3 = [
    ('title', 'Step 4 - Taxable income'),
    ('amt', 'Canadian Forces personnel and police deduction (box 43 of all T4 slips)', '24400',
     'fld_244', 'main', 'entry'),
    ('amt', 'Security options deductions', '24900+', 'fld_249', 'main', 'entry'),
    ('caption', 'Other payments deduction'),
    ('amt', '(if you reported income on line 147, see line 250 in the guide)', '25000+', 'fld_250',
     'main', 'entry'),
    ('amt', 'Limited partnership losses of other years', '25100+', 'fld_251', 'main', 'entry'),
    ('amt', 'Non-capital losses of other years', '25200+', 'fld_252', 'main', 'entry'),
    ('amt', 'Net capital losses of other years', '25300+', 'fld_253', 'main', 'entry'),
    ('amt', 'Capital gains deduction', '25400+', 'fld_254', 'main', 'entry'),
    ('amt', 'Northern residents deductions (attach Form T2222)', '25500+', 'fld_255', 'main',
     'entry'),
    ('specify', 'Additional deductions', '25600+', 'fld_256', 'fld_256_specify', 5),
    ('total', 'Add lines 24400 to 25600.', '25700=', 'fld_257', 'fld_257_1', ''),
    ('amt', 'Line 23600 minus line 25700 (if negative, enter 0)', '26000=', 'fld_260', 'right',
     'calc', '', 'Taxable income'),
]

# Editor length of the texts whose field sets none of its own.
TEXT_MAX_LENGTH = {'fld_256_specify': 40}

# Column widths of the closing spacer row: (width, fixed).
WIDTHS = [(20, True), (35, False), (35, False), (35, False), (10, True), (25, True), (35, False),
          (10, True), (25, True), (10, True), (10, True), (25, True), (10, True)]

BOX_COL = {'inner': 4, 'main': 7, 'right': 10}
RIGHT = '<set>Qt::AlignRight|Qt::AlignVCenter</set>'


class Form:
    def __init__(self):
        self.counts = {}
        self.out = []

    def name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        n = self.counts[base]
        return base if n == 1 else '%s_%d' % (base, n)

    def item(self, row, col, widget, span=1):
        colspan = ' colspan="%d"' % span if span > 1 else ''
        self.out.append('     <item row="%d" column="%d" rowspan="1"%s>' % (row, col, colspan))
        self.out.extend('      ' + line for line in widget)
        self.out.append('     </item>')


def prop(name, body):
    return ['  <property name="%s">' % name, '   ' + body, '  </property>']


def font(points):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>', '    <bold>true</bold>', '   </font>', '  </property>']


def label(form, text, cls='QLabel', extra=()):
    base = 'underlineLabel' if cls == 'UnderlineLabel' else 'label'
    return (['<widget class="%s" name="%s">' % (cls, form.name(base))] + list(extra)
            + prop('text', '<string>%s</string>' % escape(text)) + ['</widget>'])


def box(form, code):
    return label(form, code, extra=prop('styleSheet',
                                        '<string>background: black; color: white</string>')
                 + prop('alignment', RIGHT))


def amount(key, kind):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    if kind == 'calc':
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def text_edit(key):
    body = ['<widget class="StringLineEdit" name="%s">' % key]
    if key in TEXT_MAX_LENGTH:
        body += prop('maxLength', '<number>%d</number>' % TEXT_MAX_LENGTH[key])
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


def hline(form, name):
    return ['<widget class="QFrame" name="%s">' % name,
            '  <property name="frameShape">', '   <enum>QFrame::HLine</enum>', '  </property>',
            '  <property name="frameShadow">', '   <enum>QFrame::Sunken</enum>', '  </property>',
            '</widget>']


def minus(form):
    return label(form, '-', extra=prop('alignment', RIGHT))


def grid(form, layout_name, rows, first=False, last=False, deduction_width=None):
    form.out += ['   <item>', '    <layout class="QGridLayout" name="%s">' % layout_name]
    form.item(0, 0, spacer(form, 1, 28, True, horizontal=False))
    if first:
        form.item(0, 1, hline(form, 'line'), 19)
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
            form.item(r, 3, text_edit(spec_key), span)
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
        form.item(r, 1, hline(form, 'line1'), 19)
    r += 1
    for col, (width, fixed) in enumerate(WIDTHS):
        if col == 6 and deduction_width:
            width = deduction_width
        form.item(r, col, spacer(form, width, 20, fixed))
    form.out += ['    </layout>', '   </item>']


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
    grid(form, 'gridLayout', GRID1, first=True)
    grid(form, 'gridLayout1', GRID2, deduction_width=70)
    grid(form, 'gridLayout2', GRID3, last=True)
    form.out += ['  </layout>', ' </widget>', ' <customwidgets>']
    for cls in ('DoubleLineEdit', 'StringLineEdit', 'UnderlineLabel'):
        base = 'QLabel' if cls == 'UnderlineLabel' else 'QLineEdit'
        form.out += ['  <customwidget>', '   <class>%s</class>' % cls,
                     '   <extends>%s</extends>' % base, '   <header>%s.h</header>' % cls,
                     '  </customwidget>']
    form.out += [' </customwidgets>', ' <resources/>', ' <connections/>', '</ui>', '']
    return '\n'.join(form.out)


if __name__ == '__main__':
    path = os.path.join('fedforms', 'pages', PAGE + '.ui')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(build())

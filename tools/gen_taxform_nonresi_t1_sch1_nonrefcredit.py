#!/usr/bin/env python3
"""Writes the designer form of the non-resident federal credit page
(fedforms/pages/TaxForm_NonResi_T1_Sch1_NonRefCredit.ui) from the tables below: the heading
block with line 35, the five-column bracket table (lines 36 to 43) and Part B.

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

Run from the repository root: python3 tools/gen_taxform_nonresi_t1_sch1_nonrefcredit.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_NonResi_T1_Sch1_NonRefCredit'

BRACKET_HEADINGS = ['<= $53,359', '<= $106,717', '<= $165,430', '<= $235,675', '> $235,675']

# Bracket rows: line, row text, sign, then the five column values; a value starting with
# 'fld_' is a read-only amount, anything else a fixed label.
BRACKETS = [
    ('36', None, None, ['fld_33_1', 'fld_33_2', 'fld_33_3', 'fld_33_4', 'fld_33_5']),
    ('37', None, '-', ['0.00', '53,359.00', '106,717.00', '165,430.00', '235,675.00']),
    ('38', 'Line 36 minus line 37 (cannot be negative) ', '=',
     ['fld_35_1', 'fld_35_2', 'fld_35_3', 'fld_35_4', 'fld_35_5']),
    ('39', None, 'X', ['15%', '20.5%', '26%', '29%', '33%']),
    ('40', 'Multiply line 38 by line 39.', '=',
     ['fld_37_1', 'fld_37_2', 'fld_37_3', 'fld_37_4', 'fld_37_5']),
    ('41', None, '+', ['0.00', '8,003.85', '18,942.24', '34,207.62', '54,578.67']),
    ('42', 'Add lines 40 and 41.', '=', ['fld_39_1', 'fld_39_2', 'fld_39_3', 'fld_39_4', 'fld_39_5']),
]

PART_B = [
    ('head', 'Part B - Federal non-refundable tax credits'),
    ('note', 'Basic personal amount:'),
    ('note', 'If the amount on line 23600 is $165,430 or less, enter $15,000.'),
    ('note', 'If the amount on line 23600 is $235,675 or more, enter $13,520.'),
    ('amt', '1', '30000',
     'Otherwise, use the Federal Worksheet to calculate the amount to enter. (claim $15,000)',
     'fld_300', 'edit'),
    ('amt', '2', '30100+', 'Age amount (if you were 65 or older in tax year)(max. $8,396)', 'fld_301',
     'edit'),
    ('amt', '3', '30300+', 'Spouse or common-law partner amount (attach Schedule 5)', 'fld_303',
     'edit'),
    ('amt', '4', '30400+', 'Amount for an eligible dependant (attach Schedule 5)', 'fld_30400',
     'edit'),
    ('note', 'Canada caregiver amount for spouse or common-law partner, or eligible dependant age 18 '
     'or older'),
    ('amt', '5', '30425+', '(attach Schedule 5)', 'fld_30425', 'edit'),
    ('amt', '6', '30450+',
     'Canada caregiver amount for other infirm dependants age 18 or older (attach Schedule 5)',
     'fld_30450', 'edit'),
    ('note', 'Canada caregiver amount for infirm children under 18 years of age'),
    ('note', 'Number of children for whom you are claiming'),
    ('kids',),
    ('sub', 'Subtotal'),
    ('total', '78', 'Add lines 71 to 77', 'fld_subtotal'),
]

BRACKET_COLUMNS = 12
PART_B_COLUMNS = 8


class Form:
    def __init__(self):
        self.counts = {}
        self.out = []

    def name(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        n = self.counts[base]
        return base if n == 1 else '%s_%d' % (base, n)

    def item(self, row, col, widget, span=1):
        spans = ' colspan="%d"' % span if span > 1 else ''
        self.out.append('     <item row="%d" column="%d"%s>' % (row, col, spans))
        self.out.extend('      ' + line for line in widget)
        self.out.append('     </item>')


def prop(name, body):
    return ['  <property name="%s">' % name, '   ' + body, '  </property>']


def font(points):
    return ['  <property name="font">', '   <font>', '    <pointsize>%d</pointsize>' % points,
            '    <weight>75</weight>', '    <bold>true</bold>', '   </font>', '  </property>']


def text_prop(text):
    return prop('text', '<string>%s</string>' % escape(text))


RIGHT = prop('alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>')
CENTRE = prop('alignment', '<set>Qt::AlignCenter</set>')
BOX = prop('frameShape', '<enum>QFrame::Box</enum>')
FIXED_WIDTH = (prop('minimumSize', '<size><width>30</width><height>0</height></size>')
               + prop('maximumSize', '<size><width>30</width><height>16777215</height></size>'))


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
    body += prop('minimumSize', '<size><width>90</width><height>0</height></size>')
    if state == 'calc':
        body += prop('readOnly', '<bool>true</bool>')
    return body + ['</widget>']


def check_box(key, text):
    return (['<widget class="StyledCheckBox" name="%s">' % key] + text_prop(text)
            + ['</widget>'])


def hline_widget(form):
    return ['<widget class="QFrame" name="%s">' % form.name('line'),
            '  <property name="frameShape">', '   <enum>QFrame::HLine</enum>', '  </property>',
            '  <property name="frameShadow">', '   <enum>QFrame::Sunken</enum>', '  </property>',
            '</widget>']


def open_grid(form, name):
    form.out.append('   <item>')
    form.out.append('    <layout class="QGridLayout" name="%s">' % name)


def close_grid(form):
    form.out.append('    </layout>')
    form.out.append('   </item>')


def heading_block(form):
    open_grid(form, 'gridLayout')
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
    close_grid(form)


def bracket_table(form):
    open_grid(form, 'gridLayout1')
    form.item(0, 0, label(form, 'Complete the appropriate column depending on the amount on '
                          'line 35'), BRACKET_COLUMNS)
    form.item(1, 0, label(form, 'Amount on line 26000.'))
    for c, text in enumerate(BRACKET_HEADINGS):
        form.item(1, 2 + 2 * c, label(form, text, extra=BOX + CENTRE))
    r = 2
    for line, text, sign, values in BRACKETS:
        if text:
            form.item(r, 0, label(form, text))
        for c, value in enumerate(values):
            if sign:
                form.item(r, 1 + 2 * c, label(form, sign))
            if value.startswith('fld_'):
                form.item(r, 2 + 2 * c, amount(value, 'calc'))
            else:
                form.item(r, 2 + 2 * c, label(form, value, extra=RIGHT))
        form.item(r, BRACKET_COLUMNS - 1, label(form, line, extra=BOX + FIXED_WIDTH))
        r += 1
    form.item(r, 0, label(form, 'Enter the amount from line 42 above.'))
    form.item(r, BRACKET_COLUMNS - 2, amount('fld_9', 'calc'))
    form.item(r, BRACKET_COLUMNS - 1, label(form, '43'))
    close_grid(form)


def part_b(form):
    open_grid(form, 'gridLayout2')
    for r, row in enumerate(PART_B):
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
    form.item(len(PART_B), 0, hline_widget(form), PART_B_COLUMNS)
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
    heading_block(form)
    bracket_table(form)
    part_b(form)
    form.out += ['  </layout>', ' </widget>', ' <customwidgets>']
    for cls, base in (('DoubleLineEdit', 'QLineEdit'), ('StyledCheckBox', 'QCheckBox'),
                      ('UnderlineLabel', 'QLabel')):
        form.out += ['  <customwidget>', '   <class>%s</class>' % cls,
                     '   <extends>%s</extends>' % base, '   <header>%s.h</header>' % cls,
                     '  </customwidget>']
    form.out += [' </customwidgets>', ' <resources/>', ' <connections/>', '</ui>', '']
    return '\n'.join(form.out)


if __name__ == '__main__':
    path = os.path.join('fedforms', 'pages', PAGE + '.ui')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(build())

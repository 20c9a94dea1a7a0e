#!/usr/bin/env python3
"""Writes the designer form of the T1 net and taxable income page (fedforms/pages/TaxForm_T1New_tab3.ui)
from the tables below: one row per line of Steps 3 and 4, in the order the page shows them.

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

Run from the repository root: python3 tools/gen_t1_tab3_page.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_T1New_tab3'

STEP3 = [
    ('head', 'Step 3 - Net Income'),
    ('amt', '32', '15000', 'Enter your total income from line 31.', 'fld_150_1', 'calc'),
    ('note', 'Pension adjustment'),
    ('amt', '', '20600', '(box 52 of all T4 slips and box 034 of all T4A slips)', 'fld_206', 'edit'),
    ('note', 'Registered pension plan deduction'),
    ('amt', '33', '20700', '(box 20 of all T4 slips and box 032 of all T4A slips)', 'fld_207', 'edit'),
    ('amt', '34', '20800+', 'RRSP/pooled registered pension plan (PRPP) deduction (Schedule 7)',
     'fld_208', 'edit'),
    ('amt', '34', '20805+', 'FHSA deduction (Schedule 15 and attach receipts)', 'fld_20805', 'edit'),
    ('amt', '', '20810', 'PRPP employer contributions (amount from your PRPP contribution receipts)',
     'fld_20810', 'edit'),
    ('amt', '35', '21000+', 'Deduction for elected split-pension amount (Form T1032)',
     'fld_PensionSplitDeduction', 'edit'),
    ('amt', '36', '21200+',
     'Annual union, professional, or like dues (receipts and box 44 of all T4 slips)', 'fld_212',
     'edit'),
    ('amt', '37', '21300+', 'Universal child care benefit repayment (box 12 of all RC62 slips)',
     'fld_213', 'edit'),
    ('amt', '38', '21400+', 'Child care expenses (attach Form T778)', 'fld_214', 'edit'),
    ('amt', '39', '21500+', 'Disability supports deduction', 'fld_215', 'edit'),
    ('note', 'Business investment loss'),
    ('pair', ('21699', 'Gross', 'fld_228'), '40', '21700+', 'Allowable deduction', 'fld_217'),
    ('amt', '', '', 'Unused moving expense credit from previous years', 'fld_219A', 'edit'),
    ('amt', '41', '21900+', 'Moving expenses', 'fld_219', 'edit'),
    ('note', 'Support payments made'),
    ('pair', ('21999', 'Total', 'fld_230'), '42', '22000+', 'Allowable deduction', 'fld_220'),
    ('amt', '43', '22100+', 'Carrying charges and interest expenses (from worksheet for the return)',
     'fld_221', 'edit'),
    ('note', 'Deduction for CPP or QPP contributions on self-employment and other earnings'),
    ('amt', '44', '22200+', '(complete Schedule 8 or Form RC381)', 'fld_222', 'edit'),
    ('note', 'Deduction for CPP or QPP enhanced contributions on employment income'),
    ('amt', '45', '22215+', '(complete Schedule 8 or Form RC381)(max $631)', 'fld_22215', 'edit'),
    ('amt', '46', '22400+', 'Exploration and development expenses (attach Form T1229)', 'fld_224',
     'edit'),
    ('amt', '47', '22900+', 'Other employment expenses', 'fld_229', 'edit'),
    ('amt', '48', '23100+', 'Clergy residence deduction (complete Form 1223)', 'fld_231', 'edit'),
    ('specify', '49', '23200+', 'Other deductions', 'fld_232', 'fld_232_specify'),
    ('total', '51', '23300=', 'Add lines 33 to 50.', 'fld_233', 'fld_233_1', True),
    ('sub', 'Net income before adjustments'),
    ('amt', '52', '23400=', 'Line 32 minus line 51 (if negative, enter 0)', 'fld_234', 'calc'),
    ('sub', 'Social benefits repayment:'),
    ('note', 'Complete the chart for line 23500 using your Federal Worksheet if one or more of the '
     'following apply:'),
    ('note', '1. You have a repayment of EI benefits (see the repayment chart on the back of your '
     'T4E slip)'),
    ('note', '2. You entered an amount for OAS pension on line 11300 or net federal supplements '
     'paid on'),
    # the 2023 OAS recovery threshold, as the line 23500 worksheet uses it
    ('note', '   line 14600 AND the amount on line 23400 is more than $86,912'),
    ('amt', '53', '23500-', "If not, enter '0' on line 23500", 'fld_235', 'calc'),
    ('sub', 'Net income'),
    ('amt', '54', '23600=', 'Line 52 minus line 53 (if negative, enter 0)', 'fld_236', 'calc'),
    ('note', '(If this amount is negative, you may have a non-capital loss. See Form T1A)'),
]

STEP4 = [
    ('head', 'Step 4 - Taxable income'),
    ('amt', '56', '24400', 'Canadian Forces personnel and police deduction (box 43 of all T4 slips)',
     'fld_244', 'edit'),
    ('amt', '57', '24900+',
     'Security options deductions(boxes 39 and 41 of T4 slips or see Form T1212)', 'fld_249',
     'edit'),
    ('note', 'Other payments deduction (enter the amount from line 14700 if you did'),
    ('amt', '58', '25000+',
     'not enter an amount on line 14600; otherwise, use Federal Worksheet)', 'fld_250', 'edit'),
    ('amt', '59', '25100+', 'Limited partnership losses of other years', 'fld_251', 'edit'),
    ('amt', '60', '25200+', 'Non-capital losses of other years', 'fld_252', 'edit'),
    ('amt', '61', '25300+', 'Net capital losses of other years', 'fld_253', 'edit'),
    ('amt', '62', '25400+', 'Capital gains deduction(Complete Form T657)', 'fld_254', 'edit'),
    ('amt', '63', '25500+', 'Northern residents deductions (Complete Form T2222)', 'fld_255', 'edit'),
    ('specify', '64', '25600+', 'Additional deductions (Specify:)', 'fld_256', 'fld_256_specify'),
    ('total', '65', '25700=', 'Add lines 56 to 64.', 'fld_257', 'fld_257_1', False),
    ('final', '66', '26000=', 'Line 55 minus line 64 (if negative, enter 0)', 'fld_260',
     'Taxable income'),
]

# Editor length of the texts whose field sets none of its own.
TEXT_MAX_LENGTH = {'fld_256_specify': 40}

COLUMNS = 7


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
        self.out.append('     <item row="%d" column="%d"%s>' % (row, col, colspan))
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


def label(form, text, cls='QLabel', extra=()):
    base = 'underlineLabel' if cls == 'UnderlineLabel' else 'label'
    return (['<widget class="%s" name="%s">' % (cls, form.name(base))] + list(extra)
            + text_prop(text) + ['</widget>'])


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


def text_edit(key):
    body = ['<widget class="StringLineEdit" name="%s">' % key]
    if key in TEXT_MAX_LENGTH:
        body += prop('maxLength', '<number>%d</number>' % TEXT_MAX_LENGTH[key])
    return body + ['</widget>']


def grid(form, layout_name, rows):
    form.out.append('   <item>')
    form.out.append('    <layout class="QGridLayout" name="%s">' % layout_name)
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
            form.item(r, 2, text_edit(spec_key), 2)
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
    form.out.append('    </layout>')
    form.out.append('   </item>')


def hline(form, name):
    form.out.extend([
        '   <item>', '    <widget class="QFrame" name="%s">' % name,
        '     <property name="frameShape">', '      <enum>QFrame::HLine</enum>',
        '     </property>', '     <property name="frameShadow">',
        '      <enum>QFrame::Sunken</enum>', '     </property>', '    </widget>', '   </item>'])


def build():
    form = Form()
    form.out += [
        '<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
        ' <class>%s</class>' % PAGE, ' <widget class="QWidget" name="%s">' % PAGE,
        '  <property name="geometry">', '   <rect>', '    <x>0</x>', '    <y>0</y>',
        '    <width>900</width>', '    <height>1400</height>', '   </rect>', '  </property>',
        '  <property name="windowTitle">', '   <string>%s</string>' % PAGE, '  </property>',
        '  <layout class="QVBoxLayout" name="verticalLayout">']
    hline(form, 'line')
    grid(form, 'gridLayout', STEP3)
    grid(form, 'gridLayout_2', STEP4)
    hline(form, 'line_2')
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
    form.out += [' </customwidgets>', ' <resources/>', ' <connections/>', '</ui>', '']
    return '\n'.join(form.out)


if __name__ == '__main__':
    path = os.path.join('fedforms', 'pages', PAGE + '.ui')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(build())

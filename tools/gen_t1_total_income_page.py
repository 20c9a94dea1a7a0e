#!/usr/bin/env python3
"""Writes the designer form of the T1 total income page (fedforms/pages/TaxForm_T1New_tab2.ui) from
the tables below: one row per line of the form, in page order.

A row is (step, captions, cells, extra):
  step      the form's step number shown at the right, or None
  captions  one caption, or two for a caption broken over a plain label and an underline label
  cells     (slot, sub-caption, code, key, mode) per amount; slot 'a' and 'b' are the inner
            columns, 'o' the outer one; mode 'entry', 'readonly' or 'display' (disabled)
  extra     a check box ('check', key, text) or a text editor ('text', key, caption) on the row

Run from the repository root: python3 tools/gen_t1_total_income_page.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_T1New_tab2'


def one(step, caption, code, key, mode='entry', slot='o'):
    return (step, [caption], [(slot, None, code, key, mode)], None)


def inner(caption, code, key, mode='entry'):
    return (None, caption if isinstance(caption, list) else [caption],
            [('a', None, code, key, mode)], None)


def statement(step, caption, gross, gross_code, gross_key, net, net_code, net_key, slots='ao'):
    return (step, [caption], [(slots[0], gross, gross_code, gross_key, 'entry'),
                              (slots[1], net, net_code, net_key, 'entry')], None)


FIRST_GRID = [
    one(1, 'Employment income (box 14 of all T4 slips)', '10100', 'fld_101'),
    inner('Tax-exempt income for emergency services volunteers', '10105', 'fld_10105'),
    inner('Commissions included on line 10100 (box 42 of all T4 slips)', '10120', 'fld_102'),
    inner('Wage loss replacement contributions', '10130', 'fld_103'),
    one(2, 'Other employment income', '10400+', 'fld_104'),
    one(3, 'Old age security pension (box 18 of the T4A(OAS) slip)', '11300+', 'fld_113'),
    one(4, 'CPP or QPP benefits (box 20 of the T4A(P) slip)', '11400+', 'fld_114'),
    inner('Disability benefits included on line 11400 (box 16 of the T4A(P) slip)', '11410',
          'fld_11410'),
    one(5, 'Other pensions or superannuation', '11500+', 'fld_115'),
    one(6, 'Elected split-pension amount (attach Form T1032)', '11600+', 'fld_PensionSplitInc'),
    one(7, 'Universal child care benefit (UCCB)', '11700+', 'fld_UUCB'),
    (None, [], [('a', None, '11701', 'fld_185', 'readonly')],
     ('check', 'fld_185_apply', 'UCCB amount designated to a dependant')),
    one(8, 'Employment insurance and other benefits (box 14 of the T4E slip)', '11900+', 'fld_119'),
    inner(['Employment insurance maternity and  parental benefits and provincial',
           'parental insurance plan benefits'], '11905', 'fld_11905'),
    (9, ['Taxable amount of dividends (eligible and other than eligible) from taxable',
         'Canadian corporations (from worksheet for line 120/121/180/221)'],
     [('o', None, '12000+', 'fld_12000', 'entry')], None),
    inner(['Taxable amount of dividends other than eligible dividends,',
           'included on line 9, from taxable Canadian corporations'], '12010', 'fld_12010'),
    one(10, 'Interest and other investment income (Complete the Worksheet for the return)',
        '12100+', 'fld_121'),
    one(11, 'Net partnership income: limited or non-active partners only', '12200+', 'fld_122'),
    one(12, 'Registered disability savings plan income (box 131 of the T4A slip)', '12500+',
        'fld_125'),
    statement(13, 'Rental income (See Guide T4036)', 'Gross', '12599', 'fld_160',
              'Net', '12600+', 'fld_126'),
    one(14, 'Taxable capital gains (attach Schedule 3)', '12700+', 'fld_127'),
    statement(15, 'Support payments received (See Guide P102)', 'Total', '12799', 'fld_156',
              'Taxable', '12800+', 'fld_128'),
    one(16, 'RRSP income (from all T4RSP slips)', '12900+', 'fld_129'),
    one(17, 'First home savings account (FHSA) income (boxes 22 and 26 of all T4FHSA slips)',
        '12905+', 'fld_12905'),
    one(18, 'FHSA income \u2013 other (boxes 24 and 28 of all T4FHSA slips)', '12906+',
        'fld_12906'),
    (19, ['Other income'], [('o', None, '13000+', 'fld_130', 'entry')],
     ('text', 'fld_specify_130', 'Specify:')),
    one(20, "Taxable scholarship, fellowships, bursaries, and artists' project grants", '13010+',
        'fld_13010'),
    one(21, 'Add lines 1 to 20.', '=', 'fld_after_13010', 'readonly'),
]

SECOND_GRID = [
    statement(22, 'Business income', 'Gross', '13499', 'fld_162', 'Net', '13500+', 'fld_135',
              'ab'),
    statement(23, 'Professional income', 'Gross', '13699', 'fld_164', 'Net', '13700+', 'fld_137',
              'ab'),
    statement(24, 'Commission income', 'Gross', '13899', 'fld_166', 'Net', '13900+', 'fld_139',
              'ab'),
    statement(25, 'Farming income', 'Gross', '14099', 'fld_168', 'Net', '14100+', 'fld_141', 'ab'),
    (None, [], [], ('check', 'fld_ws141_farmincome_section31', 'Section 31 Farm Loss')),
    statement(26, 'Fishing income', 'Gross', '14299', 'fld_170', 'Net', '14300+', 'fld_143', 'ab'),
    (27, ['Add lines 22 to 26.'], [('b', None, '=', 'fld_net_selfinc', 'readonly')], None),
    (None, ['Net self-employment income'], [('o', None, '+', 'fld_net_selfinc_1', 'display')],
     None),
    one(28, 'Line 21 plus line 27.', '=', 'fld_after_selfinc', 'readonly'),
    one(29, "Workers' compensation benefits (box 10 of the T5007 slip)", '14400', 'fld_144',
        slot='b'),
    one(30, 'Social assistance payments', '14500+', 'fld_145', slot='b'),
    one(31, 'Net federal supplements (box 21 of the T4A(OAS) slip)', '14600+', 'fld_146',
        slot='b'),
    (32, ['Add lines 29 to 31.'], [('b', None, '14700=', 'fld_147', 'readonly'),
                                   ('o', '=>', '+', 'fld_147_1', 'display')], None),
    (None, ['Lines 28 plus line 32.'], [], None),
    (33, ['Total income'], [('o', None, '15000=', 'fld_150', 'entry')], None),
]

# Grid columns: 0 caption, then per slot a sub-caption, a code and an amount, then the step.
SLOT_COLUMN = {'a': 1, 'b': 4, 'o': 7}
STEP_COLUMN = 10

CUSTOM_WIDGETS = [
    ('StringLineEdit', 'QLineEdit'),
    ('DoubleLineEdit', 'QLineEdit'),
    ('StyledCheckBox', 'QCheckBox'),
    ('UnderlineLabel', 'QLabel'),
]


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0
        self.counters = {}

    def open(self, text):
        self.line(text)
        self.depth += 1

    def close(self, text):
        self.depth -= 1
        self.line(text)

    def line(self, text):
        self.lines.append(' ' * self.depth + text)

    def prop(self, name, kind, value, notr=False):
        attr = ' notr="true"' if notr else ''
        self.line('<property name="%s"><%s%s>%s</%s></property>'
                  % (name, kind, attr, escape(str(value)), kind))

    def item(self, row, column, colspan=1):
        spans = ' rowspan="1" colspan="%d"' % colspan if colspan != 1 else ''
        self.open('<item row="%d" column="%d"%s>' % (row, column, spans))

    def end_item(self):
        self.close('</item>')

    def name(self, prefix):
        number = self.counters.get(prefix, 0)
        self.counters[prefix] = number + 1
        return prefix + (str(number) if number else '')

    def size(self, name, width, height):
        self.open('<property name="%s">' % name)
        self.line('<size><width>%d</width><height>%d</height></size>' % (width, height))
        self.close('</property>')


def font(w, points, bold):
    w.open('<property name="font">')
    if bold:
        w.line('<font><pointsize>%d</pointsize><weight>75</weight><bold>true</bold></font>'
               % points)
    else:
        w.line('<font><pointsize>%d</pointsize></font>' % points)
    w.close('</property>')


def label(w, cls, name, text, points=None, bold=False, align=None, style=None, width=None):
    w.open('<widget class="%s" name="%s">' % (cls, name))
    if points:
        font(w, points, bold)
    if width:
        w.size('minimumSize', width, 0)
    if style:
        w.prop('styleSheet', 'string', style, notr=True)
    w.prop('textFormat', 'enum', 'Qt::PlainText')
    w.prop('text', 'string', text)
    if align:
        w.prop('alignment', 'set', align)
    w.close('</widget>')


def separator(w):
    w.open('<widget class="Line" name="%s">' % w.name('line'))
    w.prop('frameShadow', 'enum', 'QFrame::Sunken')
    w.prop('orientation', 'enum', 'Qt::Horizontal')
    w.close('</widget>')


def amount(w, key, mode):
    w.open('<widget class="DoubleLineEdit" name="%s">' % key)
    if mode == 'display':
        w.prop('enabled', 'bool', 'false')
    w.size('minimumSize', 100, 0)
    w.size('maximumSize', 100, 16777215)
    w.prop('alignment', 'set', 'Qt::AlignRight|Qt::AlignVCenter')
    if mode == 'readonly':
        w.prop('readOnly', 'bool', 'true')
    w.close('</widget>')


def code_label(w, key, code):
    label(w, 'QLabel', 'labelCode_' + key.replace('fld_', ''), code,
          align='Qt::AlignRight|Qt::AlignVCenter', style='background: black; color: white',
          width=48)


def write_row(w, row, grid_row):
    step, captions, cells, extra = row
    if len(captions) == 2:
        w.item(grid_row, 0, STEP_COLUMN)
        label(w, 'QLabel', w.name('labelCaption'), captions[0])
        w.end_item()
        grid_row += 1
        captions = captions[1:]
    caption_end = min([SLOT_COLUMN[c[0]] for c in cells] + [STEP_COLUMN])
    if extra and extra[0] == 'check':
        w.item(grid_row, 0, caption_end)
        w.open('<widget class="StyledCheckBox" name="%s">' % extra[1])
        w.prop('text', 'string', extra[2])
        w.close('</widget>')
        w.end_item()
    elif captions:
        bold = captions[0] == 'Total income'
        w.item(grid_row, 0, 1 if extra else caption_end)
        label(w, 'UnderlineLabel', w.name('underlineLabel'), captions[0],
              points=8 if bold else None, bold=bold)
        w.end_item()
    if extra and extra[0] == 'text':
        w.item(grid_row, 1)
        label(w, 'QLabel', w.name('labelSpecify'), extra[2], align='Qt::AlignRight|Qt::AlignVCenter')
        w.end_item()
        w.item(grid_row, 2, 5)
        w.open('<widget class="StringLineEdit" name="%s">' % extra[1])
        w.close('</widget>')
        w.end_item()
    for slot, sub, code, key, mode in cells:
        column = SLOT_COLUMN[slot]
        if sub:
            w.item(grid_row, column)
            label(w, 'QLabel', w.name('labelSub'), sub, align='Qt::AlignRight|Qt::AlignVCenter')
            w.end_item()
        w.item(grid_row, column + 1)
        code_label(w, key, code)
        w.end_item()
        w.item(grid_row, column + 2)
        amount(w, key, mode)
        w.end_item()
    if step is not None:
        w.item(grid_row, STEP_COLUMN)
        label(w, 'QLabel', 'labelStep%d' % step, str(step),
              align='Qt::AlignRight|Qt::AlignVCenter', width=20)
        w.end_item()
    return grid_row + 1


def grid(w, name, heading, points, rows, top_line, bottom_line):
    w.open('<item>')
    w.open('<layout class="QGridLayout" name="%s" columnstretch="1,0,0,0,0,0,0,0,0,0,0">' % name)
    w.prop('horizontalSpacing', 'number', 4)
    w.prop('verticalSpacing', 'number', 2)
    grid_row = 0
    if top_line:
        w.item(grid_row, 0, STEP_COLUMN + 1)
        separator(w)
        w.end_item()
        grid_row += 1
    w.item(grid_row, 0, STEP_COLUMN + 1)
    label(w, 'QLabel', w.name('labelHeading'), heading, points=points, bold=True)
    w.end_item()
    grid_row += 1
    for row in rows:
        grid_row = write_row(w, row, grid_row)
    if bottom_line:
        w.item(grid_row, 0, STEP_COLUMN + 1)
        separator(w)
        w.end_item()
    w.close('</layout>')
    w.close('</item>')


def page_ui():
    w = Writer()
    w.line('<?xml version="1.0" encoding="UTF-8"?>')
    w.open('<ui version="4.0">')
    w.line('<class>%s</class>' % PAGE)
    w.open('<widget class="QWidget" name="%s">' % PAGE)
    w.open('<property name="geometry">')
    w.line('<rect><x>0</x><y>0</y><width>735</width><height>630</height></rect>')
    w.close('</property>')
    w.prop('windowTitle', 'string', PAGE, notr=True)
    w.prop('autoFillBackground', 'bool', 'false')
    w.open('<layout class="QVBoxLayout" name="verticalLayout">')
    grid(w, 'gridLayout', 'Total Income', 12, FIRST_GRID, True, False)
    grid(w, 'gridLayout1', 'Self-employment income', 8, SECOND_GRID, False, True)
    w.close('</layout>')
    w.close('</widget>')
    w.open('<customwidgets>')
    for widget, base in CUSTOM_WIDGETS:
        w.open('<customwidget>')
        w.line('<class>%s</class>' % widget)
        w.line('<extends>%s</extends>' % base)
        w.line('<header>%s.h</header>' % widget)
        w.close('</customwidget>')
    w.close('</customwidgets>')
    w.line('<resources/>')
    w.line('<connections/>')
    w.close('</ui>')
    return '\n'.join(w.lines) + '\n'


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, 'fedforms', 'pages', PAGE + '.ui')
    with open(path, 'w', encoding='utf-8') as out:
        out.write(page_ui())
    print(path)


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Writes the designer forms of the eight framework worksheet pages (fieldkit/WS*.ui) from the tables
below: one row per worksheet line, its caption, the sign in front of it and the field it shows.

Row kinds:
  entry  an amount the user enters (DoubleLineEdit, enabled)
  shown  an amount the worksheet calculates (DoubleLineEdit, disabled)
  combo  the dependant chosen (StyledComboBox)
  check  a yes/no answer (StyledCheckBox, the caption is its text)
  note   a line of explanation (QLabel, no field)

Run from the repository root: python3 tools/gen_fieldkit_worksheet_pages.py
"""

import os
from xml.sax.saxutils import escape

NOT_NEGATIVE = 'Line {0} minus line {1} (if negative, enter "0")'

DEPENDANT_ROWS = [
    ('shown', 'fld_baseAmount', 'Base amount', ''),
    ('shown', 'fld_depNetIncome', "{who}'s net income (line 23600 of their return)", '-'),
    ('shown', 'fld_difference', NOT_NEGATIVE.format(1, 2), '='),
    ('shown', 'fld_maxAmount', 'Maximum amount', ''),
    ('shown', 'fld_amountBeforeF5816', 'The lesser of line 3 and line 4', ''),
    ('shown', 'fld_amountF5816',
     'Amount claimed for the same person as an eligible dependant (line 58160)', '-'),
    ('shown', 'fld_amount', 'Amount to claim: ' + NOT_NEGATIVE.format(5, 6).lower(), '='),
]


def dependant_rows(who):
    return [(kind, key, caption.replace('{who}', who), sign)
            for kind, key, caption, sign in DEPENDANT_ROWS]


PAGES = [
    ('WSAgeAmount_tab1', 'Age Amount Worksheet', [
        ('note', None, 'For a person who was 65 years of age or older at the end of the year.', ''),
        ('shown', 'fld_maxAmount', 'Maximum amount', ''),
        ('shown', 'fld_netIncome', 'Net income (line 23600 of the return)', ''),
        ('shown', 'fld_threshold', 'Base amount', '-'),
        ('shown', 'fld_excess', NOT_NEGATIVE.format(2, 3), '='),
        ('shown', 'fld_reduction', 'Line 4 multiplied by 15%', ''),
        ('shown', 'fld_amount', NOT_NEGATIVE.format(1, 5), '='),
        ('shown', 'fld_result', 'Age amount for the days of the year the return covers', ''),
    ]),
    ('WSAdoptionExpense_tab1', 'Adoption Expenses Worksheet', [
        ('note', None, 'For each child whose adoption was completed in the year, enter the eligible '
         'adoption expenses minus any reimbursement or other assistance received. The claim for '
         'each child is limited to the maximum for the year.', ''),
    ] + [('entry', 'fld_child%d' % n, 'Child %d: eligible adoption expenses' % n, '')
         for n in range(1, 7)]),
    ('WSInfirmDepAmt_Dep', 'Amount for an Infirm Dependant', [
        ('note', None, 'For a dependant 18 years of age or older who depends on you because of an '
         'impairment in physical or mental functions.', ''),
        ('combo', 'fld_idxDep', 'Dependant', ''),
    ] + dependant_rows('Dependant')),
    ('WSInfirmDepAmt_SpouseDep',
     'Amount for Your Spouse or Common-law Partner, or an Infirm Dependant', [
         ('note', None, 'For your spouse or common-law partner, or a dependant 18 years of age or '
          'older, who depends on you because of an impairment in physical or mental functions.',
          ''),
         ('combo', 'fld_idxDep', 'Spouse or common-law partner, or dependant', ''),
     ] + dependant_rows('The person')),
    ('WSCaregiverAmt_Dep', 'Caregiver Amount Worksheet', [
        ('note', None, 'For a dependant 18 years of age or older who lived with you and depends '
         'on you because of an impairment in physical or mental functions.', ''),
        ('combo', 'fld_idxDep', 'Dependant', ''),
    ] + dependant_rows('Dependant')),
    ('WS58440_DisabilitySelf_tab1', 'Disability Amount for Self', [
        ('check', 'fld_ws5844_claim',
         'I claim the disability amount (Form T2201 approved by the CRA)', ''),
        ('note', None, 'Supplement: only if you were under 18 years of age at the end of the year.',
         ''),
        ('shown', 'fld_supplementMax', 'Maximum supplement', ''),
        ('entry', 'fld_careExpenses',
         'Child care and attendant care expenses claimed for you by anyone', ''),
        ('shown', 'fld_careThreshold', 'Base amount', '-'),
        ('shown', 'fld_excessCare', NOT_NEGATIVE.format(2, 3), '='),
        ('shown', 'fld_supplement', 'Supplement: ' + NOT_NEGATIVE.format(1, 4).lower(), '='),
    ]),
    ('WS58480_DisabilityDepTransfer_tab1', 'Disability Amount Transferred from a Dependant', [
        ('note', None, 'For a dependant eligible for the disability tax credit (Form T2201 '
         'approved by the CRA).', ''),
        ('combo', 'fld_idxDep', 'Dependant', ''),
        ('shown', 'fld_disabilityAmount', 'Disability amount', ''),
        ('entry', 'fld_careExpenses',
         'Child care and attendant care expenses claimed for the dependant by anyone', ''),
        ('shown', 'fld_supplement', 'Supplement for a dependant under 18 years of age', '+'),
        ('shown', 'fld_transferable', 'Line 1 plus line 3', '='),
        ('entry', 'fld_usedByDependant',
         'Part of line 4 that the dependant claims on their own return', '-'),
        ('shown', 'fld_amount', 'Amount transferred: ' + NOT_NEGATIVE.format(4, 5).lower(), '='),
    ]),
    ('WS58600_tab1', 'Tuition Amounts Transferred from a Child or Grandchild', [
        ('note', None, 'Enter the amount that each child or grandchild designated to you on the '
         'back of their tuition slip or on their provincial or territorial schedule.', ''),
    ] + [('entry', 'fld_child%d' % n, 'Child or grandchild %d: amount designated to you' % n, '+'
          if n > 1 else '') for n in range(1, 6)] + [
        ('shown', 'fld_total', 'Total of lines 1 to 5', '='),
        ('shown', 'fld_result', 'Amount for the days of the year the return covers', ''),
    ]),
]

CUSTOM_WIDGETS = [
    ('DoubleLineEdit', 'QLineEdit'),
    ('StyledCheckBox', 'QCheckBox'),
    ('StyledComboBox', 'QComboBox'),
    ('UnderlineLabel', 'QLabel'),
]

# Grid columns: 0 margin, 1 line number, 2 caption, 3 sign, 4 value, 5 margin.
LAST_CONTENT_COLUMN = 4


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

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

    def string(self, name, value):
        self.prop(name, 'string', value)

    def item(self, row, column, rowspan=1, colspan=1):
        spans = ''
        if rowspan != 1 or colspan != 1:
            spans = ' rowspan="%d" colspan="%d"' % (rowspan, colspan)
        self.open('<item row="%d" column="%d"%s>' % (row, column, spans))

    def end_item(self):
        self.close('</item>')


def label(w, name, text, bold=False, wrap=False, align=None, width=None):
    w.open('<widget class="QLabel" name="%s">' % name)
    if bold:
        w.open('<property name="font">')
        w.line('<font><pointsize>12</pointsize><weight>75</weight><bold>true</bold></font>')
        w.close('</property>')
    if width:
        w.open('<property name="minimumSize">')
        w.line('<size><width>%d</width><height>0</height></size>' % width)
        w.close('</property>')
    w.prop('textFormat', 'enum', 'Qt::PlainText')
    w.string('text', text)
    if align:
        w.prop('alignment', 'set', align)
    if wrap:
        w.prop('wordWrap', 'bool', 'true')
    w.close('</widget>')


def separator(w, name):
    w.open('<widget class="Line" name="%s">' % name)
    w.prop('orientation', 'enum', 'Qt::Horizontal')
    w.close('</widget>')


def spacer(w, name, horizontal, width, height, expanding=False):
    w.open('<spacer name="%s">' % name)
    w.prop('orientation', 'enum', 'Qt::Horizontal' if horizontal else 'Qt::Vertical')
    if not horizontal:
        w.prop('sizeType', 'enum', 'QSizePolicy::Expanding' if expanding else 'QSizePolicy::Fixed')
    else:
        w.prop('sizeType', 'enum', 'QSizePolicy::Fixed')
    w.open('<property name="sizeHint" stdset="0">')
    w.line('<size><width>%d</width><height>%d</height></size>' % (width, height))
    w.close('</property>')
    w.close('</spacer>')


def value_editor(w, kind, key):
    if kind == 'combo':
        w.open('<widget class="StyledComboBox" name="%s">' % key)
        w.open('<property name="minimumSize">')
        w.line('<size><width>300</width><height>0</height></size>')
        w.close('</property>')
        w.prop('sizeAdjustPolicy', 'enum', 'QComboBox::AdjustToContents')
        w.close('</widget>')
        return
    w.open('<widget class="DoubleLineEdit" name="%s">' % key)
    if kind == 'shown':
        w.prop('enabled', 'bool', 'false')
    w.open('<property name="minimumSize">')
    w.line('<size><width>120</width><height>0</height></size>')
    w.close('</property>')
    w.open('<property name="maximumSize">')
    w.line('<size><width>120</width><height>16777215</height></size>')
    w.close('</property>')
    w.close('</widget>')


def page_ui(name, heading, rows):
    w = Writer()
    w.line('<?xml version="1.0" encoding="UTF-8"?>')
    w.open('<ui version="4.0">')
    w.line('<class>%s</class>' % name)
    w.open('<widget class="QWidget" name="%s">' % name)
    w.open('<property name="geometry">')
    w.line('<rect><x>0</x><y>0</y><width>735</width><height>400</height></rect>')
    w.close('</property>')
    w.string('windowTitle', name)
    w.open('<layout class="QVBoxLayout" name="verticalLayout">')
    w.open('<item>')
    # The captions take the spare width; numbers, signs and values keep theirs.
    w.open('<layout class="QGridLayout" name="gridLayout" columnstretch="0,0,1,0,0,0">')
    w.prop('horizontalSpacing', 'number', 6)
    w.prop('verticalSpacing', 'number', 4)

    w.item(0, 0)
    spacer(w, 'spacerLeft', True, 10, 1)
    w.end_item()
    w.item(0, 1, 1, LAST_CONTENT_COLUMN)
    separator(w, 'line')
    w.end_item()
    w.item(0, LAST_CONTENT_COLUMN + 1)
    spacer(w, 'spacerRight', True, 10, 1)
    w.end_item()
    w.item(1, 1, 1, LAST_CONTENT_COLUMN)
    label(w, 'label', heading, bold=True)
    w.end_item()

    counters = {'label': 1, 'underlineLabel': 0, 'note': 0}

    def next_name(prefix):
        number = counters[prefix]
        counters[prefix] += 1
        return prefix + (str(number) if number else '')

    grid_row = 2
    line_number = 0
    for kind, key, caption, sign in rows:
        if kind == 'note':
            w.item(grid_row, 1, 1, LAST_CONTENT_COLUMN)
            label(w, next_name('note').replace('note', 'labelNote'), caption, wrap=True)
            w.end_item()
        elif kind == 'check':
            w.item(grid_row, 1, 1, LAST_CONTENT_COLUMN)
            w.open('<widget class="StyledCheckBox" name="%s">' % key)
            w.string('text', caption)
            w.close('</widget>')
            w.end_item()
        elif kind == 'combo':
            w.item(grid_row, 1, 1, 2)
            w.open('<widget class="UnderlineLabel" name="%s">' % next_name('underlineLabel'))
            w.string('text', caption)
            w.close('</widget>')
            w.end_item()
            w.item(grid_row, 3, 1, 2)
            value_editor(w, kind, key)
            w.end_item()
        else:
            line_number += 1
            w.item(grid_row, 1)
            label(w, next_name('label'), str(line_number), align='Qt::AlignRight|Qt::AlignVCenter',
                  width=20)
            w.end_item()
            w.item(grid_row, 2)
            w.open('<widget class="UnderlineLabel" name="%s">' % next_name('underlineLabel'))
            w.string('text', caption)
            w.close('</widget>')
            w.end_item()
            if sign:
                w.item(grid_row, 3)
                label(w, next_name('label'), sign, align='Qt::AlignRight|Qt::AlignVCenter')
                w.end_item()
            w.item(grid_row, 4)
            value_editor(w, kind, key)
            w.end_item()
        grid_row += 1

    w.item(grid_row, 0)
    spacer(w, 'spacerBottom', False, 20, 10, expanding=True)
    w.end_item()
    w.item(grid_row + 1, 1, 1, LAST_CONTENT_COLUMN)
    separator(w, 'line1')
    w.end_item()
    w.close('</layout>')
    w.close('</item>')
    w.close('</layout>')
    w.close('</widget>')

    used = {'DoubleLineEdit', 'UnderlineLabel'}
    used |= {'StyledComboBox' for kind, _, _, _ in rows if kind == 'combo'}
    used |= {'StyledCheckBox' for kind, _, _, _ in rows if kind == 'check'}
    w.open('<customwidgets>')
    for widget, base in CUSTOM_WIDGETS:
        if widget not in used:
            continue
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
    for name, heading, rows in PAGES:
        path = os.path.join(root, 'fieldkit', name + '.ui')
        with open(path, 'w', encoding='utf-8') as out:
            out.write(page_ui(name, heading, rows))
        print(path)


if __name__ == '__main__':
    main()

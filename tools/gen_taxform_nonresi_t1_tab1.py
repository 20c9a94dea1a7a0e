#!/usr/bin/env python3
"""Writes the designer form of the non-resident identification page
(fedforms/pages/TaxForm_NonResi_T1_tab1.ui) from the tables below: three blocks stacked
vertically, each a grid of one or two columns; a column is a run of caption (left) and widget
(right) rows.

Row kinds:
  line                          a separator
  head   text, points           a bold section heading
  bold   text, points           a bold line of text
  note   text                   a plain line of explanation
  desc   name, text             a centred 8-point bold label with an object name of its own
  text   caption, key, max      a StringLineEdit (max 0: no limit)
  amount caption, key           a DoubleLineEdit
  date   caption, key           a StyledDateEdit
  check  key, own text          a StyledCheckBox
  list   caption, key           a CT1ComboBox
  choice caption, key, [texts], per row   radio buttons named <key>_<value>, one group
  marks  key, [texts]           radio buttons without text, each with its label to the right

Run from the repository root: python3 tools/gen_taxform_nonresi_t1_tab1.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_NonResi_T1_tab1'
YN = ['Yes', 'No']
YNA = ['Yes', 'No', 'No Answer']

MAILING = [
    ('line',),
    ('head', 'Mailing Address', 12),
    ('text', 'First Name and Initial', 'fld_FirstName', 0),
    ('text', 'Last Name', 'fld_LastName', 0),
    ('text', 'Mail Address:', 'fld_Addr', 0),
    ('text', 'P.O. Box', 'fld_LargerPOBox', 0),
    ('text', 'RR', 'fld_Addr_RR', 0),
    ('text', 'City', 'fld_LargerCity', 0),
    ('text', 'Phone', 'fld_Phone', 0),
    ('text', 'Province Or Territory', 'fld_ProvinceResidence', 40),
    ('text', 'Postal Code', 'fld_PostCode', 0),
    ('text', 'Country', 'fld_Country', 0),
]

IDENTIFICATION = [
    ('line',),
    ('head', 'Identification and Status', 12),
    ('text', 'SIN, TTN or ITN:', 'fld_SinNum', 0),
    ('date', 'Date of Birth (yyyy/mm/dd):', 'fld_DOB'),
    ('choice', 'Language of Correspondence:', 'fld_nLanguage', ['English', 'French'], 2),
    ('text', 'Email for contact:', 'fld_TPEmail', 0),
    ('note', 'Marital Status on December 31 of tax year'),
    ('choice', '', 'fld_nMaritalStatus',
     ['1-Married', '2-Living Common Law', '3-Widowed', '4-Divorced', '5-Separated', '6-Single'], 3),
    ('check', 'fld_m_bMarritalChange', 'Check if you want to claim eligible dependant amount'),
    ('note', 'since your marital status changed during the tax year.'),
    ('check', 'fld_m_bSepLess90Days', 'Check if you separated less than 90 days with spouse'),
    ('note', 'in the tax year for the purpose of claiming spouse related'),
    ('note', 'amounts in Schedule 2 and form T1032.'),
]

PROVINCE = [
    ('head', 'Province Related Information', 12),
    ('note', 'This return is for:'),
    ('desc', 'NONRESI_RETURN_DESC', 'Other'),
    ('note', 'Your country of residence on Dec. 31 of tax year'),
    ('text', '', 'fld_iCountryPrint', 0),
    ('note', 'If you were self-employed in tax year, please enter the province'),
    ('note', 'or territory of self-employment:'),
    ('list', '', 'fld_iProvSelfEmp'),
    ('head', 'For Deceased', 12),
    ('note', 'If this return is for a deceased person, enter the'),
    ('date', 'date of death: (yyyy/mm/dd)', 'fld_DOD'),
]

SPOUSE = [
    ('head', 'Spouse Information', 12),
    ('text', "Spouse's social insurance number:", 'fld_SinNumOfSpouse', 0),
    ('text', "Spouse's first name:", 'fld_FirstNameOfSpouse', 0),
    ('date', 'Spouse date of birth (yyyy/mm/dd):', 'fld_DOBSpouse'),
    ('amount', "Spouse's net/taxable income:", 'fld_SpouseF236'),
    ('note', 'Enter UCCB amount from line 117'),
    ('amount', "of spouse's return:", 'fld_SpouseUUCB'),
    ('note', 'Enter UCCB repayment amount from'),
    ('amount', "line 213 of spouse's return:", 'fld_SpouseUCCBRepayment'),
    ('check', 'fld_bSpouseSelfEmp', 'Spouse was self-employed in the tax year'),
]

RESIDENCY = [
    ('head', 'Elections Canada', 12),
    ('choice', 'A) Are you a Canadian citizen?', 'fld_nCitizen', YNA, 3),
    ('note', 'Answer the following question only if you are a Canadian citizen.'),
    ('note', 'B) As a Canadian citizen, do you authorize the Canada Revenue Agency to give your '
     'name, address, date of'),
    ('choice', 'birth, and citizenship to Elections Canada to update the National Register of '
     'Electors?', 'fld_nElectoral', YNA, 3),
    ('note', 'Your authorization is valid until you file your next return. Your information will '
     'only be used for purposes permitted under the Canada'),
    ('note', 'Elections Act, which include sharing the information with provincial/territorial '
     'election agencies, members of Parliament, and registered'),
    ('note', 'political parties, as well as candidates at election time.'),
    ('head', 'Information about your residency status', 12),
    ('marks', 'fld_177', [
        '17700 - I was a non-resident of Canada',
        '17700 - I was a deemed non-resident of Canada',
        '17700 - I was a deemed resident of Canada because I stayed in Canada for 183 days or '
        'more in tax year',
        '17700 - I was a deemed resident of Canada for other reasons']),
    ('bold', 'If you were a deemed resident of Canada, answer the following questions:', 10),
    ('note', '1) Did you own or hold foreign property at any time in tax year with a total cost '
     'of more than'),
    ('choice', "CAD $100,000? (If answering 'Yes', complete and file form T1135.)",
     'fld_nForeignProperty', YN, 2),
    ('choice', '2) Does CRA have your current name, address, phone, and direct deposit '
     'information?', 'fld_m_iSameNameAddrAsLastYear', YN, 2),
    ('note', 'Note: You cannot change your name, address, phone and direct deposit information '
     'using NETFILE. The Canada Revenue Agency(CRA)'),
    ('note', 'will use the information they already have on record for you. To change name, '
     'please visit CRA web site or contact CRA by phone at '),
    ('note', '1-800-959-8281 prior to using NEFILE. To change your address and phone number, '
     'please visit CRA website and use the My Account'),
    ('note', 'service or contact CRA by phone at 1-800-714-7257 prior to using NETFILE. To change '
     'direct deposit information, visit CRA website'),
    ('note', 'and use the My Account service or contact CRA by phone at 1-800-959-8281 prior to '
     'using NETFILE.'),
    ('line',),
]

BLOCKS = [[MAILING, IDENTIFICATION], [PROVINCE, SPOUSE], [RESIDENCY]]

CUSTOM = [('StringLineEdit', 'QLineEdit', 'StringLineEdit.h'),
          ('DoubleLineEdit', 'QLineEdit', 'DoubleLineEdit.h'),
          ('CT1ComboBox', 'QComboBox', 'CT1ComboBox.h'),
          ('StyledDateEdit', 'QDateEdit', 'StyledDateEdit.h'),
          ('StyledCheckBox', 'QCheckBox', 'StyledCheckBox.h')]


class Form:
    def __init__(self):
        self.n = 0
        self.groups = []

    def auto(self, base):
        self.n += 1
        return '%s_%d' % (base, self.n)


def prop(name, body):
    return ['<property name="%s">' % name, ' ' + body, '</property>']


def text(t):
    return prop('text', '<string>%s</string>' % escape(t))


def font(points, bold):
    return ['<property name="font">', ' <font>', '  <pointsize>%d</pointsize>' % points,
            '  <weight>%d</weight>' % (75 if bold else 50),
            '  <bold>%s</bold>' % ('true' if bold else 'false'), ' </font>', '</property>']


def widget(cls, name, body=()):
    return ['<widget class="%s" name="%s">' % (cls, name)] + [' ' + l for l in body] + ['</widget>']


def label(form, t):
    return widget('QLabel', form.auto('label'), text(t))


def grid(form, base, cells):
    out = ['<layout class="QGridLayout" name="%s">' % form.auto(base)]
    for r, c, w in cells:
        out += [' <item row="%d" column="%d">' % (r, c)] + ['  ' + l for l in w] + [' </item>']
    return out + ['</layout>']


def radio(key, value, t):
    return widget('QRadioButton', '%s_%d' % (key, value), text(t) + [
        '<attribute name="buttonGroup">', ' <string notr="true">%s</string>' % key, '</attribute>'])


def cell(form, row):
    """Returns (caption or None, widget or layout, spans both columns)."""
    kind = row[0]
    if kind == 'line':
        return None, widget('Line', form.auto('line'),
                            prop('orientation', '<enum>Qt::Horizontal</enum>')), True
    if kind == 'head':
        return None, widget('QLabel', form.auto('heading'), font(row[2], True) + text(row[1])), True
    if kind == 'bold':
        return None, widget('QLabel', form.auto('label'), font(row[2], True) + text(row[1])), True
    if kind == 'note':
        return None, label(form, row[1]), True
    if kind == 'desc':
        return None, widget('QLabel', row[1], font(8, True) + text(row[2]) + prop(
            'alignment', '<set>Qt::AlignCenter</set>')), True
    if kind == 'check':
        return None, widget('StyledCheckBox', row[1], text(row[2])), True
    if kind == 'marks':
        _, key, texts = row
        form.groups.append(key)
        cells = []
        for value, t in enumerate(texts):
            cells += [(value, 0, radio(key, value, '')), (value, 1, label(form, t))]
        return None, grid(form, 'marksLayout', cells), True
    cap = label(form, row[1]) if row[1] else None
    if kind == 'text':
        body = prop('maxLength', '<number>%d</number>' % row[3]) if row[3] else []
        return cap, widget('StringLineEdit', row[2], body), False
    if kind == 'amount':
        return cap, widget('DoubleLineEdit', row[2]), False
    if kind == 'date':
        return cap, widget('StyledDateEdit', row[2], prop(
            'displayFormat', '<string>yyyy/MM/dd</string>') + prop(
            'calendarPopup', '<bool>true</bool>')), False
    if kind == 'list':
        return cap, widget('CT1ComboBox', row[2]), False
    if kind == 'choice':
        _, _, key, texts, per_row = row
        form.groups.append(key)
        cells = [(v // per_row, v % per_row, radio(key, v, t)) for v, t in enumerate(texts)]
        return cap, grid(form, 'choiceLayout', cells), False
    raise ValueError(kind)


def block(form, columns):
    out = ['<layout class="QGridLayout" name="%s">' % form.auto('blockLayout')]
    for i, rows in enumerate(columns):
        for r, row in enumerate(rows):
            cap, w, wide = cell(form, row)
            if wide:
                spans = [(2 * i, w, 2)]
            elif cap:
                spans = [(2 * i, cap, 1), (2 * i + 1, w, 1)]
            else:
                spans = [(2 * i + 1, w, 1)]
            for c, item, span in spans:
                out.append(' <item row="%d" column="%d"%s>' % (
                    r, c, ' colspan="%d"' % span if span > 1 else ''))
                out.extend('  ' + l for l in item)
                out.append(' </item>')
    return out + ['</layout>']


def build():
    form = Form()
    body = []
    for columns in BLOCKS:
        body += ['<item>'] + [' ' + l for l in block(form, columns)] + ['</item>']
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
           ' <class>%s</class>' % PAGE, ' <widget class="QWidget" name="%s">' % PAGE]
    out += ['  ' + l for l in prop('geometry', '<rect><x>0</x><y>0</y><width>735</width>'
                                   '<height>630</height></rect>')]
    out += ['  <layout class="QVBoxLayout" name="pageLayout">'] + ['   ' + l for l in body]
    out += ['  </layout>', ' </widget>', ' <customwidgets>']
    for cls, ext, header in CUSTOM:
        out += ['  <customwidget>', '   <class>%s</class>' % cls, '   <extends>%s</extends>' % ext,
                '   <header>%s</header>' % header, '  </customwidget>']
    out += [' </customwidgets>', ' <resources/>', ' <connections/>', ' <buttongroups>']
    out += ['  <buttongroup name="%s"/>' % g for g in form.groups]
    out += [' </buttongroups>', '</ui>', '']
    path = os.path.join('fedforms', 'pages', PAGE + '.ui')
    with open(path, 'w') as f:
        f.write('\n'.join(out))


if __name__ == '__main__':
    build()

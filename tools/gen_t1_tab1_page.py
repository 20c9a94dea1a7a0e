#!/usr/bin/env python3
"""Writes the designer form of the default T1 identification page (fedforms/pages/TaxForm_T1New_tab1.ui)
from the tables below: seven blocks, each a grid of caption (column 0) and widget (column 1).

Row kinds:
  head   text, points          a bold section heading
  note   text                  a plain line of explanation
  text   caption, key, max, mask
  amount caption, key
  check  caption, key, own text
  choice caption, key, [button texts]   radio buttons named <key>_<value>, one group
  list   caption, key, enabled
  date   caption, key
  button caption, name, text
  label  name, text             a caption with an object name of its own
  line                          a separator

Run from the repository root: python3 tools/gen_t1_tab1_page.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_T1New_tab1'
YN = ['Yes', 'No']
YNA = ['Yes', 'No', 'No Answer']

BLOCKS = [
    [
        ('line',),
        ('refile',),
        ('head', 'Mailing Address', 12),
        ('text', 'First Name:', 'fld_FirstName', 30, ''),
        ('text', 'Middle Name:', 'fld_MiddleName', 30, ''),
        ('text', 'Last Name:', 'fld_LastName', 30, ''),
        ('choice', 'Tax payer is First time T1 filer?', 'fld_iFirstTimeFiler', YN, 'FIRSTTIME_FILER'),
        ('choice', 'EFile only, Last name changed in tax year?', 'fld_iLastnameChanged', YN,
         'LASTNAME_CHANGED'),
        ('button', 'Mail Address:', 'btnCOPY_ADDR_TO_SPOUSE_RETURN',
         "Copy mailing addr. to spouse's return"),
        ('text', '', 'fld_Addr', 0, ''),
        ('text', 'Careof', 'fld_AddrCareOf', 0, ''),
        ('text', 'P.O. Box', 'fld_LargerPOBox', 0, ''),
        ('text', 'RR', 'fld_Addr_RR', 0, ''),
        ('text', 'City', 'fld_LargerCity', 0, ''),
        ('text', 'Phone', 'fld_Phone', 0, '(000)-0000000'),
        ('list', 'Province or Territory', 'fld_iProvResidence', True),
        ('text', 'Postal Code (Zipcode)', 'fld_PostCode', 0, ''),
        ('check', '', 'fld_bUseForeignAddr', 'Use Non-Canadian address'),
        ('text', '@Label_CountryCode3:3-letter country code:', 'fld_CountryCode3', 3, ''),
        ('text', '@Label_USAStateCode2:if USA, 2-letter state code:', 'fld_USAStateCode2', 2, ''),
        ('head', 'Identification and Status', 12),
        ('text', 'Social Insurance Number:', 'fld_SinNum', 0, ''),
        ('date', 'Date of Birth (yyyy/mm/dd):', 'fld_DOB'),
        ('choice', 'Language of Correspondence:', 'fld_nLanguage', ['English', 'French'], ''),
        ('text', 'Contact Email:', 'fld_CnctEmail', 0, ''),
        ('text', 'Email for CRA Online:', 'fld_TPEmail', 0, ''),
        ('note', ''),
        ('head', 'Marital Status on December 31, 2023', 8),
        ('choice', '', 'fld_nMaritalStatus',
         ['1-Married', '2-Living Common Law', '3-Widowed', '4-Divorced', '5-Separated', '6-Single'],
         ''),
        ('check', '', 'fld_m_bMarritalChange', 'Check if marital status changed during the tax year'),
        ('date', 'Date of change (yyyy/mm/dd):', 'fld_ws_maritalchg_date'),
        ('check', '', 'fld_m_bSepLess90Days', 'Check if you separated less than 90 days with spouse'),
        ('note', 'in the tax year for the purpose of claiming spouse related'),
        ('note', 'amounts in Schedule 2 and T1032.'),
    ],
    [
        ('head', 'NETFILE ACCESS CODE (for NetFile Only)', 8),
        ('text', 'NetFile Access Code:', 'fld_nac', 10, ''),
        ('note', 'The CRA asks for an access code before a 2023 return is filed electronically,'),
        ('note', 'except when it is your first return.'),
        ('note', ''),
        ('note', 'The access code is printed on the right side of your notice of assessment'),
        ('note', 'of a previous year; it has eight characters of numbers and letters.'),
        ('note', ''),
        ('note', 'On a paper or PDF notice of assessment it stands under the date issued;'),
        ('note', 'on the online notice it stands under the notice details box.'),
        ('note', ''),
        ('note', 'Entering the access code is optional. Without it, your 2023 return cannot'),
        ('note', 'be used to confirm your identity with the CRA.'),
    ],
    [
        ('head', 'Province Related Information', 12),
        ('list', 'Enter your province or territory of residence on Dec. 31, 2023', 'fld_iTaxProv',
         False),
        ('note', 'If your province or territory of residence changed in 2023,'),
        ('date', 'enter the date of your move: (yyyy/mm/dd)', 'fld_DateOfMove'),
        ('choice', 'Is your home address the same as your mailing address?',
         'fld_iHomeAddrSameAsMailAddr', YNA, ''),
        ('note', "Enter your province or territory where you currently reside if it's"),
        ('list', 'not the same as that shown above for mailing address:',
         'fld_iProvOtherThanMailAddr', True),
        ('head', 'For Immigrant or Emigrant', 12),
        ('note', 'If you became or ceased to be a resident of Canada in 2023, '),
        ('note', 'give the date of: (yyyy/mm/dd)'),
        ('date', 'Entry Date:', 'fld_DOEntry'),
        ('date', 'Departure Date:', 'fld_DODepart'),
        ('head', 'For Deceased', 12),
        ('note', 'If this return is for a deceased person, enter the'),
        ('date', 'date of death: (yyyy/mm/dd)', 'fld_DOD'),
        ('check', '', 'fld_ws_bTaxBnfry', 'Elect to tax beneficiary (Subsection 104(13.4))'),
        ('amount', 'Subsection 104(13.4) amount', 'fld_ws_52080'),
        ('head', 'Spouse Information', 12),
        ('text', "Spouse's social insurance number:", 'fld_SinNumOfSpouse', 0, ''),
        ('text', "Spouse's first name:", 'fld_FirstNameOfSpouse', 0, ''),
        ('date', 'Spouse date of birth (yyyy/mm/dd):', 'fld_DOBSpouse'),
        ('amount', "Spouse's net/taxable income:", 'fld_SpouseF236'),
        ('note', 'Enter UCCB amount from line 11700'),
        ('amount', "of spouse's return:", 'fld_SpouseUUCB'),
        ('note', 'Enter UCCB repayment amount from'),
        ('amount', "line 21300 of spouse's return:", 'fld_SpouseUCCBRepayment'),
        ('note', 'Enter RDSP income amount from line'),
        ('amount', "125 of spouse's return:", 'fld_spouse_RDSP_income'),
        ('note', 'Enter RDSP income repayment'),
        ('amount', "from line 23200 of spouse's return:", 'fld_spouse_RDSP_repayment'),
        ('date', 'Spouse Entry Date: (yyyy/mm/dd)', 'fld_SpouseDOEntry'),
        ('check', '', 'fld_bSpouseSelfEmp', 'Spouse was self-employed in the tax year'),
        ('check', '', 'fld_bSpouseNonResident', 'Spouse was not a resident of Canada in the tax year'),
        ('head', 'For Bankrupted', 12),
        ('check', 'Bankrupt ret. type:', 'fld_bBankrupt', 'pre-bankrupt ret.'),
        ('check', '', 'fld_bPostBankrupt', 'post-bankrupt ret.'),
        ('date', 'Bankruptcy date: (yyyy/mm/dd)', 'fld_BankruptDate'),
        ('amount', 'Post-bankrupt net income:', 'fld_PostBankruptNetIncome'),
        ('amount', 'Post-bankrupt adj. net income:', 'fld_PostBankruptAdjNetIncome'),
    ],
    [
        ('head', 'Elections Canada', 12),
        ('choice', 'A) Do you have Canadian citizenship?', 'fld_nCitizen', YNA, ''),
        ('note', 'If yes, go to question B.'),
        ('note', 'B) As a Canadian citizen, do you authorize the Canada Revenue Agency to give your '
         'name, address, date of'),
        ('note', 'birth, and citizenship to Elections Canada to update the National Register of '
         'Electors or, if you are aged 14 '),
        ('choice', 'to 17, to update the Register of Future Electors?', 'fld_nElectoral', YNA, ''),
        ('note', 'Your authorization is valid until you file your next return. Your information is '
         'shared only for'),
        ('note', 'purposes permitted under the Canada Elections Act, including sharing with '
         'provincial and territorial'),
        ('note', 'electoral agencies and with members of Parliament, registered parties and '
         'candidates at election time.'),
    ],
    [
        ('head', 'Indian Act - Exempt Income', 12),
        ('check', "Check if you have any income that's exempt under the Indian Act.", 'fld_bIndianAct',
         '1'),
    ],
    [
        ('head', 'Foreign Property', 12),
        ('note', 'Did you own or hold foreign property at any time in tax year with a total cost of '
         'more than'),
        ('choice', "CAD $100,000? (If answering 'Yes', complete form T1135 and mail it CRA.)",
         'fld_nForeignProperty', YN, ''),
    ],
    [
        ('head', 'Answer the following questions:', 12),
        ('check', "- Check if this tax return is completed under CRA's volunteer program",
         'fld_m_bVolunteerProgram', ''),
        ('check', '- Check if you are a member of communal organization.', 'fld_m_bCommunal', ''),
        ('choice', '- Does CRA have your current name, address, phone, and direct deposit '
         'information?', 'fld_m_iSameNameAddrAsLastYear', YN, ''),
        ('note', 'Your name, address, phone number and direct deposit information cannot be changed '
         'through NETFILE.'),
        ('note', 'The CRA uses the information it has on record for you.'),
        ('note', 'To change it, contact the CRA before you file: through its web site,'),
        ('note', 'through the My Account service,'),
        ('note', "or through the CRA's telephone lines."),
        ('check', '- Instalments are periodic income tax payments that some individuals have to '
         'pay to the CRA. If you have to pay your taxes by\ninstalments and you want to transfer '
         'your full refund to your CRA instalment account, check this box.',
         'fld_m_bRefundTransfer', ''),
        ('check', '- Make an election to this tax return.', 'fld_bCPPElection', ''),
        ('line',),
    ],
]

CUSTOM = [('StringLineEdit', 'QLineEdit', 'StringLineEdit.h'),
          ('DoubleLineEdit', 'QLineEdit', 'DoubleLineEdit.h'),
          ('CT1ComboBox', 'QComboBox', 'CT1ComboBox.h'),
          ('StyledDateEdit', 'QDateEdit', 'StyledDateEdit.h')]


class Form:
    def __init__(self):
        self.n = 0
        self.out = []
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


def caption(form, t):
    if t.startswith('@'):
        name, t = t[1:].split(':', 1)
        return widget('QLabel', name, text(t))
    return widget('QLabel', form.auto('label'), text(t))


def cell(form, row):
    kind = row[0]
    if kind == 'text':
        _, cap, key, maxlen, mask = row
        body = []
        if maxlen:
            body += prop('maxLength', '<number>%d</number>' % maxlen)
        if mask:
            body += prop('inputMask', '<string>%s</string>' % escape(mask))
        return caption(form, cap) if cap else None, widget('StringLineEdit', key, body)
    if kind == 'amount':
        return caption(form, row[1]), widget('DoubleLineEdit', row[2])
    if kind == 'date':
        return caption(form, row[1]), widget(
            'StyledDateEdit', row[2], prop('displayFormat', '<string>yyyy/MM/dd</string>'))
    if kind == 'list':
        body = [] if row[3] else prop('enabled', '<bool>false</bool>')
        return caption(form, row[1]), widget('CT1ComboBox', row[2], body)
    if kind == 'check':
        _, cap, key, own = row
        return caption(form, cap) if cap else None, widget('QCheckBox', key, text(own))
    if kind == 'button':
        return caption(form, row[1]), widget('QPushButton', row[2], text(row[3]))
    if kind == 'choice':
        _, cap, key, texts, capname = row
        form.groups.append(key)
        per_row = 3 if len(texts) == 6 else len(texts)
        items = []
        for value, t in enumerate(texts):
            items += ['<item row="%d" column="%d">' % (value // per_row, value % per_row)]
            items += [' ' + l for l in widget('QRadioButton', '%s_%d' % (key, value), text(t) + [
                '<attribute name="buttonGroup">', ' <string notr="true">%s</string>' % key,
                '</attribute>'])]
            items += ['</item>']
        box = ['<layout class="QGridLayout" name="%s">' % form.auto('choiceLayout')]
        box += [' ' + l for l in items] + ['</layout>']
        if capname:
            cap = widget('QLabel', capname, text(cap))
        else:
            cap = caption(form, cap) if cap else None
        return cap, box
    raise ValueError(kind)


def block(form, rows):
    out = ['<layout class="QGridLayout" name="%s">' % form.auto('blockLayout')]

    def item(r, c, w, span=1):
        out.append(' <item row="%d" column="%d"%s>' % (r, c, ' colspan="%d"' % span if span > 1 else ''))
        out.extend('  ' + l for l in w)
        out.append(' </item>')

    for r, row in enumerate(rows):
        kind = row[0]
        if kind == 'line':
            item(r, 0, widget('Line', form.auto('line'), prop('orientation', '<enum>Qt::Horizontal</enum>')), 2)
        elif kind == 'refile':
            item(r, 0, widget('QLabel', 'REFILE_DESCRIPTION', font(10, True) + text(
                'This is an Amended return for Re-File.')), 2)
        elif kind == 'head':
            item(r, 0, widget('QLabel', form.auto('heading'), font(row[2], True) + text(row[1])), 2)
        elif kind == 'note':
            item(r, 0, widget('QLabel', form.auto('note'), text(row[1])), 2)
        else:
            cap, w = cell(form, row)
            if cap:
                item(r, 0, cap)
            item(r, 1, w)
    out.append('</layout>')
    return out


def build():
    form = Form()
    body = []
    for rows in BLOCKS:
        body += ['<item>'] + [' ' + l for l in block(form, rows)] + ['</item>']
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
           ' <class>%s</class>' % PAGE, ' <widget class="QWidget" name="%s">' % PAGE]
    out += ['  ' + l for l in prop('geometry', '<rect><x>0</x><y>0</y><width>735</width>'
                                   '<height>630</height></rect>')]
    out += ['  ' + l for l in prop('autoFillBackground', '<bool>false</bool>')]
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

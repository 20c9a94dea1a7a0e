#!/usr/bin/env python3
"""Writes the designer forms of the tax result page, the invoice page (both of the tax result form)
and the direct deposit page from the tables below, into fedforms/pages/.

Each grid is a list of items (row, column, column span, widget); widgets come from the helpers.

Run from the repository root: python3 tools/gen_t1ks_t1dd_pages.py
"""

import os
from xml.sax.saxutils import escape


class Names:
    def __init__(self):
        self.counts = {}

    def __call__(self, base):
        self.counts[base] = self.counts.get(base, 0) + 1
        n = self.counts[base]
        return base if n == 1 else '%s_%d' % (base, n)


def prop(name, body):
    return ['<property name="%s">' % name, ' ' + body, '</property>']


def bold_font(points):
    return ['<property name="font">', ' <font>', '  <pointsize>%d</pointsize>' % points,
            '  <weight>75</weight>', '  <bold>true</bold>', ' </font>', '</property>']


def text_prop(text):
    return prop('text', '<string>%s</string>' % escape(text))


RIGHT = prop('alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>')
BOXED = prop('frameShape', '<enum>QFrame::Box</enum>')


def label(names, text, cls='QLabel', extra=()):
    base = 'underlineLabel' if cls == 'UnderlineLabel' else 'label'
    return (['<widget class="%s" name="%s">' % (cls, names(base))] + list(extra) + text_prop(text)
            + ['</widget>'])


def amount(key, read_only=False, min_width=0):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    if min_width:
        body += prop('minimumSize', '<size><width>%d</width><height>0</height></size>' % min_width)
    if read_only:
        body += prop('readOnly', '<bool>true</bool>')
    return body + ['</widget>']


def text_edit(key, max_length=None, disabled=False, masked=False):
    body = ['<widget class="StringLineEdit" name="%s">' % key]
    if max_length:
        body += prop('maxLength', '<number>%d</number>' % max_length)
    if disabled:
        body += prop('enabled', '<bool>false</bool>')
    if masked:
        body += prop('echoMode', '<enum>QLineEdit::Password</enum>')
    return body + ['</widget>']


def check(key, text):
    return ['<widget class="StyledCheckBox" name="%s">' % key] + text_prop(text) + ['</widget>']


def combo(key, disabled=False):
    body = ['<widget class="CT1ComboBox" name="%s">' % key]
    if disabled:
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def hline(name):
    return (['<widget class="QFrame" name="%s">' % name] + prop('frameShape', '<enum>QFrame::HLine</enum>')
            + prop('frameShadow', '<enum>QFrame::Sunken</enum>') + ['</widget>'])


def grid(name, items):
    out = ['   <item>', '    <layout class="QGridLayout" name="%s">' % name]
    for row, col, span, widget in items:
        colspan = ' colspan="%d"' % span if span > 1 else ''
        out.append('     <item row="%d" column="%d"%s>' % (row, col, colspan))
        out.extend('      ' + line for line in widget)
        out.append('     </item>')
    return out + ['    </layout>', '   </item>']


def page(cls, grids, custom):
    out = ['<?xml version="1.0" encoding="UTF-8"?>', '<ui version="4.0">',
           ' <class>%s</class>' % cls, ' <widget class="QWidget" name="%s">' % cls,
           '  <property name="geometry">', '   <rect>', '    <x>0</x>', '    <y>0</y>',
           '    <width>735</width>', '    <height>630</height>', '   </rect>', '  </property>',
           '  <property name="windowTitle">', '   <string>%s</string>' % cls, '  </property>',
           '  <layout class="QVBoxLayout" name="verticalLayout">']
    for g in grids:
        out += g
    out += ['   <item>', '    <spacer name="verticalSpacer">', '     <property name="orientation">',
            '      <enum>Qt::Vertical</enum>', '     </property>', '    </spacer>', '   </item>',
            '  </layout>', ' </widget>', ' <customwidgets>']
    bases = {'DoubleLineEdit': 'QLineEdit', 'StringLineEdit': 'QLineEdit', 'UnderlineLabel': 'QLabel',
             'StyledCheckBox': 'QCheckBox', 'CT1ComboBox': 'QComboBox'}
    for c in custom:
        out += ['  <customwidget>', '   <class>%s</class>' % c, '   <extends>%s</extends>' % bases[c],
                '   <header>%s.h</header>' % c, '  </customwidget>']
    out += [' </customwidgets>', ' <resources/>', ' <connections/>', '</ui>', '']
    return '\n'.join(out)


# Tax result: (label, key) per row of each column group.
INCOME = [('Employment Income', 'field_101'), ('Field 104 Income', 'field_104'),
          ('Rental Income', 'field_126'), ('Self-Employment Income', 'field_selfinc'),
          ('Field 130 Income', 'field_130'), ('Total Income', 'field_150')]
TAX = [('Federal Tax', 'field_420'), ('Provincial Tax', 'field_428'), ('Total Tax', 'field_totaltax')]
BENEFITS = [('GST Credit', 'fld_GST_switch', 'fld_GST_credit'), ('CCB', 'fld_CCTB_switch', 'fld_CCTB'),
            ('Ontario Trillium Benefit', 'fld_TrilliumBenefit_switch', 'fld_TrilliumBenefit'),
            ('Ontario Child Benefit', 'fld_ProvChildBenefit_switch', 'fld_ProvChildBenefit')]


def tax_result():
    n = Names()
    items = [(0, 0, 6, hline('line')),
             (1, 0, 6, label(n, 'Tax Return Summary', extra=bold_font(12)))]
    for i, (text, key) in enumerate(INCOME):
        items += [(2 + i, 0, 1, label(n, text)), (2 + i, 1, 1, amount(key, True, 110))]
    for i, (text, key) in enumerate(TAX):
        items += [(2 + i, 2, 1, label(n, text)), (2 + i, 3, 1, amount(key, True, 110))]
    for i, (text, switch, key) in enumerate(BENEFITS):
        items += [(2 + i, 4, 1, check(switch, text)), (2 + i, 5, 1, amount(key, True, 110))]
    items += [(6, 4, 1, label(n, 'RRSP room earned')),
              (6, 5, 1, amount('fld_RRSP_Limit_NextYear', True, 110)),
              (8, 0, 3, label(n, 'Password to protect this return file:')),
              (9, 0, 2, text_edit('fld_ws_savePassword', 18, masked=True)),
              (10, 0, 6, hline('line_2'))]
    return page('TaxForm_T1KSNew_tab1', [grid('gridLayout', items)],
                ['DoubleLineEdit', 'StringLineEdit', 'StyledCheckBox'])


def invoice():
    n = Names()
    sign = lambda s: label(n, s, extra=RIGHT)
    items = [(0, 0, 6, hline('line')),
             (1, 0, 6, label(n, 'Invoice Amounts', extra=bold_font(12))),
             (2, 0, 1, label(n, 'Invoice Number', 'UnderlineLabel', RIGHT)),
             (2, 1, 1, text_edit('fld_InvNumber', 20)),
             (3, 0, 2, label(n, '1. Tax return preparation fee', 'UnderlineLabel')),
             (3, 2, 1, check('fld_item_notax_1', 'Tax N/A')),
             (3, 5, 1, amount('fld_item_1'))]
    for i in range(2, 9):
        r = 2 + i
        items += [(r, 0, 1, label(n, str(i), extra=RIGHT)), (r, 1, 1, text_edit('fld_item_spec_%d' % i)),
                  (r, 2, 1, check('fld_item_notax_%d' % i, 'Tax N/A')), (r, 4, 1, sign('+')),
                  (r, 5, 1, amount('fld_item_%d' % i))]
    items += [(11, 0, 1, label(n, 'Subtotal', 'UnderlineLabel')), (11, 4, 1, sign('=')),
              (11, 5, 1, amount('fld_sub_total', True)),
              (12, 0, 1, label(n, 'Applicable tax (GST/HST/PST)', 'UnderlineLabel')),
              (12, 1, 1, label(n, 'tax rate', 'UnderlineLabel', RIGHT)),
              (12, 2, 1, amount('fld_tax_rate')), (12, 3, 1, label(n, '%')), (12, 4, 1, sign('+')),
              (12, 5, 1, amount('fld_fee_tax')),
              (13, 0, 1, label(n, 'Total Amount', 'UnderlineLabel')), (13, 4, 1, sign('=')),
              (13, 5, 1, amount('fld_fee_total', True)),
              (14, 0, 6, hline('line_2'))]
    return page('TaxForm_T1KSNew_T1KSNewInvoice', [grid('gridLayout', items)],
                ['DoubleLineEdit', 'StringLineEdit', 'StyledCheckBox', 'UnderlineLabel'])


def direct_deposit():
    n = Names()
    upper = [(0, 0, 3, hline('line')),
             (1, 0, 3, label(n, 'Use the fields below to start direct deposit or to change '
                             'information you have on file.')),
             (2, 0, 3, label(n, 'This form should not be printed and mailed to the CRA',
                             extra=bold_font(8)))]
    rows = [[('First name', 'fld_firstname', None), ('Last name', 'fld_lastname', None),
             ('Social Insurance Number', 'fld_SIN', 20)],
            [('Address', 'fld_addr', None), ('P.O. Box', 'fld_pobox', 40), ('City', 'fld_city', None)],
            [('Province', 'fld_prov', None), ('Postal code', 'fld_postcode', 12)]]
    for i, row in enumerate(rows):
        for col, (text, key, length) in enumerate(row):
            upper.append((3 + 2 * i, col, 1, label(n, text)))
            widget = combo(key, True) if key == 'fld_prov' else text_edit(key, length, True)
            upper.append((4 + 2 * i, col, 1, widget))
    lower = [(0, 0, 6, label(n, 'Enter the bank account information for direct deposit purpose'))]
    bank = [('Branch number', '(5-digit number)', '46000', 'fld_460', 10),
            ('Institution number', '(3-digit number)', '46100', 'fld_461', 10),
            ('Account number', '(max 12-digit number)', '46200', 'fld_462', 20)]
    for i, (head, hint, code, key, length) in enumerate(bank):
        lower += [(1, 2 * i, 2, label(n, head)), (2, 2 * i, 2, label(n, hint)),
                  (3, 2 * i, 1, label(n, code, extra=BOXED + RIGHT)),
                  (3, 2 * i + 1, 1, text_edit(key, length))]
    lower.append((4, 0, 6, hline('line_2')))
    return page('TaxForm_T1DD_tab1', [grid('gridLayout', upper), grid('gridLayout_2', lower)],
                ['StringLineEdit', 'CT1ComboBox'])


if __name__ == '__main__':
    for name, build in (('TaxForm_T1KSNew_tab1', tax_result),
                        ('TaxForm_T1KSNew_T1KSNewInvoice', invoice),
                        ('TaxForm_T1DD_tab1', direct_deposit)):
        with open(os.path.join('fedforms', 'pages', name + '.ui'), 'w', encoding='utf-8') as f:
            f.write(build())

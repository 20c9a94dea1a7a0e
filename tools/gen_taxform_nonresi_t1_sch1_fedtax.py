#!/usr/bin/env python3
"""Writes the designer form of the non-resident federal tax page
(fedforms/pages/TaxForm_NonResi_T1_Sch1_FedTax.ui) from the tables below: the rest of Part B in two
grids, then Part C.

Grid columns: 0 caption, 1 code of a left amount, 2 left amount, 3 inner code, 4 inner amount,
5 marks, 6 outer code, 7 outer amount, 8 form line number. A code that starts with a digit is a
CRA line code (white on black); anything else is a plain sign in its place.

Row kinds:
  hline                       a sunken horizontal rule
  head   text, style          a label over the caption column; style None, 'h12' or 'b8'
  amt    num, code, text, key, state, column
                              one amount; state 'edit', 'calc' (read-only) or 'show' (disabled);
                              column 'in' or 'out'
  check  num, code, box, text, key
                              a check box in the caption's place, its read-only amount inside
  flag   key, text            a disabled check box on a row of its own
  total  num, code, text, key, marks, outer_code
                              a read-only inner subtotal, marks, and its disabled copy outside
  rate   num, sign, text, value
  bold   num, code, text, bold, key
                              a read-only outer amount under a caption, with a bold label right
  fund   num, (code, text, key), (code, text, key)
                              the left net cost and the inner allowable credit

Run from the repository root: python3 tools/gen_taxform_nonresi_t1_sch1_fedtax.py
"""

import os
from xml.sax.saxutils import escape

PAGE = 'TaxForm_NonResi_T1_Sch1_FedTax'

PART_B = [
    ('hline',),
    ('amt', '79', None, 'Enter the subtotal amount on line 78 from the previous page.',
     'fld_from_subtotal', 'edit', 'out'),
    ('head', 'CPP or QPP contributions: ', None),
    ('amt', '85', '30800+', 'through employment from box 16 or 17 of all T4 slips (attach Schedule 8 or RC381)',
     'fld_308', 'edit', 'in'),
    ('amt', '86', '31000+', 'on self-employment and other eligible earnings (attach Schedule 8 or RC381)',
     'fld_310', 'edit', 'in'),
    ('head', 'Employment Insurance premiums:', None),
    ('amt', '87', '31200+', 'through employment from box 18 and box 55 of all T4 slips (maximum $1,002.45)',
     'fld_312', 'edit', 'in'),
    ('amt', '88', '31217+', 'on self-employment and other eligible earnings (attach Schedule 13)',
     'fld_317', 'edit', 'in'),
    ('head', 'Provincial parental insurance plan (PPIP) premiums paid ', None),
    # The 2023 cap that the calculation uses.
    ('amt', '89', '31205+', '(amount from box 55 on all T4 slips)(maximum $449.54)', 'fld_375',
     'edit', 'in'),
    ('amt', '90', '31210+', 'PPIP premiums payable on employment income (attach  Schedule 10)',
     'fld_376', 'edit', 'in'),
    ('amt', '91', '31215+', 'PPIP premiums payable on self-employment income (attach  Schedule 10)',
     'fld_378', 'edit', 'in'),
    ('check', '92', '31220+', 'fld_ws_b31220', "Volunteer firefighters' amount", 'fld_31220'),
    ('check', '93', '31240+', 'fld_ws_b31240', "Search and rescue volunteers' amount", 'fld_31240'),
    ('head', 'Canada employment amount (Enter $1,368 or the total of your employment income you reported',
     None),
    ('amt', '94', '31260+', 'on lines 1 and 2, whichever is less.)', 'fld_CAN_emp_amt', 'edit', 'in'),
    ('amt', '89', '31270+', "Home buyers' amount (max $10,000)", 'fld_31270', 'edit', 'in'),
    ('amt', '90', '31285+', 'Home accessibility expense (max $20,000)', 'fld_31285', 'edit', 'in'),
    ('amt', '97', '31300+', 'Adoption expenses', 'fld_313', 'edit', 'in'),
    ('amt', '98', '31350+', 'Digital news subscription expenses (max $500)', 'fld_31350', 'edit', 'in'),
    ('total', '94', '=', 'Add lines 83 to 93.', 'fld_after_31350', 'edit', '=>  +', None),
    ('amt', '18', '31400+', 'Pension income amount (use the federal worksheet)(max $2,000)', 'fld_314',
     'edit', 'out'),
    ('flag', 'fld_ws_31600_fld_ws316_claim', 'Disability amount (for self)'),
    ('amt', '19', '31600+', '(Claim $9,428 or, if you were under 18 years of age, use the federal worksheet)',
     'fld_316', 'edit', 'out'),
    ('amt', '20', '31800+', 'Disability amount transferred from a dependant (use the federal worksheet)',
     'fld_318', 'edit', 'out'),
    ('amt', '21', '31900+', 'Interest paid on your student loans', 'fld_319', 'edit', 'out'),
    ('amt', '22', '32300+', 'Your tuition, education, and textbook amounts (complete Schedule 11)',
     'fld_323', 'edit', 'out'),
    ('amt', '23', '32400+', 'Tuition amount transferred from a child', 'fld_324', 'edit', 'out'),
    ('amt', '24', '32600+',
     'Amounts transferred from your spouse or common-law partner (complete Schedule 2)', 'fld_326',
     'edit', 'out'),
]

MEDICAL = [
    ('head', 'Medical expenses for self, spouse or common-law partner, and your', None),
    ('amt', '25', '33099', 'dependent children aged 17 or younger', 'fld_330', 'edit', 'in'),
    ('amt', '26', '-', 'Minus: $2,635 or 3% of line 50, whichever is less', 'fld_330_a', 'calc', 'in'),
    ('amt', '27', '=', "Line 25 minus line 26 (if negative, enter '0')", 'fld_330_b', 'calc', 'in'),
    ('head', 'Allowable amount of medical expenses for other dependants', None),
    ('amt', '28', '33199+', '(Complete the Worksheet for the return)', 'fld_331', 'edit', 'in'),
    ('total', '29', '=', 'Add lines 27 and 28.', 'fld_332', 'calc', '=>', '33200+'),
    ('amt', '30', '33500=', 'Add lines 1 to 24, and line 29.', 'fld_335', 'calc', 'out'),
    ('rate', '31', 'X', 'Federal non-refundable tax credit rate', ' 15%'),
    ('amt', '32', '33800=', 'Multiply line 30 by line 31.', 'fld_338', 'calc', 'out'),
    ('amt', '33', '34900+', 'Donations and gifts (complete Schedule 9)', 'fld_349', 'edit', 'out'),
    ('head', 'Add lines 32 and 33.', None),
    ('bold', '34', '35000=', None, 'Total federal non-refundable tax credits', 'fld_350'),
    ('head', 'Enter this amount on line 46 on the next page.', None),
]

PART_C = [
    ('head', 'Part C - Net federal tax', 'h12'),
    ('amt', '43', None, 'Enter the amount from line above.', 'fld_9', 'show', 'in'),
    ('amt', '116', '40424+', 'Federal tax on split income (Complete form T1206)', 'fld_40424', 'edit',
     'out'),
    ('amt', '117', '40400=', 'Add lines 43 and 44.', 'fld_40400', 'show', 'out'),
    ('head', 'Enter your total federal non-refundable tax credits', None),
    ('head', 'If you are a  deemed resident of Canada, enter the amount from line 38.', None),
    ('head', 'If you are a  non-resident of Canada, or a  non-resident of Canada electing under', None),
    ('amt', '46', '35000',
     'section 217, complete Schedule A and Schedule B to determine the amount to enter.',
     'fld_350Maybe', 'calc', 'in'),
    ('amt', '119', '40425+', 'Federal dividend tax credit (see line 425 in the guide.)', 'fld_40425',
     'edit', 'in'),
    ('amt', '120', '40427+', 'Minimum tax carryover (complete Form T691)', 'fld_40427', 'edit', 'in'),
    ('total', '49', '=', 'Add lines 46, 47, and 48.', 'fld_b4_429', 'calc', '=>  -', None),
    ('bold', '50', '42900=', "Line 45 minus line 49 (if negative, enter '0')", 'Basic federal tax',
     'fld_429'),
    ('amt', '57', '+',
     'Surtax for non-residents and deemed residents of Canada: calculate 48% of the amount on field 42900',
     'fld_nonresi_surtax', 'calc', 'out'),
    ('amt', '58', '=', 'Add line 56 and 57', 'fld_nonresi_surtax_after', 'calc', 'out'),
    ('amt', '51', '40500-', 'Federal foreign tax credit (complete Form T2209) ', 'fld_405', 'edit', 'out'),
    ('bold', '52', '40600=', "Line 50 minus line 51 (if negative, enter '0')", 'Federal tax', 'fld_406'),
    ('amt', '53', '40900', 'Total federal political contributions (attach receipts)', 'fld_409', 'edit',
     'left'),
    ('amt', '54', '41000', 'Federal political contribution tax credit (maximum $650)', 'fld_410', 'calc',
     'in'),
    ('amt', '55', '41200+', 'Investment tax credit (complete Form T2038(IND))', 'fld_412', 'edit', 'in'),
    ('head', 'Labour-sponsored funds tax credit', None),
    ('head', 'Net cost of shares of a', None),
    ('fund', '56', ('41300', 'provincially registered fund', 'fld_413'),
     ('41400+', 'Allowable credit', 'fld_414')),
    ('total', '135', '41600=', 'Add lines 54 to 56.', 'fld_41600', 'calc', '=>  -', None),
    ('head', "Line 60 minus line 65 (if negative, enter '0')", None),
    ('amt', '58', '41700=', 'If you have an amount on line 44 above, see Form T1206. ', 'fld_417', 'calc',
     'out'),
    ('head', 'Section 217 tax adjustment: if you are electing under section 217, you may have to calculate the amount for',
     None),
    ('amt', '67', '445-', 'ine 445 by completing Part 2 of Schedule C. See line 445 in the guide.',
     'fld_nonresi_445', 'edit', 'out'),
    ('amt', '68', '=', 'Line 66 minus line 67', 'fld_nonresi_445_after', 'edit', 'out'),
    ('amt', '59', '41500+', 'Working Income Tax Benefit advance payments received (box 10 of the RC210 slip)',
     'fld_41500', 'edit', 'out'),
    ('head', 'Special taxes (e.g. RESP accumulated income payments by Form T1172, or tax on EPSP amounts',
     None),
    ('amt', '60', '41800+', 'by Form RC359, or special tax from box 11 of T5006 tax slips.)', 'fld_418',
     'edit', 'out'),
    ('head', 'Add lines 68, 69, and 70.', None),
    ('bold', '61', '42000=', 'Enter this amount on line 420 of your return.', 'Net federal tax',
     'fld_fedtax'),
    ('hline',),
]

# Captions shown aligned right.
RIGHT_CAPTIONS = {'Add lines 43 and 44.', 'Add lines 46, 47, and 48.', 'Allowable credit'}

COLUMNS = 9
CODE_COL = {'left': 1, 'in': 3, 'out': 6}
AMOUNT_COL = {'left': 2, 'in': 4, 'out': 7}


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


def label(form, text, cls='QLabel', extra=()):
    base = 'underlineLabel' if cls == 'UnderlineLabel' else 'label'
    return (['<widget class="%s" name="%s">' % (cls, form.name(base))] + list(extra)
            + text_prop(text) + ['</widget>'])


def caption(form, text):
    return label(form, text, 'UnderlineLabel', RIGHT if text in RIGHT_CAPTIONS else ())


def code_label(form, code):
    if code[0].isdigit():
        return label(form, code, extra=prop(
            'styleSheet', '<string>background: black; color: white</string>') + RIGHT)
    return label(form, code, extra=RIGHT)


def amount(key, state):
    body = ['<widget class="DoubleLineEdit" name="%s">' % key]
    body += prop('minimumSize', '<size><width>100</width><height>0</height></size>')
    if state == 'calc':
        body += prop('readOnly', '<bool>true</bool>')
    if state in ('copy', 'show'):
        body += prop('enabled', '<bool>false</bool>')
    return body + ['</widget>']


def check_box(key, text, enabled=True):
    body = ['<widget class="StyledCheckBox" name="%s">' % key]
    body += prop('focusPolicy', '<enum>Qt::StrongFocus</enum>')
    if not enabled:
        body += prop('enabled', '<bool>false</bool>')
    return body + text_prop(text) + ['</widget>']


def hline(form):
    return ['<widget class="QFrame" name="%s">' % form.name('line'),
            '  <property name="frameShape">', '   <enum>QFrame::HLine</enum>', '  </property>',
            '  <property name="frameShadow">', '   <enum>QFrame::Sunken</enum>', '  </property>',
            '</widget>']


def grid(form, name, rows):
    form.out.append('   <item>')
    form.out.append('    <layout class="QGridLayout" name="%s">' % name)
    for r, row in enumerate(rows):
        kind = row[0]
        num = None
        if kind == 'hline':
            form.item(r, 0, hline(form), COLUMNS)
        elif kind == 'head':
            _, text, style = row
            extra = font(12) if style == 'h12' else ()
            form.item(r, 0, label(form, text, extra=extra), COLUMNS - 1)
        elif kind == 'amt':
            _, num, code, text, key, state, column = row
            form.item(r, 0, caption(form, text), CODE_COL[column] if column != 'left' else 1)
            if code:
                form.item(r, CODE_COL[column], code_label(form, code))
            form.item(r, AMOUNT_COL[column], amount(key, state))
        elif kind == 'check':
            _, num, code, box, text, key = row
            form.item(r, 0, check_box(box, text), 3)
            form.item(r, 3, code_label(form, code))
            form.item(r, 4, amount(key, 'calc'))
        elif kind == 'flag':
            _, key, text = row
            form.item(r, 0, check_box(key, text, enabled=False), 3)
        elif kind == 'total':
            _, num, code, text, key, state, marks, outer_code = row
            form.item(r, 0, caption(form, text), 3)
            form.item(r, 3, code_label(form, code))
            form.item(r, 4, amount(key, state))
            form.item(r, 5, label(form, marks, extra=RIGHT))
            if outer_code:
                form.item(r, 6, code_label(form, outer_code))
            form.item(r, 7, amount(key + '_1', 'copy'))
        elif kind == 'rate':
            _, num, sign, text, value = row
            form.item(r, 0, label(form, text), 3)
            form.item(r, 6, code_label(form, sign))
            form.item(r, 7, label(form, value))
        elif kind == 'bold':
            _, num, code, text, bold, key = row
            if text:
                form.item(r, 0, caption(form, text), 3)
                form.item(r, 3, label(form, bold, 'UnderlineLabel', font(8) + RIGHT), 3)
            else:
                form.item(r, 0, label(form, bold, 'UnderlineLabel', font(8)), 6)
            form.item(r, 6, code_label(form, code))
            form.item(r, 7, amount(key, 'calc'))
        elif kind == 'fund':
            _, num, (code_a, text_a, key_a), (code_b, text_b, key_b) = row
            form.item(r, 0, caption(form, text_a))
            form.item(r, 1, code_label(form, code_a))
            form.item(r, 2, amount(key_a, 'edit'))
            # The credit's caption and code share the inner code cell.
            box = ['<layout class="QHBoxLayout" name="%s">' % form.name('horizontalLayout')]
            for widget in (caption(form, text_b), code_label(form, code_b)):
                box += [' <item>'] + ['  ' + line for line in widget] + [' </item>']
            form.item(r, 3, box + ['</layout>'])
            form.item(r, 4, amount(key_b, 'calc'))
        if num:
            form.item(r, 8, label(form, num))
    form.out.append('    </layout>')
    form.out.append('   </item>')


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
    grid(form, 'gridLayout', PART_B)
    grid(form, 'gridLayout1', MEDICAL)
    grid(form, 'gridLayout2', PART_C)
    form.out += ['  </layout>', ' </widget>', ' <customwidgets>']
    for cls, base in (('DoubleLineEdit', 'QLineEdit'), ('UnderlineLabel', 'QLabel'),
                      ('StyledCheckBox', 'QCheckBox')):
        form.out += ['  <customwidget>', '   <class>%s</class>' % cls,
                     '   <extends>%s</extends>' % base, '   <header>%s.h</header>' % cls,
                     '  </customwidget>']
    form.out += [' </customwidgets>', ' <resources/>', ' <connections/>', '</ui>', '']
    return '\n'.join(form.out)


if __name__ == '__main__':
    path = os.path.join('fedforms', 'pages', PAGE + '.ui')
    with open(path, 'w', encoding='utf-8') as f:
        f.write(build())

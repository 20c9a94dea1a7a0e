"""The tax result, invoice and direct deposit pages: grids of items (row, column, column span,
widget) placed by hand around the table's rows.

The table names its FORM ('tax_result', 'invoice' or 'direct_deposit') and gives that form's rows:
read-only Amounts in the tax result's columns (INCOME, TAX, and BENEFITS with their check
boxes, under which a BENEFIT_YEAR caption names the year they are paid for: the page fills in
its %1 and %2, the years of its July and June; and a BENEFITS_NOT_PAID caption across the page,
which the page shows when the estimates are not paid); the identity's rows of disabled Texts and Combos
and the bank account's Texts, each with its sub-caption and code, on the direct deposit page.
"""

from pagegen import uiwriter
from pagegen.rows import CALCULATED, Amount, Combo, Text, unplaced
from pagegen.uiwriter import Names


def prop(name, body):
    return uiwriter.prop(name, body, '')


def bold_font(points):
    return ['<property name="font">', ' <font>', '  <pointsize>%d</pointsize>' % points,
            '  <weight>75</weight>', '  <bold>true</bold>', ' </font>', '</property>']


def text_prop(text):
    return uiwriter.text_prop(text, '')


RIGHT = prop('alignment', '<set>Qt::AlignRight|Qt::AlignVCenter</set>')
BOXED = prop('frameShape', '<enum>QFrame::Box</enum>')


def label(names, text, cls='QLabel', extra=(), name=None):
    base = 'underlineLabel' if cls == 'UnderlineLabel' else 'label'
    return (['<widget class="%s" name="%s">' % (cls, name or names(base))] + list(extra)
            + text_prop(text) + uiwriter.wrap_prop(text, '') + ['</widget>'])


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
    return uiwriter.hline(name, '')


def grid(name, items):
    out = ['   <item>', '    <layout class="QGridLayout" name="%s">' % name]
    for row, col, span, widget in items:
        colspan = ' colspan="%d"' % span if span > 1 else ''
        out.append('     <item row="%d" column="%d"%s>' % (row, col, colspan))
        out.extend('      ' + line for line in widget)
        out.append('     </item>')
    return out + ['    </layout>', '   </item>']


def page_form(cls, grids, custom):
    out = uiwriter.page_frame(cls, 735, 630, auto_fill=False)
    for g in grids:
        out += g
    out += uiwriter.vertical_spacer_item() + ['  </layout>', ' </widget>']
    return '\n'.join(out + uiwriter.tail(custom))


def tax_result(page, table):
    n = Names()
    items = [(0, 0, 6, hline('line')),
             (1, 0, 6, label(n, 'Tax Return Summary', extra=bold_font(12)))]
    for column, rows in ((0, table.INCOME), (2, table.TAX), (4, table.BENEFITS)):
        for i, row in enumerate(rows):
            if not isinstance(row, Amount):
                raise unplaced('result pages', row)
            caption = check(row.check.key, row.check.text) if row.check else label(n, row.caption)
            items += [(2 + i, column, 1, caption),
                      (2 + i, column + 1, 1, amount(row.key, row.state == CALCULATED, 110))]
    items += [(6, 4, 1, label(n, 'RRSP room earned')),
              (6, 5, 1, amount('fld_RRSP_Limit_NextYear', True, 110))]
    # The benefit year the estimates above it are for; the page puts the year row's years in.
    if getattr(table, 'BENEFIT_YEAR', None):
        items.append((7, 4, 2, label(n, table.BENEFIT_YEAR, name='labelBenefitYear')))
    # Why the estimates are 0, across the page: the page shows it only when they are not paid.
    row = 8
    if getattr(table, 'BENEFITS_NOT_PAID', None):
        items.append((row, 0, 6, label(n, table.BENEFITS_NOT_PAID, name='labelBenefitsNotPaid')))
        row += 1
    items += [
              (row, 0, 3, label(n, 'Password to protect this return file:')),
              (row + 1, 0, 2, text_edit('fld_ws_savePassword', 18, masked=True)),
              (row + 2, 0, 6, hline('line_2'))]
    return page_form(page, [grid('gridLayout', items)],
                ['DoubleLineEdit', 'StringLineEdit', 'StyledCheckBox'])


def invoice(page, table):
    n = Names()
    sign = lambda s: label(n, s, extra=RIGHT)
    items = [(0, 0, 6, hline('line')),
             (1, 0, 6, label(n, 'Invoice Amounts', extra=bold_font(12))),
             (2, 0, 1, label(n, 'Invoice Number', 'UnderlineLabel', RIGHT)),
             (2, 1, 1, text_edit('fld_InvNumber', 20)),
             (3, 0, 2, label(n, '1. Tax return preparation fee', 'UnderlineLabel')),
             (3, 2, 1, check('fld_item_notax_1', 'Tax N/A')),
             (3, 5, 1, amount('fld_item_1'))]
    for i in range(2, table.ITEMS + 1):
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
    return page_form(page, [grid('gridLayout', items)],
                ['DoubleLineEdit', 'StringLineEdit', 'StyledCheckBox', 'UnderlineLabel'])


def direct_deposit(page, table):
    n = Names()
    upper = [(0, 0, 3, hline('line')),
             (1, 0, 3, label(n, 'Use the fields below to start direct deposit or to change '
                             'information you have on file.')),
             (2, 0, 3, label(n, 'This form should not be printed and mailed to the CRA',
                             extra=bold_font(8)))]
    for i, cells in enumerate(table.IDENTITY):
        for col, row in enumerate(cells):
            if not isinstance(row, (Combo, Text)):
                raise unplaced('result pages', row, ' in IDENTITY')
            upper.append((3 + 2 * i, col, 1, label(n, row.caption)))
            if isinstance(row, Combo):
                widget = combo(row.key, not row.enabled)
            else:
                widget = text_edit(row.key, row.max_length, not row.enabled)
            upper.append((4 + 2 * i, col, 1, widget))
    lower = [(0, 0, 6, label(n, 'Enter the bank account information for direct deposit purpose'))]
    for i, row in enumerate(table.BANK):
        if not isinstance(row, Text):
            raise unplaced('result pages', row, ' in BANK')
        lower += [(1, 2 * i, 2, label(n, row.caption)), (2, 2 * i, 2, label(n, row.sub)),
                  (3, 2 * i, 1, label(n, row.code, extra=BOXED + RIGHT)),
                  (3, 2 * i + 1, 1, text_edit(row.key, row.max_length))]
    lower.append((4, 0, 6, hline('line_2')))
    return page_form(page, [grid('gridLayout', upper), grid('gridLayout_2', lower)],
                ['StringLineEdit', 'CT1ComboBox'])


FORMS = {'tax_result': tax_result, 'invoice': invoice, 'direct_deposit': direct_deposit}


def build(page, table):
    return FORMS[table.FORM](page, table)

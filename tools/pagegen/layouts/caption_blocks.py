"""Blocks stacked vertically, each a grid of caption (column 0) and widget (column 1).

The table gives BLOCKS, a list of row lists; a caption '@name:text' names its label.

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
"""

from xml.sax.saxutils import escape

from pagegen import uiwriter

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


def caption_text(t):
    return text(t) + uiwriter.wrap_prop(t, '')


def widget(cls, name, body=()):
    return ['<widget class="%s" name="%s">' % (cls, name)] + [' ' + l for l in body] + ['</widget>']


def caption(form, t):
    if t.startswith('@'):
        name, t = t[1:].split(':', 1)
        return widget('QLabel', name, caption_text(t))
    return widget('QLabel', form.auto('label'), caption_text(t))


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
            cap = widget('QLabel', capname, caption_text(cap))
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
            item(r, 0, widget('QLabel', form.auto('heading'), font(row[2], True) + caption_text(row[1])), 2)
        elif kind == 'note':
            item(r, 0, widget('QLabel', form.auto('note'), caption_text(row[1])), 2)
        else:
            cap, w = cell(form, row)
            if cap:
                item(r, 0, cap)
            item(r, 1, w)
    out.append('</layout>')
    return out


CUSTOM_WIDGETS = ['StringLineEdit', 'DoubleLineEdit', 'CT1ComboBox', 'StyledDateEdit']


def build(page, table):
    form = Form()
    body = []
    for rows in table.BLOCKS:
        body += ['<item>'] + [' ' + l for l in block(form, rows)] + ['</item>']
    out = uiwriter.head(page)
    out += ['  ' + l for l in prop('geometry', '<rect><x>0</x><y>0</y><width>735</width>'
                                   '<height>630</height></rect>')]
    out += ['  ' + l for l in prop('autoFillBackground', '<bool>false</bool>')]
    out += ['  <layout class="QVBoxLayout" name="pageLayout">'] + ['   ' + l for l in body]
    out += ['  </layout>', ' </widget>']
    return '\n'.join(out + uiwriter.tail(CUSTOM_WIDGETS, form.groups))

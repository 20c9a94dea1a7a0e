"""Blocks stacked vertically, each a grid of one or two columns; a column is a run of caption
(left) and widget (right) rows.

The table gives BLOCKS, a list of blocks, each a list of columns of rows.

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
"""

from pagegen import uiwriter
from pagegen.layouts.caption_blocks import caption_text, font, prop, text, widget

class Form:
    def __init__(self):
        self.n = 0
        self.groups = []

    def auto(self, base):
        self.n += 1
        return '%s_%d' % (base, self.n)


def label(form, t):
    return widget('QLabel', form.auto('label'), caption_text(t))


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
        return None, widget('QLabel', form.auto('heading'), font(row[2], True) + caption_text(row[1])), True
    if kind == 'bold':
        return None, widget('QLabel', form.auto('label'), font(row[2], True) + caption_text(row[1])), True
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


CUSTOM_WIDGETS = ['StringLineEdit', 'DoubleLineEdit', 'CT1ComboBox', 'StyledDateEdit',
                  'StyledCheckBox']


def build(page, table):
    form = Form()
    body = []
    for columns in table.BLOCKS:
        body += ['<item>'] + [' ' + l for l in block(form, columns)] + ['</item>']
    out = uiwriter.head(page)
    out += ['  ' + l for l in prop('geometry', '<rect><x>0</x><y>0</y><width>735</width>'
                                   '<height>630</height></rect>')]
    out += ['  <layout class="QVBoxLayout" name="pageLayout">'] + ['   ' + l for l in body]
    out += ['  </layout>', ' </widget>']
    return '\n'.join(out + uiwriter.tail(CUSTOM_WIDGETS, form.groups))

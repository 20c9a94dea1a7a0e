"""A grid of captions with up to three amount slots and the form's step number at the right.

A row is (step, captions, cells, extra):
  step      the form's step number shown at the right, or None
  captions  one caption, or two for a caption broken over a plain label and an underline label
  cells     (slot, sub-caption, code, key, mode) per amount; slot 'a' and 'b' are the inner
            columns, 'o' the outer one; mode 'entry', 'readonly' or 'display' (disabled)
  extra     a check box ('check', key, text) or a text editor ('text', key, caption) on the row

The table gives GRIDS, (layout name, heading, points, rows, rule above, rule below) each, and
BOLD_CAPTIONS, the captions shown bold.
"""

from pagegen.uiwriter import Writer, wraps


def one(step, caption, code, key, mode='entry', slot='o'):
    return (step, [caption], [(slot, None, code, key, mode)], None)


def inner(caption, code, key, mode='entry'):
    return (None, caption if isinstance(caption, list) else [caption],
            [('a', None, code, key, mode)], None)


def statement(step, caption, gross, gross_code, gross_key, net, net_code, net_key, slots='ao'):
    return (step, [caption], [(slots[0], gross, gross_code, gross_key, 'entry'),
                              (slots[1], net, net_code, net_key, 'entry')], None)


# Grid columns: 0 caption, then per slot a sub-caption, a code and an amount, then the step.
SLOT_COLUMN = {'a': 1, 'b': 4, 'o': 7}
STEP_COLUMN = 10

CUSTOM_WIDGETS = ['StringLineEdit', 'DoubleLineEdit', 'StyledCheckBox', 'UnderlineLabel']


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
    if wraps(text):
        w.prop('wordWrap', 'bool', 'true')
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
          align='Qt::AlignRight|Qt::AlignVCenter', style='background: black; color: white')


def write_row(w, row, grid_row, bold_captions):
    step, captions, cells, extra = row
    if len(captions) == 2:
        w.item(grid_row, 0, STEP_COLUMN)
        label(w, 'QLabel', w.name('labelCaption'), captions[0])
        w.end_item()
        grid_row += 1
        captions = captions[1:]
    caption_end = min([SLOT_COLUMN[c[0]] for c in cells] + [STEP_COLUMN])
    if extra and extra[0] == 'check':
        # A check box cannot wrap its text: it takes a row of its own, its amount the next one.
        w.item(grid_row, 0, STEP_COLUMN)
        w.open('<widget class="StyledCheckBox" name="%s">' % extra[1])
        w.prop('text', 'string', extra[2])
        w.close('</widget>')
        w.end_item()
        if cells:
            grid_row += 1
    elif captions:
        bold = captions[0] in bold_captions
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
              align='Qt::AlignRight|Qt::AlignVCenter')
        w.end_item()
    return grid_row + 1


def grid(w, name, heading, points, rows, top_line, bottom_line, bold_captions):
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
        grid_row = write_row(w, row, grid_row, bold_captions)
    if bottom_line:
        w.item(grid_row, 0, STEP_COLUMN + 1)
        separator(w)
        w.end_item()
    w.close('</layout>')
    w.close('</item>')


def build(page, table):
    w = Writer()
    w.line('<?xml version="1.0" encoding="UTF-8"?>')
    w.open('<ui version="4.0">')
    w.line('<class>%s</class>' % page)
    w.open('<widget class="QWidget" name="%s">' % page)
    w.rect(735, 630)
    w.prop('windowTitle', 'string', page, notr=True)
    w.prop('autoFillBackground', 'bool', 'false')
    w.open('<layout class="QVBoxLayout" name="verticalLayout">')
    for name, heading, points, rows, top_line, bottom_line in table.GRIDS:
        grid(w, name, heading, points, rows, top_line, bottom_line, table.BOLD_CAPTIONS)
    w.close('</layout>')
    w.close('</widget>')
    w.tail(CUSTOM_WIDGETS)
    return w.text()

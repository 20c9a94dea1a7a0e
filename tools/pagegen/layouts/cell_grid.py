"""Grids whose rows are placed cell by cell: the interview and note pages, whose rows are forms of
their own (a question and its two answers, a block of a dependant's editors, a person's row).

The table gives GRIDS, (layout name, rows, column widths[, stretch]) each, stretch the one column
that takes the page's spare width (by default they share it). A Heading, Caption or Rule takes
the whole width; None is a small fixed gap; a Free row places its cells, (grid column, column
span, item) each, where an item is a Caption (UNDERLINE makes it an UnderlineLabel, BOLD a bold
label), a Code, an Amount, a Text, a Combo, a Date, a Check, Radios or a Button. Column 0 is the
left margin. The column widths, when given, are the minimum widths of columns 1, 2, ... set by a
row of fixed spacers at the foot of the grid.
"""

from pagegen import uiwriter
from pagegen.rows import (BOLD, UNDERLINE, Amount, Button, Caption, Check, Code, Combo, Date, Free,
                          Heading, Radios, Rule, Text, unplaced)
from pagegen.uiwriter import Grid, amount, code_box, font, label, prop, radio, text_prop

CUSTOM_WIDGETS = ['CT1ComboBox', 'DoubleLineEdit', 'StringLineEdit', 'StyledCheckBox',
                  'StyledDateEdit', 'UnderlineLabel']

DISABLED = prop('enabled', '<bool>false</bool>')
STRONG_FOCUS = prop('focusPolicy', '<enum>Qt::StrongFocus</enum>')
ALIGN = {'right': uiwriter.RIGHT, 'centre': prop('alignment', '<set>Qt::AlignCenter</set>')}


def spacer(form, width, height, horizontal=True):
    return ['<spacer name="%s">' % form.name('spacer'),
            '  <property name="orientation">',
            '   <enum>Qt::%s</enum>' % ('Horizontal' if horizontal else 'Vertical'),
            '  </property>', '  <property name="sizeType">', '   <enum>QSizePolicy::Fixed</enum>',
            '  </property>', '  <property name="sizeHint" stdset="0">', '   <size>',
            '    <width>%d</width>' % width, '    <height>%d</height>' % height, '   </size>',
            '  </property>', '</spacer>']


def caption(form, row):
    cls = 'UnderlineLabel' if row.style == UNDERLINE else 'QLabel'
    extra = list(ALIGN.get(row.align, []))
    if row.style == BOLD or row.points:
        extra += font(row.points or 10)
    if row.name:
        body = (['<widget class="%s" name="%s">' % (cls, row.name)] + extra + text_prop(row.text)
                + (uiwriter.wrap_prop(row.text) if row.wrap is not False else [])
                + ['</widget>'])
        return body
    return label(form, row.text, cls, extra)


def editor(form, item):
    if isinstance(item, Caption):
        return caption(form, item)
    if isinstance(item, Heading):
        return label(form, item.text, extra=font(item.points or 10))
    if isinstance(item, Code):
        return code_box(form, item.code)
    if isinstance(item, Amount):
        return amount(item.key, item.state)
    if isinstance(item, Text):
        body = ['<widget class="StringLineEdit" name="%s">' % item.key]
        if item.max_length:
            body += prop('maxLength', '<number>%d</number>' % item.max_length)
        if item.mask:
            body += prop('inputMask', '<string>%s</string>' % item.mask)
        return body + ([] if item.enabled else DISABLED) + ['</widget>']
    if isinstance(item, Combo):
        return (['<widget class="CT1ComboBox" name="%s">' % item.key] + STRONG_FOCUS
                + ([] if item.enabled else DISABLED) + ['</widget>'])
    if isinstance(item, Date):
        return (['<widget class="StyledDateEdit" name="%s">' % item.key] + STRONG_FOCUS
                + prop('displayFormat', '<string>yyyy/MM/dd</string>')
                + prop('calendarPopup', '<bool>%s</bool>' % ('true' if item.enabled else 'false'))
                + ([] if item.enabled else DISABLED) + ['</widget>'])
    if isinstance(item, Check):
        return (['<widget class="StyledCheckBox" name="%s">' % item.key] + STRONG_FOCUS
                + ([] if item.enabled else DISABLED) + text_prop(item.text) + ['</widget>'])
    if isinstance(item, Button):
        return ['<widget class="QPushButton" name="%s">' % item.name] + text_prop(item.text) + [
            '</widget>']
    if isinstance(item, Radios):
        box = ['<layout class="QHBoxLayout" name="%s">' % form.name('choiceLayout')]
        for i, text in enumerate(item.texts):
            box += [' <item>'] + ['  ' + l for l in radio(form, item.key, i, text)] + [' </item>']
        return box + ['</layout>']
    raise unplaced('cell grid', item)


def grid(form, name, rows, widths, stretch=None):
    last = max((c + s - 1 for row in rows if isinstance(row, Free) for c, s, _ in row.cells),
               default=1)
    columns = 1 + max(len(widths), last)
    form.open(name)
    if stretch is not None:
        form.out[-1] = form.out[-1].replace('">', '" columnstretch="%s">' % ','.join(
            '1' if c == stretch else '0' for c in range(columns)))
    r = 0
    for row in rows:
        if row is None:
            form.item(r, 0, spacer(form, 10, 8, horizontal=False))
        elif isinstance(row, Rule):
            form.item(r, 1, form.hline(), columns - 1)
        elif isinstance(row, (Heading, Caption)):
            form.item(r, 1, editor(form, row), columns - 1)
        elif isinstance(row, Free):
            for column, span, item in row.cells:
                form.item(r, column, editor(form, item), span)
        else:
            raise unplaced('cell grid', row)
        r += 1
    form.item(r, 0, spacer(form, 10, 0))
    for column, width in enumerate(widths, start=1):
        form.item(r, column, spacer(form, width, 0))
    form.close()


def build(page, table):
    form = Grid()
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    for name, rows, widths, *stretch in table.GRIDS:
        grid(form, name, rows, widths, *stretch)
    form.out += uiwriter.vertical_spacer_item()
    form.out += ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(CUSTOM_WIDGETS, form.groups)
    return '\n'.join(form.out)

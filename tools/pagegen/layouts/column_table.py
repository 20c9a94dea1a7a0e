"""Bands of entries laid out as tables: a bold heading, a row of column captions, then one grid
row per entry with one widget per column, and a closing row of totals under their columns.

The table gives BANDS, (heading, column captions, entry rows, totals) each. An entry row lists
one cell per column: a Text, Amount or Date row (its caption unused) or None for an empty cell.
Totals list (column, Amount) pairs, with the caption of the totals row as the first caption.
"""

from pagegen.rows import CALCULATED, DISPLAY, Amount, Date, Text, unplaced
from pagegen.uiwriter import Writer

CUSTOM_WIDGETS = ['StringLineEdit', 'DoubleLineEdit', 'StyledDateEdit']


def label(w, text, bold=False, align=None):
    w.open('<widget class="QLabel" name="%s">' % w.name('label'))
    if bold:
        w.open('<property name="font">')
        w.line('<font><pointsize>10</pointsize><weight>75</weight><bold>true</bold></font>')
        w.close('</property>')
    w.prop('textFormat', 'enum', 'Qt::PlainText')
    w.prop('text', 'string', text)
    w.prop('wordWrap', 'bool', 'true')
    if align:
        w.prop('alignment', 'set', align)
    w.close('</widget>')


def editor(w, cell):
    if isinstance(cell, Text):
        w.open('<widget class="StringLineEdit" name="%s">' % cell.key)
        if cell.max_length:
            w.prop('maxLength', 'number', cell.max_length)
    elif isinstance(cell, Amount):
        w.open('<widget class="DoubleLineEdit" name="%s">' % cell.key)
        if cell.state == DISPLAY:
            w.prop('enabled', 'bool', 'false')
        if cell.state == CALCULATED:
            w.prop('readOnly', 'bool', 'true')
        w.prop('alignment', 'set', 'Qt::AlignRight|Qt::AlignVCenter')
    elif isinstance(cell, Date):
        w.open('<widget class="StyledDateEdit" name="%s">' % cell.key)
        w.prop('displayFormat', 'string', 'yyyy/MM/dd')
    else:
        raise unplaced('column table', cell)
    w.size('minimumSize', 40, 0)
    w.close('</widget>')


def band(w, heading, captions, entries, totals):
    w.open('<item>')
    w.open('<layout class="QGridLayout" name="%s">' % w.name('gridLayout'))
    w.prop('horizontalSpacing', 'number', 2)
    w.prop('verticalSpacing', 'number', 2)
    w.item(0, 0, len(captions))
    label(w, heading, bold=True)
    w.end_item()
    for column, caption in enumerate(captions):
        w.item(1, column)
        label(w, caption, align='Qt::AlignHCenter|Qt::AlignBottom')
        w.end_item()
    row = 2
    for entry in entries:
        for column, cell in enumerate(entry):
            if cell is not None:
                w.item(row, column)
                editor(w, cell)
                w.end_item()
        row += 1
    if totals:
        first = min(column for column, _ in totals)
        w.item(row, 0, first)
        label(w, 'Totals', align='Qt::AlignRight|Qt::AlignVCenter')
        w.end_item()
        for column, cell in totals:
            w.item(row, column)
            editor(w, cell)
            w.end_item()
    w.close('</layout>')
    w.close('</item>')


def build(page, table):
    w = Writer()
    w.head(page)
    w.rect(735, 630)
    w.prop('windowTitle', 'string', page, notr=True)
    w.prop('autoFillBackground', 'bool', 'false')
    w.open('<layout class="QVBoxLayout" name="verticalLayout">')
    for heading, captions, entries, totals in table.BANDS:
        band(w, heading, captions, entries, totals)
    w.open('<item>')
    w.open('<spacer name="verticalSpacer">')
    w.prop('orientation', 'enum', 'Qt::Vertical')
    w.close('</spacer>')
    w.close('</item>')
    w.close('</layout>')
    w.close('</widget>')
    w.tail(CUSTOM_WIDGETS)
    return w.text()

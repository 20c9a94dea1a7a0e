"""Grids whose rows are columns of amounts: each row is a Heading, Caption or Rule across the
grid, or a Free row placed cell by cell: Captions, Codes, Amounts, Texts, Combos, Dates, Checks,
Radios
(one button group in a row of their own) and Buttons.

The table gives GRIDS, (layout name, rows) each, COLUMNS, the width of its grids in cells, and
READ_ONLY, the keys of the widgets that only show their field.
A Caption in a Free row whose align is set stands right, as a sign does.
"""

from pagegen import uiwriter
from pagegen.layouts import credit_grid, free_grid
from pagegen.rows import (Button, Caption, Check, Combo, Date, Free, Heading, Radios, Rule, Text,
                          unplaced)
from pagegen.uiwriter import Grid, font, label, prop, text_edit, text_prop


def read_only(form, widget):
    """A widget the table lists in READ_ONLY shows its field and takes no typing."""
    if not any('name="%s"' % key in widget[0] for key in getattr(form.page, 'READ_ONLY', ())):
        return widget
    return widget[:1] + prop('readOnly', '<bool>true</bool>') + widget[1:]


def cell(form, piece):
    return read_only(form, widget(form, piece))


def widget(form, piece):
    if isinstance(piece, Text):
        return text_edit(piece.key, piece.max_length)
    if isinstance(piece, Combo):
        return ['<widget class="CT1ComboBox" name="%s">' % piece.key, '</widget>']
    if isinstance(piece, Date):
        return (['<widget class="StyledDateEdit" name="%s">' % piece.key]
                + prop('displayFormat', '<string>yyyy/MM/dd</string>')
                + prop('calendarPopup', '<bool>true</bool>') + ['</widget>'])
    if isinstance(piece, Radios):
        return free_grid.radio_box(form, form.name('radioLayout'), piece.key, piece.texts)
    if isinstance(piece, Button):
        return ['<widget class="QPushButton" name="%s">' % piece.name] + text_prop(
            piece.text) + ['</widget>']
    if isinstance(piece, Check):
        return credit_grid.check_box(piece.key, piece.text, piece.enabled)
    return free_grid.cell(form, piece)


def grid(form, name, rows, columns):
    form.open(name)
    for r, row in enumerate(rows):
        if isinstance(row, Rule):
            form.item(r, 0, form.hline(), columns)
        elif isinstance(row, (Heading, Caption)):
            extra = font(row.points) if row.points else []
            form.item(r, 0, label(form, row.text, extra=extra), columns)
        elif isinstance(row, Free):
            for col, span, piece in row.cells:
                form.item(r, col, cell(form, piece), span)
        else:
            raise unplaced('cell grid', row)
    form.close()


def build(page, table):
    form = Grid()
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    for name, rows in table.GRIDS:
        grid(form, name, rows, table.COLUMNS)
    form.out += uiwriter.vertical_spacer_item() + ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'StringLineEdit', 'UnderlineLabel', 'StyledCheckBox',
                               'StyledDateEdit', 'CT1ComboBox'], form.groups)
    return '\n'.join(form.out)

"""The non-resident refund or balance owing page: Step 6 on a free grid, then the result, the
preparer and the filing status.

The table gives STEP6 (grid row -> row), FEE_BUTTONS and STATUS_BUTTONS.

Step 6 grid: column 1 starts every description, column 22 closes the grid; an amount stands in
column 19 (column None: payable and results), 16 ('inner': credits) or 13 ('middle': working
amounts), its code left of it and its line number right of it. A Total
carries its marks, its copy's code and its copy to the right of the amount. A Free row places
Captions, Codes and Amounts cell by cell.
"""

from pagegen import uiwriter
from pagegen.rows import (DISPLAY, UNDERLINE, Amount, Caption, Code, Free, Heading, Radios,
                          Text, Total, is_line_code, result_rows, unplaced)
from pagegen.uiwriter import (FIXED_SIZE, Grid, RIGHT, amount, code_box, font, label, named_note,
                              prop, radio, text_edit, text_prop)

AMOUNT_COLUMN = {None: 19, 'inner': 16, 'middle': 13}

# Wide enough for the largest amount a line takes ("9,999,999.99"), so that captions wrap first.
AMOUNT_WIDTH = 110


def framed_code(form, code):
    return label(form, code, extra=prop('sizePolicy',
                                        '<sizepolicy hsizetype="Fixed" vsizetype="Preferred">'
                                        '<horstretch>0</horstretch><verstretch>0</verstretch>'
                                        '</sizepolicy>')
                 + prop('frameShape', '<enum>QFrame::Box</enum>'))


def radio_box(form, name, group, texts, closed=False):
    box = ['<layout class="QHBoxLayout" name="%s">' % name]
    for i, text in enumerate(texts):
        button = radio(form, group, i, text, FIXED_SIZE, closed)
        box += [' <item>'] + ['  ' + line for line in button] + [' </item>']
    return box + ['</layout>']


def spacer(form, horizontal=True, width=20, height=20):
    return (['<spacer name="%s">' % form.name('spacer'),
             '  <property name="orientation">',
             '   <enum>Qt::%s</enum>' % ('Horizontal' if horizontal else 'Vertical'),
             '  </property>']
            + prop('sizeType', '<enum>QSizePolicy::%s</enum>'
                   % ('Minimum' if horizontal else 'Fixed'))
            + ['  <property name="sizeHint" stdset="0">',
               '   <size><width>%d</width><height>%d</height></size>' % (width, height),
               '  </property>', '</spacer>'])


def cell(form, piece, width=None):
    """The widget of a Free row's cell."""
    if isinstance(piece, Caption):
        extra = (font(piece.points) if piece.points else []) + (RIGHT if piece.align else [])
        cls = 'UnderlineLabel' if piece.style == UNDERLINE else 'QLabel'
        return label(form, piece.text, cls, extra)
    if isinstance(piece, Code):
        return code_box(form, piece.code)
    if isinstance(piece, Amount):
        return amount(piece.key, piece.state, width)
    raise unplaced('free grid', piece, ' in a Free row')


def sign_or_code(form, code):
    return code_box(form, code) if is_line_code(code) else label(form, code, extra=RIGHT)


def step6(form):
    form.open('gridLayout')
    # Four amount columns side by side: tight spacing leaves the captions room to wrap.
    form.out += prop('horizontalSpacing', '<number>2</number>', '     ')
    form.item(0, 1, uiwriter.hline('line'), 21)
    form.item(1, 0, spacer(form))
    form.item(1, 22, spacer(form))
    for r in sorted(form.page.STEP6):
        row = form.page.STEP6[r]
        if isinstance(row, Heading):
            form.item(r, 1, label(form, row.text, extra=font(row.points)), 20)
        elif isinstance(row, Caption) and row.name:
            # A note the page's code shows or hides, under the name the table gives it.
            form.item(r, 1, named_note(row), 20)
        elif isinstance(row, Caption):
            form.item(r, 1, label(form, row.text), 20)
        elif isinstance(row, (Amount, Total)):
            col = AMOUNT_COLUMN[row.column]
            points = getattr(row, 'points', None)
            form.item(r, 1, label(form, row.caption, 'UnderlineLabel', font(points) if points
                                  else ()), col - 2)
            form.item(r, col - 1, sign_or_code(form, row.code))
            form.item(r, col, amount(row.key, row.state, AMOUNT_WIDTH))
            if isinstance(row, Total):
                form.item(r, col + 1, label(form, row.marks))
                form.item(r, col + 2, code_box(form, row.copy_code))
                form.item(r, col + 3, amount(row.copy, DISPLAY, AMOUNT_WIDTH))
            if getattr(row, 'after', None):
                form.item(r, col + 1, label(form, row.after))
            if row.line:
                # Left of the last column a line number may take the empty code cell beside it.
                form.item(r, col + 1, label(form, row.line), 1 if col == AMOUNT_COLUMN[None] else 2)
        elif isinstance(row, Free):
            for col, span, piece in row.cells:
                form.item(r, col, cell(form, piece, AMOUNT_WIDTH), span)
        else:
            raise unplaced('free grid', row)
        if r == 9:
            form.item(10, 1, spacer(form, False, 20, 10))
    # A row of spacers under the last line fixes the column widths.
    for col in range(21):
        form.item(max(form.page.STEP6) + 1, col, spacer(form, True, 0, 0))
    form.close()


def result(form):
    form.open('gridLayout1')
    form.item(0, 0, spacer(form, False, 20, 10))
    form.item(1, 1, label(form, 'This is tax return result', extra=font(10)), 7)
    form.item(2, 1, label(form, 'Refund', extra=font(10) + RIGHT))
    form.item(2, 2, framed_code(form, '48400'))
    form.item(2, 3, amount('fld_484', DISPLAY))
    form.item(2, 5, label(form, 'Balance owing', extra=font(10) + RIGHT))
    form.item(2, 6, framed_code(form, '48500'))
    form.item(2, 7, amount('fld_485', DISPLAY))
    form.item(3, 0, spacer(form, False, 20, 10))
    form.item(4, 0, spacer(form, False, 20, 10))
    form.item(5, 0, spacer(form, True, 20, 0), 8)
    form.close()


def preparer(form):
    form.open('gridLayout2')
    form.item(1, 1, label(form, 'Professional tax return preparer information', extra=font(10)), 2)
    form.item(1, 3, ['<widget class="QPushButton" name="btnCOPY_TAXPREPARER_INFO">']
              + text_prop('Copy preparer info from preference') + ['</widget>'], 6)
    form.item(2, 1, label(form, '48900 - EFiler ID:'), 2)
    form.item(2, 3, label(form, '49000 - Was a fee charged?'), 4)
    form.item(2, 7, label(form, 'Name:'))
    form.item(2, 8, label(form, 'Phone:'))
    form.item(3, 1, text_edit('fld_EfilerID', 10), 2)
    # Line 49000 is answered by the calculation ("not answered") each time it runs.
    form.item(3, 3, radio_box(form, 'hboxLayout', 'fld_490', form.page.FEE_BUTTONS, closed=True), 4,
              align='Qt::AlignLeft')
    form.item(3, 7, text_edit('fld_profname'))
    form.item(3, 8, text_edit('fld_profphone', 20))
    form.item(4, 0, spacer(form, True, 20, 10), 9)
    form.close()


def filing_status(form):
    form.open('gridLayout3')
    form.item(1, 1, label(form, 'Netfile/Efile Filing Status', extra=font(10)), 3)
    form.item(2, 1, radio_box(form, 'hboxLayout1', 'fld_FileStatus', form.page.STATUS_BUTTONS), 7,
              align='Qt::AlignLeft')
    form.item(3, 1, label(form, 'Confirmation/Error:'), 2)
    form.item(3, 3, text_edit('fld_ConfirmCode'), 3)
    form.item(3, 6, label(form, 'Date:', extra=RIGHT))
    form.item(3, 7, text_edit('fld_FileDate'))
    form.item(4, 0, spacer(form, True, 20, 10), 8)
    form.item(5, 1, uiwriter.hline('line1'), 8)
    form.item(5, 9, spacer(form))
    form.close()


def build(page, table):
    form = Grid()
    form.page = table
    form.out += uiwriter.page_frame(page, 735, 630)
    step6(form)
    result(form)
    preparer(form)
    filing_status(form)
    form.out += ['  </layout>', ' </widget>']
    form.out += uiwriter.tail(['DoubleLineEdit', 'StringLineEdit', 'UnderlineLabel'], form.groups)
    return '\n'.join(form.out)


def print_rows(table, listed):
    """The page's rows as it shows them, the result and preparer this layout places itself
    included."""
    return (listed + result_rows()
            + [Heading('Professional tax return preparer information'),
               Text('fld_EfilerID', '48900 - EFiler ID:'),
               Radios('fld_490', tuple(table.FEE_BUTTONS), caption='49000 - Was a fee charged?'),
               Text('fld_profname', 'Name:'), Text('fld_profphone', 'Phone:')])

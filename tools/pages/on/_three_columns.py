"""Rows of pages with three amount columns. The form's inner, middle and right columns stand in
the grid's left, inner and outer columns; a carried amount shows in the next column too."""

from pagegen.rows import DISPLAY, Amount, Caption, Code, Free

COLUMN = {'inner': 'left', 'middle': 'inner', 'right': None}
SPAN = {'inner': 1, 'middle': 3, 'right': 6}
CODE = {'inner': 1, 'middle': 3, 'right': 6}
AMOUNT = {'inner': 2, 'middle': 4, 'right': 7}


def line(key, caption, column, number, sign=None, state=DISPLAY, bold=False):
    """One amount of the given column with its caption, sign and line number."""
    cells = [(0, SPAN[column], Caption(caption, 'underline', points=8 if bold else None))]
    if sign:
        cells.append((CODE[column], 1, Code(sign)))
    cells += [(AMOUNT[column], 1, Amount(key, state=state)), (8, 1, Caption(number))]
    return Free(tuple(cells))


def fixed(caption, column, number, sign, text):
    """A rate or threshold the form prints, not a field."""
    return Free(((0, SPAN[column], Caption(caption)), (CODE[column], 1, Code(sign)),
                 (AMOUNT[column], 1, Caption(text, align='right')), (8, 1, Caption(number))))


def carried(key, caption, column, number, sign=None, copy_sign=None, state=DISPLAY):
    """An amount carried to the next column, where its copy key_1 shows the same field."""
    nxt = {'inner': 'middle', 'middle': 'right'}[column]
    cells = [(0, SPAN[column], Caption(caption, 'underline'))]
    if sign:
        cells.append((CODE[column], 1, Code(sign)))
    cells.append((AMOUNT[column], 1, Amount(key, state=state)))
    if AMOUNT[column] + 1 == CODE[nxt]:
        # No column between the two amounts: the arrow and the copy's sign share the cell.
        cells.append((CODE[nxt], 1, Caption('=>  ' + (copy_sign or ''), align='right')))
    else:
        cells.append((AMOUNT[column] + 1, 1, Caption('=>')))
        if copy_sign:
            cells.append((CODE[nxt], 1, Code(copy_sign)))
    cells += [(AMOUNT[nxt], 1, Amount(key + '_1', state=DISPLAY)), (8, 1, Caption(number))]
    return Free(tuple(cells))

"""Rows the note and interview pages share on the cell grid."""

from pagegen.rows import UNDERLINE, Caption, Code, Free


def line(caption, widget, code=None):
    """A described entry: its underlined caption, its line code if any, and the entry at the
    right, in columns 1 (caption), 2 (code) and 3 (entry)."""
    cells = [(1, 1, Caption(caption, UNDERLINE))]
    if code:
        cells.append((2, 1, Code(code)))
    cells.append((3, 1, widget))
    return Free(tuple(cells))

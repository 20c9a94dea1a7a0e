"""Rows the note and interview pages share on the cell grid."""

from pagegen.rows import UNDERLINE, Caption, Code, Free


def line(caption, widget, code=None, text_span=1):
    """A described entry: its underlined caption, its line code if any, and the entry at the
    right, in columns 1 (caption), 1 + text_span (code) and 2 + text_span (entry)."""
    cells = [(1, text_span, Caption(caption, UNDERLINE))]
    if code:
        cells.append((1 + text_span, 1, Code(code)))
    cells.append((2 + text_span, 1, widget))
    return Free(tuple(cells))

"""The row ON-BEN uses for a numbered line: its caption, its line code and its box."""

from pagegen.rows import Caption, Code, Free


def coded(caption, code, widget):
    return Free(((0, 6, Caption(caption, 'underline')), (6, 1, Code(code)), (7, 1, widget)))

"""Rows both T1 refund pages share: the note beside a line the T1 itself refuses."""

from pagegen.rows import Caption


def refused(code):
    """The note beside a line the T1 refuses, named after the line's code, which the page's code
    fills with the sentence the T1 gives; where it shows, the line prints with it."""
    return Caption('Line %d gives nothing where the T1 refuses it.' % code,
                   name='lblLineRefused%d' % code, wrap=True, note=True)

"""The worksheet of tuition amounts transferred from a child or grandchild (line 32400)."""

from pagegen.rows import DISPLAY, Amount

LAYOUT = 'worksheet'

HEADING = 'Tuition Amount Transferred From a Child or Grandchild'

ROWS = [
    Amount('fld_324', 'Tuition amount the student designates to you (Schedule 11 of the student)'),
    Amount('fld_claim', 'Amount you can claim for the days of the year the return covers',
           state=DISPLAY),
]

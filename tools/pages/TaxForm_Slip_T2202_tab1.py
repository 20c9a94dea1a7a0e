"""The T2202 slip page: the institution, the student and four study periods with their totals,
which the slip adds up (shown only). The months are counts, shown whole."""

from pagegen.rows import DISPLAY, Amount, Caption, Free, Text
from pages._slips import end, top

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_Slip_T2202'


def labelled(number, caption, key):
    return Free(((1, 1, Caption(number)), (2, 2, Caption(caption)), (4, 2, Text(key))))


def period(n):
    n = str(n)
    return Free(((1, 1, Caption(n)), (2, 1, Text('box_From_' + n, max_length=7)),
                 (3, 1, Text('box_To_' + n, max_length=7)), (4, 1, Amount('box_MonthPT_' + n, number=True)),
                 (5, 1, Amount('box_MonthFT_' + n, number=True)), (6, 1, Amount('box_Fee_' + n))))


ROWS = top('T2202 - Tuition and Enrolment Certificate', last_column=5, span=2) + [
    Free(((1, 3, Caption('Name of designated edu. institution:')), (4, 3, Text('box_name')))),
    labelled('[11]', 'School type', 'box_11'),
    labelled('[12]', 'Flying school or club', 'box_12'),
    labelled('[13]', 'Name of program or course', 'box_course'),
    labelled('[14]', 'Student number', 'box_14'),
    labelled('[15]', 'Filer Acct. number', 'box_15'),
    None,
    Free(((2, 1, Caption('[19] From YY-MM')), (3, 1, Caption('[20] To YY-MM')),
          (4, 1, Caption('[21] Number of Month Part-time')),
          (5, 1, Caption('[22] Number of Month Full-time')),
          (6, 1, Caption('[23] Eligible tuition fees')))),
] + [period(n) for n in range(1, 5)] + [
    Free(((3, 1, Caption('Total', align='right')),
          (4, 1, Amount('box_TotalMonthPT', state=DISPLAY, number=True)),
          (5, 1, Amount('box_TotalMonthFT', state=DISPLAY, number=True)),
          (6, 1, Amount('box_TotalFee', state=DISPLAY)))),
    Free(((4, 1, Caption('[24]')), (5, 1, Caption('[25]')), (6, 1, Caption('[26]')))),
] + end()

GRIDS = [('gridLayout', ROWS, (40, 120, 120, 120, 120, 120), 6)]

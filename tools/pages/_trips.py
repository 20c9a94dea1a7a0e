"""The trip and expense table of TL2: 36 rows of ten entries under two-line column headings,
then the totals of the meal and lodging costs. Part 2A (page 1) and Part 2B (page 2) differ only
in their keys and their total marks."""

from pagegen.rows import DISPLAY, Amount, Caption, Free, Text

TRIPS = range(1, 37)

# (column, stem, text entry, heading top line, bottom line)
COLUMNS = [
    (1, 'day', False, '[Number of]', 'Days'),
    (2, 'trip', False, None, 'Trips'),
    (3, 'avghrs', False, 'Average no.', 'of hrs per trip'),
    (4, 'hometerminal', True, 'Home', 'Terminal'),
    (5, 'awayhometerminal', True, 'Away from', 'home terminal'),
    (6, 'servclass', True, 'Service', 'classfication'),
    (7, 'mealNo', False, 'Meals bought', 'No.'),
    (8, 'meal', False, None, 'Cost (in CAD)'),
    (9, 'lodgeNo', False, 'Lodge and showers', 'No.'),
    (10, 'lodge', False, None, 'Cost (in CAD)'),
]

# The top heading of a pair of columns spans both.
SPANS = {1: 2, 7: 2, 9: 2}


def trip_table(prefix, meal_total, lodge_total, marks):
    top = Free(tuple((c, SPANS.get(c, 1), Caption(t)) for c, _, _, t, _ in COLUMNS if t))
    bottom = Free(tuple((c, 1, Caption(b)) for c, _, _, _, b in COLUMNS))
    rows = [top, bottom]
    for k in TRIPS:
        rows.append(Free(tuple(
            (c, 1, Text('%s%s_%d' % (prefix, stem, k)) if text
             else Amount('%s%s_%d' % (prefix, stem, k)))
            for c, stem, text, _, _ in COLUMNS)))
    rows.append(Free(((6, 1, Caption('Totals')), (7, 1, Caption(marks[0])),
                      (8, 1, Amount(meal_total, state=DISPLAY)), (9, 1, Caption(marks[1])),
                      (10, 1, Amount(lodge_total, state=DISPLAY)))))
    return rows


WIDTHS = (40, 40, 50, 70, 70, 60, 40, 70, 40, 70)

"""T1159, the section 216 return: identification, income, deductions and the federal tax on
taxable income by bracket."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import (CALCULATED, DISPLAY, UNDERLINE, Across, Amount, Caption, Code, Date,
                          Free, Heading, Radios, Rule, Text)
from pagegen.yearrows import dollars, FEDERAL, figure, percent, TAXES_BELOW, THRESHOLDS

LAYOUT = 'column_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES
COLUMNS = 12


def field(caption, widget, col=0):
    return ((col, 2, Caption(caption)), (col + 2, 3, widget))


def pair(left, right=None):
    return Free(left + (right or ()))


IDENTIFICATION = [
    Heading('Mailing Address', 10),
    pair(field('First Name and Initial', Text('fld_FirstName'))),
    pair(field('Last Name', Text('fld_LastName'))),
    pair(field('Mail Address:', Text('fld_Addr'))),
    pair(field('P.O. Box', Text('fld_LargerPOBox'))),
    pair(field('RR', Text('fld_Addr_RR'))),
    pair(field('City', Text('fld_LargerCity'))),
    pair(field('Phone', Text('fld_Phone'))),
    pair(field('Province Or Territory', Text('fld_ProvinceResidence', max_length=40))),
    pair(field('Postal Code', Text('fld_PostCode'))),
    pair(field('Country', Text('fld_Country'))),
    Heading('Identification and Status', 10),
    pair(field('SIN, TTN or ITN:', Text('fld_SinNum', identification=True))),
    pair(field('Date of Birth (yyyy/mm/dd):', Date('fld_DOB'))),
    pair(field('Language of Correspondence:', Radios('fld_nLanguage', ('English', 'French')))),
    Heading('For Deceased', 10),
    Caption('If this return is for a deceased person, enter the'),
    pair(field('date of death: (yyyy/mm/dd)', Date('fld_DOD'))),
    Rule(),
]


def line(caption, code, key, state='entry', sign=None, number=None):
    cells = [(0, 7, Caption(caption, UNDERLINE)), (8, 1, Code(code)),
             (9, 2, Amount(key, state=state))]
    if sign:
        cells.append((7, 1, Caption(sign, align='right')))
    if number:
        cells.append((11, 1, Caption(number)))
    return Free(tuple(cells))


INCOME = [
    Heading('Income', 10),
    # Typed, unless the return holds rental statements: then the page's code shows their totals.
    Free(((0, 3, Caption('Rental income and timber royalties', UNDERLINE)),
          (3, 1, Caption('Gross')), (4, 1, Code('12599')), (5, 2, Amount('fld_TotalInc')),
          (7, 1, Caption('Net', align='right')), (8, 1, Code('12600')),
          (9, 2, Amount('fld_NetInc')))),
    line('Total income', '15000', 'fld_150', CALCULATED),
    Heading('Deductions', 10),
    line('RRSP/pooled registered pension plan (PRPP) deduction (attach receipts)', '20800',
         'fld_208'),
    Free(((0, 3, Caption('Support payments made', UNDERLINE)),
          (3, 1, Caption('Total')), (4, 1, Code('21999')), (5, 2, Amount('fld_230')),
          (7, 1, Caption('Allowable', align='right')), (8, 1, Code('22000')),
          (9, 2, Amount('fld_220')))),
    Free(((0, 2, Caption('Other deductions, Specify:', UNDERLINE)),
          (2, 5, Text('fld_232_specify')), (8, 1, Code('23200')), (9, 2, Amount('fld_232')))),
    Free(((0, 4, Caption('Add lines 20800, 22000, and 23200.', UNDERLINE)),
          (4, 1, Code('23300')), (5, 2, Amount('fld_233', state=DISPLAY)),
          (7, 1, Caption('-', align='right')), (9, 2, Amount('fld_233_1', state=DISPLAY)))),
    Heading('These are your taxable income.', 10),
    line("Line 15000 minus line 23300 (if negative, enter '0').", '26000=', 'fld_T1F260',
         CALCULATED, number='1'),
    Rule(),
]

BRACKET_HEADINGS = tuple(['<= ' + dollars(t) for t in THRESHOLDS] + ['> ' + dollars(THRESHOLDS[-1])])


def across(caption, sign, cells, number):
    row = [(0, 1, Caption(caption))] if caption else []
    for c, value in enumerate(cells):
        if sign:
            row.append((1 + 2 * c, 1, Caption(sign)))
        row.append((2 + 2 * c, 1, Caption(value, align='right') if value[0].isdigit()
                    else Amount(value, state=DISPLAY)))
    return Free(tuple(row + [(11, 1, Caption(number))]))


def keys(stem):
    return ['fld_%s_%d' % (stem, c) for c in range(1, 6)]


# The chart's lines: caption, sign, the five columns' amounts (keys) or fixed values, line.
# (Lower-case names: the printed layout walks the upper-case ones in the page's order.)
chart = [
    (None, None, keys('33'), '2'),
    (None, '-', ('0.00', *(figure(t, cents=True) for t in THRESHOLDS)), '3'),
    ('Line 2 minus line 3 (cannot be negative) ', '=', keys('35'), '4'),
    (None, 'X', tuple(percent(FEDERAL.bracket(place)[1]) for place in range(5)), '5'),
    ('Multiply line 4 by line 5.', '=', keys('37'), '6'),
    (None, '+', ('0.00', *(figure(t, cents=True) for t in TAXES_BELOW)), '7'),
    ('Add lines 6 and 7.', '=', keys('39'), '8'),
]

headings = Free(tuple([(0, 1, Caption('Enter the amount on line 1.'))]
                      + [(1 + 2 * c, 2, Caption(h, points=8, align='right'))
                         for c, h in enumerate(BRACKET_HEADINGS)]))
chart_rows = [across(*line) for line in chart]

FEDERAL_TAX = [
    Heading('Federal tax', 10),
    Heading('Part 1 - Federal tax on taxable income', 10),
    Caption('Complete the appropriate column depending on the amount on line 1'),
    headings,
] + chart_rows + [Rule()]


def print_rows(listed):
    """On paper the chart is a table of its five columns under their headings; the caption left
    of the headings names the chart's first line."""
    printed = {id(headings): Across(values=BRACKET_HEADINGS)}
    for row, (caption, _, cells, number) in zip(chart_rows, chart):
        fixed = cells[0][0].isdigit()
        if row is chart_rows[0]:
            caption = 'Enter the amount on line 1.'
        printed[id(row)] = Across(caption=caption, keys=() if fixed else tuple(cells),
                                  values=tuple(cells) if fixed else (), line=number)
    return [printed.get(id(row), row) for row in listed]


GRIDS = [('gridLayout', IDENTIFICATION), ('gridLayout1', INCOME), ('gridLayout2', FEDERAL_TAX)]

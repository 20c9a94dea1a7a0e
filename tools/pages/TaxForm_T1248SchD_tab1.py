"""T1248 Schedule D: the person's residency status, the country of residence, the dates of
departure from and entry into Canada and an explanation."""

from pagegen.rows import Caption, Date, Free, Heading, Radios, Rule, Text

LAYOUT = 'column_grid'
FORM_CLASS = 'TaxData_T1248SchD'
COLUMNS = 12
OUTPUT = 'sharedforms/pages'


def field(caption, widget):
    return Free(((0, 3, Caption(caption)), (3, 7, widget)))


ROWS = [
    Rule(),
    Heading('T1248 Schedule D - Information About Your Residency Status', 12),
    field('Residency type:', Radios('fld_iResidencyType', ('Non-resident', 'Deemed resident',
                                                          'Deemed non-resident',
                                                          'Factual resident'))),
    field('Country of residence:', Text('fld_CountryOfResidence', max_length=40)),
    field('Date of departure from Canada:', Date('fld_DateOfDeparture')),
    field('Date of entry into Canada:', Date('fld_DateOfEntry')),
    field('Explanation:', Text('fld_Explanation', max_length=400)),
    Rule(),
]

GRIDS = [('gridLayout', ROWS)]

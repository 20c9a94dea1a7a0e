"""The worksheet page WSInfirmDepAmt_SpouseDep: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import Caption, Combo
from pages._worksheet_lines import dependant_rows

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Amount for Your Spouse or Common-law Partner, or an Infirm Dependant'

ROWS = [
    Caption('For your spouse or common-law partner, or a dependant 18 years of age or '
            'older, who depends on you because of an impairment in physical or mental functions.'),
    Combo('fld_idxDep', 'Spouse or common-law partner, or dependant'),
] + dependant_rows('The person')

"""The worksheet page WSInfirmDepAmt_Dep: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import Caption, Combo
from pages._worksheet_lines import dependant_rows

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Amount for an Infirm Dependant'

ROWS = [
    Caption('For a dependant 18 years of age or older who depends on you because of an '
            'impairment in physical or mental functions.'),
    Combo('fld_idxDep', 'Dependant'),
] + dependant_rows('Dependant')

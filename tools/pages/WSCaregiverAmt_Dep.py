"""The worksheet page WSCaregiverAmt_Dep: one row per worksheet line (see the worksheet layout)."""

from pagegen.rows import Caption, Combo
from pages._worksheet_lines import dependant_rows

LAYOUT = 'worksheet'
OUTPUT = 'fieldkit'

HEADING = 'Caregiver Amount Worksheet'

ROWS = [
    Caption('For a dependant 18 years of age or older who lived with you and depends '
            'on you because of an impairment in physical or mental functions.'),
    Combo('fld_idxDep', 'Dependant'),
] + dependant_rows('Dependant')

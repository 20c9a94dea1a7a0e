"""The line 22900 information page: which forms give other employment expenses."""

from pagegen.rows import Caption

LAYOUT = 'worksheet'

HEADING = 'Line 22900 - Other Employment Expenses'

ROWS = [
    Caption('If you need to report work-related expense due to COVID-19,'),
    Caption('Add form T777S - Statement of Employment Expenses for Working at Home Due to '
            'COVID-19.'),
    Caption('Otherwise add regular form T777 - Statement of Employment Expenses'),
    Caption('For long-haul trucking, please add form TL2. you have multiple TL2s in tax return.'),
]

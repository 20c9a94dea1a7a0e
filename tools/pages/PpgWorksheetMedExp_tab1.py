"""The medical expense detail worksheet of one person: five items and their total."""

from pagegen.rows import CALCULATED, DISPLAY, Amount

LAYOUT = 'worksheet'

HEADING = 'Medical Expense Details'

ROWS = [
    Amount('fld_attcare', 'Cost of attendant care'),
    Amount('fld_van', '20% cost of Van adapted for transportation of patient requiring use of a '
           'wheelchair', sign='+'),
    Amount('fld_move', "Moving expenses for a patient's move to a more accessible dwelling",
           sign='+'),
    Amount('fld_other_fromslip', 'Medical expenses claimed from tax slips', sign='+',
           state=CALCULATED),
    Amount('fld_other', 'Medical expenses other than above mentioned', sign='+'),
    Amount('fld_total', 'Total medical expenses', sign='=', state=DISPLAY),
]

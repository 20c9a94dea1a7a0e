"""The second T4A slip page: the boxes from 152 up."""

from pages._slips import WIDTHS, box, end

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_Slip_T4A'

ROWS = [None] + [
    box('152', 'SUBP qualified under Income Tax Act'),
    box('154', 'Cash award or prize'),
    box('156', 'Bankruptcy settlement'),
    None,
    box('194', 'PRPP payments'),
    box('196', 'Tuition assistance for adult basic education'),
    None,
    box('197', 'Canada Emergency Response Benefit (CERB)'),
    box('198', 'Canada Emergency Student Benefit (CESB)'),
    box('199', 'Canada Emergency Benefit (CEB)'),
    None,
    box('200', 'Prov. COVID-19 Financial Assistance'),
    box('201', 'Repayment to COVID-19 Benefit (Enter only the claim part)'),
    box('202', 'Canada Recovery Benefit (Enter only the claim part)'),
    None,
    box('203', 'Canada Recovery Sickness Benefit'),
    box('204', 'Canada Recovery Cargiving Benefit'),
    box('205', 'One-time payment for older seniors'),
    None,
    box('210', 'Post-Doctoral Fellowship income'),
    box('211', 'Canada Worker Lockdown Benefit'),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]

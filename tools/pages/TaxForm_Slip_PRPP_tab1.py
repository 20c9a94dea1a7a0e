"""The PRPP slip page: contract, employer, the contributions and the report type."""

from pages._slips import WIDTHS, box, end, name, text_box, top

LAYOUT = 'cell_grid'
FORM_CLASS = 'TaxData_Slip_PRPP'

ROWS = top('Pooled Registered Pension Plan') + [
    name('Contract number', 'box_ContractNumber'),
    name('Employer', 'box_Employer'),
    None,
    box('', 'Employee contributed amount current year', 'box_EmployeeAmtCurYear'),
    box('', 'Employee contributed amount prior year', 'box_EmployeeAmtPriorYear'),
    box('', 'Employer contributed amount', 'box_EmployerAmt'),
    box('', 'Employee contributed amount from exempt income current year',
        'box_EmployeeAmtExemptIncCurYear'),
    box('', 'Employee contributed amount from exempt income prior year',
        'box_EmployeeAmtExemptIncPriorYear'),
    text_box('', 'Report Type Code: O(Original) A(Amended) C(Cancel)', 'box_ReportType',
             max_length=1),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS, 2)]

"""BC428 page 3: Part C, British Columbia tax, lines 61 to 91. Every line the calculation sets is
read-only; the applicable rate of the tax reduction is worked out at each calculation and has no
key of its own."""

from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import CALCULATED, Amount, Caption, Code, Free, Heading, Rule, Total, Value
from pagegen.yearrows import dollars, percent, provincial, provincial_part

BC_FIGURES = provincial_part('BC', 'BCYearFigures')
NO_REDUCTION_FROM = dollars(BC_FIGURES.noTaxReductionFrom)

LAYOUT = 'credit_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

RIGHT_CAPTIONS = set()


def line(number):
    return (8, 1, Caption(number))


TAX = [
    Rule(),
    Heading('Part C - British Columbia tax'),
    # Part A works every bracket on lines 1 to 8: the form's second chart (lines 9 to 15, the top
    # three brackets) is not on the paper.
    Amount('fld_total_tax_1', 'Enter your British Columbia tax on taxable income from line 8',
           state=CALCULATED, line='61'),
    Amount('fld_6151', 'Enter your British Columbia tax on split income from Form T1206',
           code='61510+', line='62', state=CALCULATED),
    Amount('fld_after_6151', 'Line 61 plus line 62', code='=', state=CALCULATED, line='63'),
    Amount('fld_6150_again', 'Enter your British Columbia non-refundable tax credits from '
           'line 60', state=CALCULATED, column='inner', line='64'),
    Caption('British Columbia dividend tax credit:'),
    Amount('fld_6152', 'British Columbia dividend tax credit(use Worksheet BC428)',
           code='61520+', column='inner', line='65', state=CALCULATED),
    Caption('British Columbia minimum tax carryover:'),
    Free(((0, 1, Caption('Amount from line 40427 of your return', 'underline')),
          (1, 1, Amount('fld_427FromS1', state=CALCULATED)),
          (2, 1, Caption(f' X {percent(provincial("BC").minimumTaxFactor)} =', align='right')),
          (3, 1, Code('61540+')), (4, 1, Amount('fld_6154', state=CALCULATED)), line('66'))),
    Total('fld_after_6154', 'Add lines 64 to 66.', code='=', copy='fld_after_6154_1',
          copy_code='-', marks='=>', line='67'),
    Amount('fld_before_AMT', "Line 63 minus line 67 (if negative, enter '0')", code='=',
           state=CALCULATED, line='68'),
    Caption('British Columbia additional tax for minimum tax purposes:'),
    Free(((0, 1, Caption('Amount from line 118 of Form T691', 'underline')),
          (1, 1, Amount('fld_fromT691', state=CALCULATED)),
          (2, 1, Caption(f' X {percent(provincial("BC").minimumTaxFactor)} =', align='right')),
          (6, 1, Code('+')), (7, 1, Amount('fld_minimum_tax', state=CALCULATED)), line('69'))),
    Amount('fld_before_T2036', 'Line 68 plus line 69', code='=', state=CALCULATED, line='70'),
    Amount('fld_foreign_taxcredit', 'Provincial foreign tax credit from Form T2036', code='-',
           line='71', state=CALCULATED),
    Amount('fld_after_T2036', "Line 70 minus line 71 (if negative, enter '0')", code='=',
           state=CALCULATED, line='72'),
]

CREDITS = [
    Heading('British Columbia tax reduction'),
    Caption(f'If your net income from line 23600 of your return is {NO_REDUCTION_FROM} or more, '
            'enter 0 on '
            'line 79 and'),
    Caption(f'continue on line 80. If it is less than {NO_REDUCTION_FROM}, complete the following '
            'calculation:'),
    Amount('fld_basic_reduction', f'Basic reduction, claim {dollars(BC_FIGURES.taxReduction)}',
           state=CALCULATED, column='inner', line='73'),
    Amount('fld_NetInc4Reduction', 'Enter your net income from line 23600 of your return.',
           state=CALCULATED, column='left', line='74'),
    Amount('fld_baseamt', 'Base amount', code='-', state=CALCULATED, column='left', line='75'),
    Amount('fld_before_app_rate', "Line 74 minus line 75 (if negative, enter '0')", code='=',
           state=CALCULATED, column='left', line='76'),
    Amount('fld_app_rate', 'Applicable rate', code='X', state=CALCULATED, column='left',
           line='77'),
    Free(((0, 1, Caption('Multiply line 76 by line 77.', 'underline')), (1, 1, Code('=')),
          (2, 1, Amount('fld_before_tax_reduction', state=CALCULATED)),
          (3, 1, Caption('=>   -', align='right')),
          (4, 1, Amount('fld_before_tax_reduction_1', state='display')), line('78'))),
    Free(((0, 3, Caption("Line 73 minus line 78 (if negative, enter '0')", 'underline')),
          (3, 1, Code('=')), (4, 1, Amount('fld_tax_reduction', state=CALCULATED)),
          (5, 1, Caption('=>')), (6, 1, Code('-')),
          (7, 1, Amount('fld_tax_reduction_t2203', state=CALCULATED)), line('79'))),
    Amount('fld_after_tax_reduction', "Line 72 minus line 79 (if negative, enter '0')",
           code='=', state=CALCULATED, line='80'),
    Amount('fld_logging_credit', 'Logging tax credit from Form FIN 542S or Form FIN 542P',
           code='-', line='81', state=CALCULATED),
    Amount('fld_after_logging_credit', "Line 80 minus line 81 (if negative, enter '0')",
           code='=', state=CALCULATED, line='82'),
    Amount('fld_6040', 'Enter your British Columbia political contributions made in tax year.',
           code='60400', column='inner', line='83'),
    Heading('British Columbia political contribution tax credit', 8),
    Amount('fld_polcredit', 'BC political contribution tax credit (use worksheet BC428, max. '
           '$500)', code='-', state=CALCULATED, line='84'),
    Amount('fld_after_pol_credit', "Line 82 minus line 84 (if negative, enter '0')", code='=',
           state=CALCULATED, line='85'),
    Heading('British Columbia employee investment tax credits', 8),
    Amount('fld_6045', 'British Columbia employee share ownership plan tax credit from '
           'Certificate ESOP 20.', code='60450', column='inner', line='86'),
    Amount('fld_6047', 'British Columbia employee venture capital tax credit from Certificate '
           'EVCC 30.', code='60470+', column='inner', line='87'),
    Total('fld_emp_inv_credit', 'Line 86 plus line 87. (maximum $2,000)', code='=',
          copy='fld_emp_inv_credit_1', copy_code='-', marks='=>', line='88'),
    Amount('fld_after_emp_inv_credit', "Line 85 minus line 88 (if negative, enter '0')",
           code='=', state=CALCULATED, line='89'),
    Heading('British Columbia mining flow-through share tax credit', 8),
    Amount('fld_6881', 'Enter the tax credit amount calculated on Form T1231.', code='68810-',
           line='90', state=CALCULATED),
    Amount('fld_bc_tax', "Line 89 minus line 90 (if negative, enter '0')",
           result='British Columbia tax', code='=', state=CALCULATED, line='91'),
    Rule(),
]

GRIDS = [('gridLayout', TAX + CREDITS)]


def print_rows(listed):
    """The applicable rate of the tax reduction, which the record does not keep, prints as the
    year's rate that line 78 multiplies by."""
    rate = Value(percent(BC_FIGURES.taxReductionRate), 'Applicable rate', line='77')
    return [rate if getattr(row, 'key', None) == 'fld_app_rate' else row for row in listed]

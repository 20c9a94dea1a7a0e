"""SK428 page 3: Part C, the Saskatchewan tax of lines 57 to 81, and the chart of dependent
children, which the sync button fills from the dependants who count on line 58209."""

from pages._provincial_428 import inner, outer, sign
from pagegen.printlines import NUMBERS_AND_CODES
from pagegen.rows import (BOLD, CALCULATED, DISPLAY, UNDERLINE, Amount, Button, Caption, Code,
                          Date, Free, Heading, Rule, Text)

LAYOUT = 'cell_grid'

# The form's words cite its lines by number: the paper prints each line's number, then its code.
NUMBERED_ON_PAPER = NUMBERS_AND_CODES

# The columns of the cell grid are those of _provincial_428.
WIDTHS = [230, 85, 60, 50, 85, 24, 50, 85, 24]


def carried(caption, key, copy, number, code, copy_code):
    """An inner subtotal carried across to the outer column behind '=>'."""
    return Free(((1, 3, Caption(caption, UNDERLINE)), (4, 1, sign(code)),
                 (5, 1, Amount(key, state=CALCULATED)), (6, 1, Caption('=>')),
                 (7, 1, sign(copy_code)), (8, 1, Amount(copy, state=DISPLAY)),
                 (9, 1, Caption(number))))


def child(n):
    return Free(((1, 1, Text('fld_childname_%d' % n, max_length=120)),
                 (2, 2, Text('fld_relation_%d' % n, max_length=40)),
                 (4, 2, Date('fld_date_%d' % n)),
                 (7, 2, Text('fld_sin_%d' % n, max_length=20, identification=True))))


ROWS = [
    Rule(),
    Heading('Part C - Saskatchewan tax', 12),
    outer('Enter your Saskatchewan tax on taxable income from line 8', 'fld_before_6355', '57',
          state=CALCULATED),
    outer('Enter the Saskatchewan farm and small business capital gains tax credit from Form '
          'T1237', 'fld_6355', '58', '61499-', CALCULATED),
    outer('Line 57 minus line 58', 'fld_before_6151', '59', '=', CALCULATED),
    outer('Enter your Saskatchewan tax on split income from Form T1206', 'fld_6151', '60',
          '61510+', CALCULATED),
    outer('Add lines 59 and 60', 'fld_after_6151', '61', '=', CALCULATED),
    inner('Enter your Saskatchewan non-refundable tax credits from line 56', 'fld_6150_1', '62',
          state=CALCULATED),
    Caption('Saskatchewan dividend tax credit', BOLD, 8),
    inner('Credit calculated for line 61520 on the worksheet SK428', 'fld_6152', '63',
          '61520+', CALCULATED),
    Caption('Saskatchewan minimum tax carryover', BOLD, 8),
    Free(((1, 1, Caption('Amount from line 40427 of your return', UNDERLINE)),
          (2, 1, Amount('fld_427FromS1', state=CALCULATED)),
          (3, 1, Caption(' X 50% =', UNDERLINE)), (4, 1, Code('61540+')),
          (5, 1, Amount('fld_6154', state=CALCULATED)),
          (6, 1, Caption('64')))),
    carried('Add lines 62 to 64.', 'fld_after_6154', 'fld_after_6154_1', '65', '=', '-'),
    outer("Line 61 minus line 65 (if negative, enter '0')", 'fld_before_AMT', '66', '=',
          CALCULATED),
    Caption('Saskatchewan additional tax for minimum tax purposes', BOLD, 8),
    Free(((1, 1, Caption('Line 111 minus line 112 of Form T691', UNDERLINE)),
          (2, 1, Amount('fld_fromT691', state=CALCULATED)),
          (3, 3, Caption(' X 50% =', UNDERLINE)), (7, 1, Caption('+', align='right')),
          (8, 1, Amount('fld_minimum_tax', state=CALCULATED)), (9, 1, Caption('67')))),
    outer('Add lines 66 and 67.', 'fld_after_t691', '68', '=', CALCULATED),
    outer('Provincial foreign tax credit (complete Form T2036)', 'fld_foreign_tax_credit', '69',
          '-', CALCULATED),
    outer("Line 68 minus line 69 (if negative, enter '0')", 'fld_after_T2036', '70', '=',
          CALCULATED),
    Caption('Political contribution tax credit', BOLD, 8),
    inner('Enter Saskatchewan political contributions made in tax year', 'fld_6368', '71',
          '63554'),
    outer('Saskatchewan political contribution tax credit (use Worksheet SK428, max $650)',
          'fld_polcredit', '72', '-', CALCULATED),
    outer("Line 70 minus line 72 (if negative, enter '0')", 'fld_after_polcredit', '73', '=',
          CALCULATED),
    Caption('Labour-sponsored venture capital tax credit', BOLD, 8),
    Caption('For investments in venture capital corporations that are registered in '
            'Saskatchewan:'),
    inner('Enter your tax credit from Slip T2C (Sask.)(max $875)', 'fld_vc_sk', '74'),
    Caption('For investments in venture capital corporations that are registered federally:'),
    inner('Enter your tax credit from Slip T2C (Sask.)(max $875)', 'fld_vc_fed', '75', '+'),
    carried('Add lines 74 and 75 (max $875)', 'fld_6374', 'fld_6374_1', '76', '=', '63557-'),
    outer("Line 73 minus line 76 (if negative, enter '0')", 'fld_after_6374', '77', '=',
          CALCULATED),
    Caption('Saskatchewan mineral exploration tax credit', BOLD, 8),
    outer('Saskatchewan mineral exploration tax credit from T1279', 'fld_mineralcredit', '78',
          '-', CALCULATED),
    outer("Line 77 minus line 78 (if negative, enter '0')", 'fld_after_mineralcredit', '79',
          '=', CALCULATED),
    outer('Saskatchewan graduate tuition tax credit (complete Form RC360)',
          'fld_gradtuition_credit', '80', '63640-', CALCULATED),
    Free(((1, 3, Caption("Line 79 minus line 80 (if negative, enter '0')", UNDERLINE)),
          (4, 3, Caption('Saskatchewan tax', BOLD, 10, align='right')),
          (7, 1, Caption('=', align='right')), (8, 1, Amount('fld_SK_tax', state=CALCULATED)),
          (9, 1, Caption('81')))),
    None,
    Caption('Details of dependent children for age 18 or younger in tax year', BOLD, 8),
    Free(((1, 1, Caption("Child's name", align='centre')),
          (2, 2, Caption('Relationship to you', align='centre')),
          (4, 2, Caption("Child's birthday", align='centre')),
          (7, 2, Caption('Social Insurance Number', align='centre')))),
    Free(((1, 2, Button('btnCOPY_DEP_INFO', 'Sync from dependant information')),)),
] + [child(n) for n in range(1, 5)] + [
    Rule(),
]

GRIDS = [('gridLayout', ROWS, WIDTHS)]

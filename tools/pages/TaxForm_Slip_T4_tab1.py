"""The T4 slip page: employer and province, the boxes the return uses, the box 28 exemptions and
the box 29 employment code with its gross incomes. The page's code enables the Quebec boxes, the
overwritten boxes 24 and 26 and the gross income of the chosen code."""

from pagegen.rows import BOLD, UNDERLINE, Amount, Caption, Check, Code, Combo, Free, Heading, Radios
from pages._slips import WIDTHS, box, check, end, field, name, off_the_return, text_box, top

LAYOUT = 'cell_grid'


def overwritten(number, caption):
    """A box the slip calculates unless the user overwrites it."""
    return Free(((1, 1, Code(number)), (2, 1, Caption(caption, UNDERLINE)),
                 (3, 1, Amount('box_' + number)),
                 (4, 1, Check('box_bOverwrite_box_' + number, 'overwrite'))))


ROWS = top('Statement of Remuneration Paid') + [
    Caption('There are some boxes that are not needed for calculating tax return. These boxes '
            'are:'),
    Caption('Box 32, 33, 34, 36, 38, 40, 68, 69, 70, and 86.', BOLD, 8),
    None,
    name('Employer or Company Name:'),
    field('Province of employment:', Combo('box_prov')),
    None,
    box('14', 'Employment income'),
    box('16', 'CPP contribution'),
    box('17', 'QPP contribution (or Box B of RL-1)'),
    box('18', 'EI premium (or Box C of RL-1)'),
    box('20', 'RPP contribution (or Box D of RL-1)'),
    box('22', 'Income tax deducted (Non-Quebec)'),
    box('Box E', 'Income tax deducted (Quebec)(Box E of RL-1)', 'box_tax_quebec'),
    overwritten('24', 'EI insurable earning'),
    overwritten('26', 'CPP/QPP insurable earning'),
    None,
    Heading('Box 28 - Exemption indicator', 8),
    check('box_cpp_exempted', 'Check if the employment income is CPP/QPP exempted'),
    check('box_ei_exempted', 'Check if the employment income is EI exempted'),
    check('box_40percent_control', 'Check if the tax payer controls more than 40%'),
    Free(((2, 2, Caption('voting share in the company and entered into EI special program on '
                         'self-employment and other earnings.')),)),
    None,
    Heading('Box 29 - Employment code', 8),
    Free(((1, 3, Radios('box_29', ('Code 11', 'Code 12', 'Code 13', 'Not applicable'))),)),
    box('81', 'Code 11, enter gross income from box 81', 'box_29_code11_grossincome'),
    box('82', 'Code 12, enter gross income from box 82', 'box_29_code12_grossincome'),
    box('83', 'Code 13, enter gross income from box 83', 'box_29_code13_grossincome'),
    None,
    box('30', 'Housing, board and lodging'),
    box('31', 'Special work site'),
    Free(((2, 2, Radios('box_31_iForZoneAorB', ('Zone A', 'Zone B'))),)),
    box('39', 'Stock option 110(1)(D)'),
    box('41', 'Stock option and shares deductions 110(1)d.1'),
    box('42', 'Employment commissions (or box M of RL-1 slip)'),
    box('43', 'Canadian forces personnel and police deduction'),
    box('44', 'Union dues (or Box F of RL-1)'),
    text_box('45', 'Payer-offered dental benefits', max_length=1),
    box('46', 'Charitable donations'),
    box('[<--]', 'Enter the part of box 46 to government', 'box_46_government'),
    box('52', 'Pension adjustment'),
    box('55', 'Quebec provincial parental insurance premiums paid (Box H of RL-1)'),
    box('56', 'PPIP insurable earnings (or Box I of RL-1)'),
    box('57', 'Period 1/2 (Mar.15 - May 9)'),
    box('58', 'Period 3/4 (May 10 - Jul. 4)'),
    box('59', 'Period 5/6 (Jul.5 - Aug. 29)'),
    box('60', 'Period 7 (Aug. 30 - Sep. 26)'),
    box('66', 'Eligible retiring allowance'),
    box('67', 'Non-eligible retiring allowance'),
    box('[<--]', 'Enter the part of box 22 deducted from boxes 66 and 67, if the slip '
        "gives it", 'box_22_allowance'),
    box('71', 'Indian employee'),
    box('77', "Workers' compensation benefits repaid to the employer"),
    None,
    check('box_fisher_related', 'Box 78, 79, 80 - Fisher income related - please add form T2121 '
          'to tax return.', span=4),
    Caption('Box 81,82,83 - Please see box 29 above and enter the amount, then add form T2125 to '
            'claim this self-employment income.'),
    None,
    Free(((1, 1, Code('85')), (2, 1, Caption('Employee-paid premiums for private health service '
                                             'plans', UNDERLINE)),
          (3, 1, Amount('box_85')), (4, 1, Check('box_85_claimed', 'claim in this return')))),
    box('87', 'Volunteer firefighter exempt amount'),
    box('88', 'Indian (exempt income) - Self-employment'),
    # Below the boxes: the sentence a calculation shows moves none of them.
    off_the_return(),
] + end()

GRIDS = [('gridLayout', ROWS, WIDTHS + (150,), 2)]

"""The page of RC360: up to three graduate retention certificates, the credit available and
claimed, and the unused credit carried forward. The program types fill their lists in the page's
code."""

from pagegen.rows import (BOLD, DISPLAY, ENTRY, UNDERLINE, Across, Amount, Caption, Code, Combo,
                          Free, Heading, Radios, Rule)
from pagegen.taxyear import PRIOR_YEAR, YEAR

LAYOUT = 'cell_grid'

# Columns: 1 certificate, 2 type code, 3 type, 4 fees code, 5 fees, 6 maximum code, 7 maximum,
# 8 amount, 9 line number. A certificate's program type spans the fees' columns on a row of its
# own, to read whole; column 8 holds the form's lines 1 to 4 and 6 to 13 alike, so the page fits.
WIDTHS = [70, 45, 100, 45, 85, 45, 85, 85, 35]


def certificate(n, type_code, type_key, fee_code, fee_key, max_code, max_key, lesser, number):
    """A certificate's two rows, its columns as the form orders them: the program type, wide
    enough to read whole, then the fees, the maximum (which follows from the program type) and
    the lesser of the two on the certificate's line."""
    return [Free(((1, 1, Caption('Certificate %d' % n)), (2, 1, Code(type_code)),
                  (3, 3, Combo(type_key)))),
            Free(((4, 1, Code(fee_code)), (5, 1, Amount(fee_key)), (6, 1, Code(max_code)),
                  (7, 1, Amount(max_key, state=DISPLAY)), (8, 1, Amount(lesser, state=DISPLAY)),
                  (9, 1, Caption(number))))]


def line(caption, key, number, bold=False, state=DISPLAY):
    text = Caption(caption, BOLD, 8) if bold else Caption(caption, UNDERLINE)
    return Free(((1, 7, text), (8, 1, Amount(key, state=state)), (9, 1, Caption(number))))


ROWS = [
    Rule(),
    Heading('Part 1 - Graduate tuition tax credit', 10),
    Caption(f'If you applied for and obtained a GRP certificate for the {YEAR} tax year from the'),
    Caption('Saskatchewan Ministry of Advanced Education, complete line 1.'),
    Caption(f'If you have more than one certificate for {YEAR}, complete lines 2 and 3 as needed.'),
    Free(((2, 2, Caption('Column 1', align='centre')), (4, 2, Caption('Column 2', align='centre')),
          (6, 2, Caption('Column 3', align='centre')), (8, 1, Caption('Column 4', align='centre')))),
    Free(((2, 2, Caption('Program type from your')), (4, 2, Caption('Eligible tuition')),
          (6, 2, Caption('"Eligibility Maximum"')), (8, 1, Caption('Amount from')))),
    Free(((2, 2, Caption(f'{YEAR} GRP certificate')), (4, 2, Caption('fees paid')),
          (6, 2, Caption(f'from your {YEAR} GRP')), (8, 1, Caption('column 2 or 3,')))),
    Free(((6, 2, Caption('certificate')), (8, 1, Caption('whichever is less')))),
    *certificate(1, '59700', 'fld_5970', '59710', 'fld_5971', '59720', 'fld_5972', 'fld_2', '1'),
    *certificate(2, '59730', 'fld_5973', '59740', 'fld_5974', '59750', 'fld_5975', 'fld_3', '+ 2'),
    *certificate(3, '59760', 'fld_5976', '59770', 'fld_5977', '59780', 'fld_5978', 'fld_4', '+ 3'),
    Free(((1, 5, Caption('Add lines 1 to 3.', UNDERLINE)),
          (6, 2, Caption('Total eligible tuition amount', BOLD, 8)),
          (8, 1, Amount('fld_5', state=DISPLAY)), (9, 1, Caption('= 4')))),
    Free(((1, 7, Caption('Rate')), (8, 1, Caption('10%', align='right')), (9, 1, Caption('x 5')))),
    Free(((1, 6, Caption('Line 4 multiplied by the percentage from line 5', UNDERLINE)),
          (7, 1, Amount('fld_7', state=DISPLAY)), (8, 1, Amount('fld_7_1', state=DISPLAY)),
          (9, 1, Caption('= 6')))),
    Caption(f'Enter your {YEAR} Saskatchewan graduate tuition tax credit amount from your '
            f'{PRIOR_YEAR}'),
    line('notice of assessment or notice of reassessment.', 'fld_AmtFromAssess', '+ 7',
         state=ENTRY),
    line('Line 6 plus line 7: Total Saskatchewan graduate tuition tax credit available', 'fld_8',
         '= 8', True),
    line('Enter the amount from line 79 of Form SK428, Saskatchewan Tax.', 'fld_AmtFromSKTax',
         '9'),
    line('Enter whichever is less: amount from line 8 or line 9.', 'fld_GradTaxCredit', '= 10',
         True),
    Caption('Saskatchewan graduate tuition tax credit: enter the amount from line 10 on line 63640 '
            'of Form SK428.'),
    Caption('If the amount of line 10 is less than the amount of line 8, complete Part 2'),
    Caption('to calculate your unused credit.'),
    Heading('Part 2 - Unused credit available to carry forward', 10),
    line('Enter the amount from line 8.', 'fld_11', '11'),
    line('Enter the amount from line 10.', 'fld_12', '- 12'),
    line('Unused Saskatchewan graduate tuition tax credit available to carry forward', 'fld_unused',
         '= 13', True),
    Caption('Line 11 minus line 12.'),
    Rule(),
]

GRIDS = [('gridLayout', ROWS, WIDTHS)]


# The program types in the order the page's lists offer them; the first, none, prints nothing.
PROGRAM_TYPES = ('', 'Certificate (one-year program)', 'Diploma (two-year program)',
                 'Degree (three-year program)', 'Degree (four-year program)')


def printed_certificate(n, type_code, type_key, fee_code, fee_key, max_code, max_key, lesser):
    """A certificate as the form's line reads: each column under its caption, the lesser amount
    on the certificate's own line."""
    title = 'Certificate %d: ' % n
    return [
        Free(((1, 1, Code(type_code)), (2, 1, Radios(
            type_key, PROGRAM_TYPES,
            caption=title + 'program type from your certificate')))),
        Amount(fee_key, title + 'eligible tuition fees paid', code=fee_code),
        Amount(max_key, title + 'Eligibility Maximum from certificate', code=max_code),
        Across(title + 'column 2 or 3, whichever is less', keys=(lesser,), line=str(n)),
    ]


def print_rows(listed):
    """The paper reads as the form: the certificates on lines 1 to 3, each amount under its
    caption and the form's own line number, the program type by its name."""
    return [
        Heading('Part 1 - Graduate tuition tax credit'),
        *printed_certificate(1, '59700', 'fld_5970', '59710', 'fld_5971', '59720', 'fld_5972',
                             'fld_2'),
        *printed_certificate(2, '59730', 'fld_5973', '59740', 'fld_5974', '59750', 'fld_5975',
                             'fld_3'),
        *printed_certificate(3, '59760', 'fld_5976', '59770', 'fld_5977', '59780', 'fld_5978',
                             'fld_4'),
        Across('Total eligible tuition amount (lines 1, 2 and 3 in column 4)',
               keys=('fld_5',), line='4'),
        Across('Rate', values=('10%',), line='5'),
        Across('Multiply line 4 by line 5', keys=('fld_7',), line='6'),
        # Line 8 adds it to line 6: it prints whenever the form does.
        Across(f"Credit amount from your {PRIOR_YEAR} notice of assessment or notice of "
               "reassessment",
               keys=('!fld_AmtFromAssess',), line='7'),
        Across('Total Saskatchewan graduate tuition tax credit available (add lines 6 and 7)',
               keys=('fld_8',), line='8'),
        Across('Enter the amount from line 79 of Form SK428, Saskatchewan Tax.',
               keys=('fld_AmtFromSKTax',), line='9'),
        Across('Saskatchewan graduate tuition tax credit (line 8 or line 9, whichever is less)',
               keys=('fld_GradTaxCredit',), line='10'),
        Caption('Enter the result on line 63640 of Form SK428.'),
        Heading('Part 2 - Unused credit available to carry forward'),
        Across('Enter the amount from line 8.', keys=('fld_11',), line='11'),
        Across('Enter the amount from line 10.', keys=('fld_12',), line='12'),
        Across('Unused Saskatchewan graduate tuition tax credit available to carry forward '
               '(line 11 minus line 12)', keys=('fld_unused',), line='13'),
    ]

"""The medical expenses page: one row a person, names, birth dates and relationships shown only,
and each person's amount, the total of a detail worksheet."""

from pagegen.rows import BOLD, Amount, Caption, Check, Combo, Date, Free, Rule, Text

LAYOUT = 'cell_grid'


def person(label, suffix, relation):
    cells = [(1, 1, Caption(label)), (2, 1, Text('fld_fn_' + suffix, enabled=False)),
             (3, 1, Text('fld_ln_' + suffix, enabled=False)),
             (4, 1, Date('fld_bdate_' + suffix, enabled=False))]
    if relation:
        cells.append((5, 1, Combo('fld_relation_' + suffix, enabled=False)))
    cells.append((6, 1, Amount('fld_medexp_' + suffix)))
    return Free(tuple(cells))


def headings(first, relation):
    cells = [(1, 1, Caption(first))] if first else []
    cells += [(2, 1, Caption('First Name')), (3, 1, Caption('Last Name')),
              (4, 1, Caption('Birth date'))]
    if relation:
        cells.append((5, 1, Caption('Relationship')))
    cells.append((6, 1, Caption('Medical Expense')))
    return [Free(tuple(cells)),
            Free(((4, 1, Caption('(yyyy/mm/dd)')), (6, 1, Caption('claim amount only'))))]


INTRO = [
    Rule(),
    Caption('Please enter medical expense occurred in the tax year, you can add a tax note to '
            'tally the total expenses.'),
    None,
    # A check box cannot wrap its text: the sentence stands beside it in a label that can.
    Free(((1, 1, Check('fld_disabled_nodisablityclaim_me', '')),
          (2, 1, Caption('Check if you claim attendant care cost over federal/provincial limit '
                         '(e.g. $10,000 for federal claim), and confirm you are eligible to do so. '
                         'e.g. You may not claim disability amount or disability transfer amount '
                         'for whom the attendant care cost is paid.')))),
]

TABLE = headings(None, False) + [
    Caption("Note: please claim each medical expense once. Don't claim same expense again in "
            "spouse's return", BOLD, 8),
    None,
    person('Current Tax Payer', 'me', False),
    person('Spouse (If Appl.)', 'spouse', False),
    None,
] + headings('Dependant', True) + [person(str(n), str(n), True) for n in range(1, 13)] + [
    None,
    Rule(),
]

GRIDS = [('gridLayout', INTRO, ()), ('gridLayout1', TABLE, (110, 120, 120, 100, 110, 120))]

"""The direct deposit page."""

from pagegen.rows import Combo, Text

LAYOUT = 'result_pages'
FORM = 'direct_deposit'

# Rows of the identity shown above the bank account.
IDENTITY = [
    [
        Text('fld_firstname', 'First name', enabled=False),
        Text('fld_lastname', 'Last name', enabled=False),
        Text('fld_SIN', 'Social Insurance Number', max_length=20, enabled=False),
    ],
    [
        Text('fld_addr', 'Address', enabled=False),
        Text('fld_pobox', 'P.O. Box', max_length=40, enabled=False),
        Text('fld_city', 'City', enabled=False),
    ],
    [
        Combo('fld_prov', 'Province', enabled=False),
        Text('fld_postcode', 'Postal code', max_length=12, enabled=False),
    ],
]

# The parts of the bank account.
BANK = [
    Text('fld_460', 'Branch number', max_length=10, code='46000', sub='(5-digit number)'),
    Text('fld_461', 'Institution number', max_length=10, code='46100', sub='(3-digit number)'),
    Text('fld_462', 'Account number', max_length=20, code='46200', sub='(max 12-digit number)'),
]

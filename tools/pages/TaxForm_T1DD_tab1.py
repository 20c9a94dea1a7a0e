"""The direct deposit page."""

LAYOUT = 'result_pages'
FORM = 'direct_deposit'

# Rows of (label, key, editor length) of the identity shown above the bank account.
IDENTITY = [[('First name', 'fld_firstname', None), ('Last name', 'fld_lastname', None),
             ('Social Insurance Number', 'fld_SIN', 20)],
            [('Address', 'fld_addr', None), ('P.O. Box', 'fld_pobox', 40), ('City', 'fld_city', None)],
            [('Province', 'fld_prov', None), ('Postal code', 'fld_postcode', 12)]]

# (heading, hint, code, key, editor length) of each part of the bank account.
BANK = [('Branch number', '(5-digit number)', '46000', 'fld_460', 10),
        ('Institution number', '(3-digit number)', '46100', 'fld_461', 10),
        ('Account number', '(max 12-digit number)', '46200', 'fld_462', 20)]

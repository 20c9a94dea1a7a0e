"""The invoice page of the tax result form."""

LAYOUT = 'result_pages'
FORM_CLASS = 'TaxData_T1KSNew'
FORM = 'invoice'

# Items 2 to ITEMS each have a description, a tax exemption box and an amount.
ITEMS = 8

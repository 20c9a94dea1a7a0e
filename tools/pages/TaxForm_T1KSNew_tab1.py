"""The tax result page of the tax result form."""

LAYOUT = 'result_pages'
FORM = 'tax_result'

# Tax result: (label, key) per row of each column group.
INCOME = [('Employment Income', 'field_101'), ('Field 104 Income', 'field_104'),
          ('Rental Income', 'field_126'), ('Self-Employment Income', 'field_selfinc'),
          ('Field 130 Income', 'field_130'), ('Total Income', 'field_150')]
TAX = [('Federal Tax', 'field_420'), ('Provincial Tax', 'field_428'), ('Total Tax', 'field_totaltax')]
BENEFITS = [('GST Credit', 'fld_GST_switch', 'fld_GST_credit'), ('CCB', 'fld_CCTB_switch', 'fld_CCTB'),
            ('Ontario Trillium Benefit', 'fld_TrilliumBenefit_switch', 'fld_TrilliumBenefit'),
            ('Ontario Child Benefit', 'fld_ProvChildBenefit_switch', 'fld_ProvChildBenefit')]

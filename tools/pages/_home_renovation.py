"""The receipt row of the provincial home renovation schedules (Ontario, Saskatchewan and British
Columbia Schedule 12): date, supplier, GST/HST number, description and amount paid."""

from pagegen.rows import Amount, Date, Free, Text


def receipt(n, description_length=None):
    return Free(((0, 1, Date('fld_date_%d' % n)),
                 (1, 2, Text('fld_SupplierName_%d' % n, max_length=40)),
                 (3, 2, Text('fld_GSTNumber_%d' % n, max_length=20)),
                 (5, 2, Text('fld_Desc_%d' % n, max_length=description_length)),
                 (7, 1, Amount('fld_Amount_%d' % n))))

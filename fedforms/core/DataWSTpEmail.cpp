#include "DataWSTpEmail.h"

DataWSTpEmail::DataWSTpEmail()
{
    registerField(fld_bAgreeTPEmail, "fld_bAgreeTPEmail");
    registerField(fld_TPEmail1, "fld_TPEmail1");
    registerField(fld_TPEmail2, "fld_TPEmail2");
}

int DataWSTpEmail::Calculate()
{
    // Without consent no address may be kept.
    if (!fld_bAgreeTPEmail.IsChecked()) {
        fld_TPEmail1 = "";
        fld_TPEmail2 = "";
    }
    return 0;
}

bool DataWSTpEmail::validate() const
{
    if (!fld_bAgreeTPEmail.IsChecked())
        return true;
    return fld_TPEmail1.value.CompareNoCase(fld_TPEmail2.value) == 0;
}

#include "CTaxData_RC71.h"

#include "TaxForm_RC71_tab1.h"

#include <algorithm>

CTaxData_RC71::CTaxData_RC71()
    : CTaxData_Form(Form::RC71)
{
    registerField(fld_DiscounterName, "fld_DiscounterName");
    registerField(fld_DiscounterCode, "fld_DiscounterCode");
    registerField(fld_DiscounterAddress, "fld_DiscounterAddress");
    registerField(fld_DiscounterPhone, "fld_DiscounterPhone");
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_Address, "fld_Address");
    registerField(fld_FullName, "fld_FullName");
    registerField(fld_Phone, "fld_Phone");
    registerField(fld_484, "fld_484");
    registerField(fld_Discount, "fld_Discount");
    registerField(fld_AmountPaid, "fld_AmountPaid");
    registerField(fld_ESignRequestId, "fld_ESignRequestId");
}

int CTaxData_RC71::Calculate01()
{
    fld_AmountPaid = std::max(0.0, fld_484.value - std::max(0.0, fld_Discount.value));
    return 0;
}

int CTaxData_RC71::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_RC71_tab1(1, this, owner));
    return 1;
}

#include "TaxData_T183New.h"

#include "TaxForm_T183New_tab1.h"

TaxData_T183New::TaxData_T183New()
    : CTaxData_Form(Form::T183)
{
    registerField(fld_bReFile, "fld_bReFile");
    registerField(fld_TPEmail, "fld_TPEmail");
    registerField(fld_PreparerName, "fld_PreparerName");
    registerField(fld_EFileNum, "fld_EFileNum");
    registerField(fld_SoftwareCode, "fld_SoftwareCode");
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_Address, "fld_Address");
    registerField(fld_POBox, "fld_POBox");
    registerField(fld_RuralRoute, "fld_RuralRoute");
    registerField(fld_City, "fld_City");
    registerField(fld_PostalCode, "fld_PostalCode");
    registerField(fld_150, "fld_150");
    registerField(fld_260, "fld_260");
    registerField(fld_350, "fld_350");
    registerField(fld_484, "fld_484");
    registerField(fld_485, "fld_485");
    registerField(fld_bDirectDeposit, "fld_bDirectDeposit");
    registerField(fld_iPreAssessment, "fld_iPreAssessment");
    registerField(fld_iPostAssessment, "fld_iPostAssessment");
    registerField(fld_DCN, "fld_DCN");
    registerField(fld_ESignRequestId, "fld_ESignRequestId");
    registerField(fld_ESignedTime, "fld_ESignedTime");
    registerField(fld_iESigned, "fld_iESigned");
}

int TaxData_T183New::Calculate01()
{
    return 0;
}

CString TaxData_T183New::getDCN() const
{
    return fld_DCN.GetTrimedString();
}

int TaxData_T183New::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_T183New_tab1(1, this, owner));
    return 1;
}

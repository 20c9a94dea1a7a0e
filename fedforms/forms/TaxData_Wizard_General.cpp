#include "TaxData_Wizard_General.h"

#include "TaxForm_Wizard_General_tab1.h"

#include "WorksheetAmounts.h"

TaxData_Wizard_General::TaxData_Wizard_General()
    : CTaxData_Form(TaxWizard::General)
{
    setObjectKind(KindInterview);
    registerField(fld_language, "fld_language");
    registerField(fld_citizen, "fld_citizen");
    registerField(fld_elector, "fld_elector");
    registerField(fld_foreignprop, "fld_foreignprop");
    registerField(fld_samename, "fld_samename");
    registerField(fld_otherdonation, "fld_otherdonation");
    registerField(fld_342, "fld_342");
    registerField(fld_uniondue, "fld_uniondue");
    registerField(fld_taxinstalment, "fld_taxinstalment");
    registerField(fld_StudentLoanInterest, "fld_StudentLoanInterest");
    registerField(fld_bFireFighter, "fld_bFireFighter");
    registerField(fld_bRescueVol, "fld_bRescueVol");
}

TaxData_Wizard_General::~TaxData_Wizard_General() = default;

int TaxData_Wizard_General::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Wizard_General_tab1(1, this, parent));
    return 1;
}

int TaxData_Wizard_General::Calculate02()
{
    resetNegative(fld_taxinstalment);
    resetNegative(fld_otherdonation);
    resetNegative(fld_342);
    resetNegative(fld_uniondue);
    return 0;
}

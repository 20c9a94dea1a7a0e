#include "TaxData_Slip_PRPP.h"

#include "TaxForm_Slip_PRPP_tab1.h"
TaxData_Slip_PRPP::TaxData_Slip_PRPP()
    : CTaxData_Form(Slip::PRPP)
{
    setObjectKind(KindSlip);
    registerField(box_ContractNumber, "box_ContractNumber");
    registerField(box_Employer, "box_Employer");
    registerField(box_EmployeeAmtCurYear, "box_EmployeeAmtCurYear");
    registerField(box_EmployeeAmtPriorYear, "box_EmployeeAmtPriorYear");
    registerField(box_EmployerAmt, "box_EmployerAmt");
    registerField(box_EmployeeAmtExemptIncCurYear, "box_EmployeeAmtExemptIncCurYear");
    registerField(box_EmployeeAmtExemptIncPriorYear, "box_EmployeeAmtExemptIncPriorYear");
    registerField(box_ReportType, "box_ReportType");
}

TaxData_Slip_PRPP::~TaxData_Slip_PRPP() = default;

int TaxData_Slip_PRPP::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_PRPP_tab1(1, this, parent));
    return 1;
}

void TaxData_Slip_PRPP::GetDisplayName(CString &name)
{
    name = box_Employer.value;
    if (box_ContractNumber.value.IsEmpty())
        return;
    if (!name.IsEmpty())
        name += " ";
    name += "Contract ";
    name += box_ContractNumber.value;
}

#include "CWizData_Dependant.h"

#include "TaxForm_Wizard_Dependant_tab1.h"

#include "WorksheetAmounts.h"

CWizData_Dependant::CWizData_Dependant()
    : CTaxData_Form(TaxWizard::Dependants)
{
    setObjectKind(KindInterview);
}

CWizData_Dependant::~CWizData_Dependant() = default;

int CWizData_Dependant::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Wizard_Dependant_tab1(1, this, parent));
    return 1;
}

int CWizData_Dependant::Calculate02()
{
    for (DependantRow &row : m_dependants)
        resetNegative(row.fld_netinc);
    return 0;
}

#include "CWizData_PE.h"

#include "ProvincialInterview.h"

CWizData_PE::CWizData_PE()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_PE::~CWizData_PE() = default;

int CWizData_PE::Calculate02()
{
    clampInterviewAmounts(
        {&m_spouseUnusedLowIncomeReduction, &m_dependentChildren, &m_politicalContributions});
    return 0;
}

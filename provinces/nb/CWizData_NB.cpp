#include "CWizData_NB.h"

#include "ProvincialInterview.h"

CWizData_NB::CWizData_NB()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_NB::~CWizData_NB() = default;

int CWizData_NB::Calculate02()
{
    clampInterviewAmounts(
        {&m_spouseUnusedReduction, &m_politicalContributions, &m_ventureCapitalCredit});
    return 0;
}

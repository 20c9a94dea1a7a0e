#include "CWizData_SK.h"

#include "ProvincialInterview.h"

CWizData_SK::CWizData_SK()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_SK::~CWizData_SK() = default;

int CWizData_SK::Calculate02()
{
    clampInterviewAmounts(
        {&m_politicalContributions, &m_vcCreditSK, &m_vcCreditFederal, &m_mineralCredit});
    return 0;
}

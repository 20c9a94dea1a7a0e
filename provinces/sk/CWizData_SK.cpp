#include "CWizData_SK.h"

#include <algorithm>

CWizData_SK::CWizData_SK()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_SK::~CWizData_SK() = default;

int CWizData_SK::Calculate02()
{
    for (CFloatField *amount :
        {&m_politicalContributions, &m_vcCreditSK, &m_vcCreditFederal, &m_mineralCredit})
        amount->value = std::max(amount->value, 0.0);
    return 0;
}

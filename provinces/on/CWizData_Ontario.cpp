#include "CWizData_Ontario.h"

#include "ProvincialInterview.h"

CWizData_Ontario::CWizData_Ontario()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_Ontario::~CWizData_Ontario() = default;

int CWizData_Ontario::Calculate02()
{
    clampInterviewAmounts({&m_fRentPaid, &m_fPropertyTaxPaid, &m_fPoliticalContributions});
    return 0;
}

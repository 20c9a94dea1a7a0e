#include "CWizData_Ontario.h"

#include <algorithm>

CWizData_Ontario::CWizData_Ontario()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_Ontario::~CWizData_Ontario() = default;

int CWizData_Ontario::Calculate02()
{
    for (CFloatField *amount : {&m_fRentPaid, &m_fPropertyTaxPaid, &m_fPoliticalContributions})
        amount->value = std::max(amount->value, 0.0);
    return 0;
}

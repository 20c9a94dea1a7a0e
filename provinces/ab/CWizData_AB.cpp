#include "CWizData_AB.h"

#include "ProvincialInterview.h"

CWizData_AB::CWizData_AB()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_AB::~CWizData_AB() = default;

int CWizData_AB::Calculate02()
{
    clampInterviewAmounts({&m_politicalContributions});
    return 0;
}

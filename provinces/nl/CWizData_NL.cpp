#include "CWizData_NL.h"

#include <algorithm>

CWizData_NL::CWizData_NL()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_NL::~CWizData_NL() = default;

int CWizData_NL::Calculate02()
{
    m_politicalContributions.value = std::max(m_politicalContributions.value, 0.0);
    return 0;
}

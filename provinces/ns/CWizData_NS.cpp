#include "CWizData_NS.h"

#include "ProvincialInterview.h"

CWizData_NS::CWizData_NS()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_NS::~CWizData_NS() = default;

int CWizData_NS::Calculate02()
{
    clampInterviewAmounts({&m_dAmount1, &m_dAmount2, &m_dAmount3, &m_dAmount4, &m_dDepChildren});
    return 0;
}

#include "CWizData_MB.h"

#include "ProvincialInterview.h"

CWizData_MB::CWizData_MB()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_MB::~CWizData_MB() = default;

int CWizData_MB::Calculate02()
{
    clampInterviewAmounts({&m_line60950,
        &m_line60970,
        &m_line60999,
        &m_line61120,
        &m_line61140,
        &m_line60720,
        &m_line60740,
        &m_line60760,
        &m_line61794,
        &m_line60800});
    return 0;
}

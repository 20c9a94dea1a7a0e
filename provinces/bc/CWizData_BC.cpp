#include "CWizData_BC.h"

#include "ProvincialInterview.h"

CWizData_BC::CWizData_BC()
    : CTaxData_Form(TaxWizard::Provincial)
{
    setObjectKind(KindInterview);
}

CWizData_BC::~CWizData_BC() = default;

int CWizData_BC::Calculate02()
{
    clampInterviewAmounts(
        {&m_wiz60490, &m_wizUnusedVC, &m_wiz6051, &m_wiz6040, &m_wiz6045, &m_wiz6047});
    return 0;
}

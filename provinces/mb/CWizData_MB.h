#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Manitoba answers of the provincial interview. They mirror inputs of MB479, MB428-A and
// MB428 and are rebuilt from those forms on every pass, so they are not registered fields.
class CWizData_MB : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_MB();
    ~CWizData_MB() override;

    // Amounts below zero become zero.
    int Calculate02() override;

    CBoolField m_bClaimPersonCredit {};
    CFloatField m_line60950 {};
    CFloatField m_line60970 {};
    CFloatField m_line60999 {};
    CBoolField m_bClaimEduCredit {};
    CFloatField m_line61120 {};
    CFloatField m_line61140 {};
    CBoolField m_bClaimSchCredit {};
    CFloatField m_line60720 {};
    CFloatField m_line60740 {};
    CFloatField m_line60760 {};
    CFloatField m_line61794 {};
    CFloatField m_line60800 {};
};

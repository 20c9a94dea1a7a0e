#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Saskatchewan answers of the provincial interview. They mirror inputs of SK428 and are
// rebuilt from that form on every pass, so they are not registered fields.
class CWizData_SK : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_SK();
    ~CWizData_SK() override;

    // Amounts below zero become zero.
    int Calculate02() override;

    CFloatField m_politicalContributions {};
    CFloatField m_vcCreditSK {};
    CFloatField m_vcCreditFederal {};
    CFloatField m_mineralCredit {};
};

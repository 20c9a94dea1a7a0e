#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Alberta answer of the provincial interview: the political contributions of AB428 line
// 60030. It mirrors that line and is rebuilt from it on every pass, so it is not registered.
class CWizData_AB : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_AB();
    ~CWizData_AB() override;

    // An amount below zero becomes zero.
    int Calculate02() override;

    CFloatField m_politicalContributions {};
};

#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Newfoundland and Labrador answer of the provincial interview: the political contributions,
// mirrored from NL428 on every pass, so not a registered field.
class CWizData_NL : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_NL();
    ~CWizData_NL() override;

    // An amount below zero becomes zero.
    int Calculate02() override;

    CFloatField m_politicalContributions {};
};

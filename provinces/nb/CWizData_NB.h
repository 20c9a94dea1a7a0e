#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The New Brunswick answers of the provincial interview, mirrored from NB428 on every pass, so
// none is a registered field.
class CWizData_NB : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_NB();
    ~CWizData_NB() override;

    // An amount below zero becomes zero; the check box is left as it is.
    int Calculate02() override;

    CFloatField m_spouseUnusedReduction {};
    // Claimed unless cleared, as on NB428.
    CBoolField m_claimLowIncomeReduction {FieldOptions().defaultValue(1)};
    CFloatField m_politicalContributions {};
    CFloatField m_ventureCapitalCredit {};
};

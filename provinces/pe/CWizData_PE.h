#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Prince Edward Island answers of the provincial interview: the low-income tax reduction and
// the political contributions. They mirror PE428 on every pass, so they are not registered
// fields.
class CWizData_PE : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_PE();
    ~CWizData_PE() override;

    // Amounts below zero become zero.
    int Calculate02() override;

    CFloatField m_spouseUnusedLowIncomeReduction {};
    // Claimed unless cleared, as on PE428.
    CBoolField m_bClaimLowIncomeReduction {FieldOptions().defaultValue(1)};
    CFloatField m_dependentChildren {};
    CFloatField m_politicalContributions {};
};

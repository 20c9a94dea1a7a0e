#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"

// The Ontario answers of the provincial interview. They mirror inputs of ON-BEN and ON479 and
// are rebuilt from those forms on every pass, so they are not registered fields.
class CWizData_Ontario : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_Ontario();
    ~CWizData_Ontario() override;

    // Amounts below zero become zero.
    int Calculate02() override;

    CBoolField m_bSeparateResidences {};
    CBoolField m_bApplyOEPTC {};
    CFloatField m_fRentPaid {};
    CFloatField m_fPropertyTaxPaid {};
    CBoolField m_bStudentResidence {};
    CFloatField m_fPoliticalContributions {};
};

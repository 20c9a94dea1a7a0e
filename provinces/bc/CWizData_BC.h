#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

// The British Columbia answers of the provincial interview. They mirror inputs of BC479 and
// BC428 and are rebuilt from those forms on every pass, so they are not registered fields.
class CWizData_BC : public CTaxData_Form
{
    Q_OBJECT

public:
    CWizData_BC();
    ~CWizData_BC() override;

    // Amounts below zero become zero.
    int Calculate02() override;

    CFloatField m_wiz60490 {};
    CFloatField m_wizUnusedVC {};
    CFloatField m_wiz6051 {};
    CFloatField m_wiz6040 {};
    CFloatField m_wiz6045 {};
    CFloatField m_wiz6047 {};
};

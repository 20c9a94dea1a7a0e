#pragma once

#include "CTaxData_Form.h"

// Form T1B, request for a mandatory refund setoff; kept in the return, with no calculation.
class TaxData_T1B : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T1B();
};

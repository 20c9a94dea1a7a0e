#pragma once

#include "TaxSlip.h"

#include <string>

// A downloaded T5008 (slip id 19); the auto-fill turns it into a Schedule 3 share row.
class TaxSlipT5008 : public TaxSlip
{
public:
    TaxSlipT5008();
    ~TaxSlipT5008() override;

    // The return has no slip of this kind.
    int copyToSlipData(CTaxData_Form *slip) override;

    std::string m_box16;
    std::string m_box17;
    std::string m_box20;
    std::string m_box21;
};

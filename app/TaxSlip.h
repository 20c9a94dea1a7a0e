#pragma once

#include "CString.h"
#include "EnumTypes.h"

#include <map>
#include <string>

class CTaxData_Form;

// One slip of a downloaded tax-data reply; each kind knows its slip id and how to copy itself
// into the return's slip data object of that id.
class TaxSlip
{
public:
    explicit TaxSlip(ENUMTYPE_SLIP slipId);
    TaxSlip(const TaxSlip &) = delete;
    TaxSlip &operator=(const TaxSlip &) = delete;
    virtual ~TaxSlip();

    // Writes into a slip data object of this kind's class; anything else is left alone.
    virtual int copyToSlipData(CTaxData_Form *slip) = 0;

    ENUMTYPE_SLIP getSlipId() const { return m_slipId; }
    // 0 when the box is absent.
    double getNumberedBoxValue(const char *box) const;
    void setNumberedBoxValue(const char *box, const CString &value) { m_boxes[box] = value; }

protected:
    ENUMTYPE_SLIP m_slipId;
    std::map<std::string, CString> m_boxes;
};

#include "TaxSlip.h"

#include "StringUtils.h"

TaxSlip::TaxSlip(ENUMTYPE_SLIP slipId)
    : m_slipId(slipId)
{ }

TaxSlip::~TaxSlip() = default;

double TaxSlip::getNumberedBoxValue(const char *box) const
{
    const auto found = m_boxes.find(box);
    if (found == m_boxes.end())
        return 0.0;
    return myStringToDouble(found->second);
}

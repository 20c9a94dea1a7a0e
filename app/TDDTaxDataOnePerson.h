#pragma once

#include "StructCarryOver.h"
#include "_SummaryStruct.h"

class TaxSlip;

// One taxpayer's downloaded tax data; owns its slips.
class TDDTaxDataOnePerson
{
public:
    static constexpr int MaxSlips = 2048;

    explicit TDDTaxDataOnePerson(int taxYear);
    TDDTaxDataOnePerson(const TDDTaxDataOnePerson &) = delete;
    TDDTaxDataOnePerson &operator=(const TDDTaxDataOnePerson &) = delete;
    virtual ~TDDTaxDataOnePerson();

    // Takes the slip; a slip beyond the capacity is deleted. False then.
    bool appendSlip(TaxSlip *slip);

    int m_taxYear;
    _SummaryStruct m_summary;
    StructCarryOver m_carryOver;
    int m_slipCount = 0;
    TaxSlip *m_slips[MaxSlips] = {};
};

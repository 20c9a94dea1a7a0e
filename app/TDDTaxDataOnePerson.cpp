#include "TDDTaxDataOnePerson.h"

#include "TaxSlip.h"

TDDTaxDataOnePerson::TDDTaxDataOnePerson(int taxYear)
    : m_taxYear(taxYear)
{ }

TDDTaxDataOnePerson::~TDDTaxDataOnePerson()
{
    for (TaxSlip *slip : m_slips)
        delete slip;
}

bool TDDTaxDataOnePerson::appendSlip(TaxSlip *slip)
{
    if (m_slipCount >= MaxSlips) {
        delete slip;
        return false;
    }
    m_slips[m_slipCount++] = slip;
    return true;
}

#include "TaxData_PE_Sch2.h"

#include "MathUtils.h"
#include "PEYear.h"
#include "ProvincialPages.h"
#include "TaxForm_PE_Sch2_tab1.h"

#include <algorithm>

TaxData_PE_Sch2::TaxData_PE_Sch2()
    : ProvincialSch2Data(Form::PE_S2, Province::PE, PEYear.row)
{
    setLines(
        {&fld_1, {}, &fld_2, &fld_5907, &fld_4, &fld_5, &fld_6, {5824, 5824269, 5828, 5832, 5829}});
}

TaxData_PE_Sch2::~TaxData_PE_Sch2() = default;

int TaxData_PE_Sch2::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_PE_Sch2_tab1>(makers, this);
}

int TaxData_PE_Sch2::Calculate01()
{
    if (!m_bCanClaimSch2) {
        clearUnclaimed();
        return 0;
    }
    const bool resident = !fld_bSpouseNotResidentInPEI.IsChecked();
    if (!resident)
        fld_1 = m_fedAgeAmount;
    else if (!isCoupledReturn())
        // In a coupled return line 1 came from the spouse's own return.
        capTypedAgeAmount(fld_1, typedAgeAmountStands(), m_dSpouseAgeAmount);
    fld_1.value = std::max(fld_1.value, 0.0);

    if (!resident) {
        fld_2 = m_fedPensionAmount;
    } else {
        if (isPositiveAmount(m_fedPensionAmount))
            fld_2 = m_fedPensionAmount;
        fld_2.value = std::min(fld_2.value, PEYear.row.pensionMaximum);
    }
    fld_2.value = std::max(fld_2.value, 0.0);

    if (!resident)
        fld_5907 = m_fedDisabilityAmount;
    else
        // A spouse under 18 may transfer the 4,019 supplement as well.
        fld_5907.value = std::min(fld_5907.value,
            m_bSpouseAgeNotUnder18 ? PEYear.row.disabilityAmount
                                   : PEYear.row.disabilityAmount + PEYear.row.disabilitySupplement);
    fld_5907.value = std::max(fld_5907.value, 0.0);

    fld_4.value = std::clamp(fld_4.value, 0.0, PEYear.line59090Maximum);
    transferAfterSpouseIncome();
    return 0;
}

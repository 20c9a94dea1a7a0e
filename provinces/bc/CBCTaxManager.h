#pragma once

#include "CProvincialTaxManager.h"

class CTaxData_BCFIN_542;
class CTaxData_BC_T1014;
class CTaxData_BC_T1014_1;
class CTaxData_T1231;
class CWizData_BC;
class TaxData_BC_Credit;
class TaxData_BC_Sch11;
class TaxData_BC_Sch2;
class TaxData_BC_Sch12;
class TaxData_BC_Tax;
class TaxData_T1014_2;
class TaxData_T1356;

// The British Columbia tax manager: the factory of the British Columbia forms, the 2023 British
// Columbia brackets and the British Columbia stages of every calculation pass. It remembers the
// forms created with the keep flag; the person's form list owns them. Every stage does nothing
// without the form it needs: a non-resident return may load the manager for a side form alone.
class CBCTaxManager : public CProvincialTaxManager
{
public:
    CBCTaxManager();

    void CalcLoggingCredit(TaxData_T1New *t1) override;
    void CalcProvCredit(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch5 *sch5,
        const std::list<TaxData_T2209_2036 *> &t2209List) override;

    TaxData_BC_Tax *m_pBC428 = nullptr;
    TaxData_BC_Credit *m_pBC479 = nullptr;
    TaxData_BC_Sch2 *m_pBCSch2 = nullptr;
    TaxData_BC_Sch11 *m_pBCSch11 = nullptr;
    TaxData_BC_Sch12 *m_pBCSch12 = nullptr;
    CTaxData_T1231 *m_pT1231 = nullptr;
    TaxData_T1356 *m_pT1356 = nullptr;
    CTaxData_BCFIN_542 *m_pFIN542 = nullptr;
    CTaxData_BC_T1014 *m_pT1014 = nullptr;
    CTaxData_BC_T1014_1 *m_pT1014_1 = nullptr;
    TaxData_T1014_2 *m_pT1014_2 = nullptr;
    // The only object the manager owns.
    CWizData_BC *m_pWizData = nullptr;

private:
    // The province's steps of the calculation before the spouse exchange.
    BeforeExchLines beforeExchLines() override;
    void takeOwnT1Lines(const BeforeExchInputs &in) override;
    void calcBeforeSpouseSchedule2(const BeforeExchInputs &in) override;
    // The province's steps of the tax after the spouse exchange.
    AfterExchLines afterExchLines() override;
    void calcBeforeMinimumTaxCarryOver(const AfterExchInputs &in) override;
    void calcBeforeForeignTaxCredit(const AfterExchInputs &in) override;
    void calcAfterForeignTaxCredit(const AfterExchInputs &in) override;
    void checksAfterSchedules(const Checks &checks) override;
    std::optional<SummarySch11> summarySch11() override;
    void copyOwnLinesToT1KS(TaxData_T1KSNew &t1ks) override;
};

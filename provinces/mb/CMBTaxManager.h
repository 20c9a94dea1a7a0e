#pragma once

#include "CProvincialTaxManager.h"

class CTaxData_T1299;
class CTaxData_T4164;
class CWizData_MB;
class TaxData_MB_428A;
class TaxData_MB_Credit;
class TaxData_MB_Sch11;
class TaxData_MB_Sch2;
class TaxData_MB_Tax;
class TaxData_T1005;
class TaxData_T1241New;
class TaxData_T1256New;
class TaxData_T1256_1;
class TaxData_T1256_2;

// The Manitoba tax manager: the factory of the Manitoba forms, the 2023 Manitoba brackets and the
// Manitoba stages of every calculation pass. It remembers the forms created with the keep flag;
// the person's form list owns them. Every stage does nothing without the form it needs: a
// non-resident return may load the manager for a side form alone.
class CMBTaxManager : public CProvincialTaxManager
{
public:
    CMBTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5) override;
    void CalcProvCredit(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch5 *sch5,
        const std::list<TaxData_T2209_2036 *> &t2209List) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse) override;
    void leaveStartingClaimsTo(const CProvincialTaxManager &filer) override;
    bool getProvAmountClaimed(int code, int &value) override;
    using CProvincialTaxManager::getProvAmountClaimed;
    bool AnyMsgBeforeNetfile(
        TaxData_T1New *t1, TaxData_Sch11 *sch11, std::list<CString> &messages) override;

    TaxData_MB_Tax *m_pMbTax = nullptr;
    TaxData_MB_428A *m_pMb428A = nullptr;
    TaxData_MB_Credit *m_pMbCredit = nullptr;
    TaxData_MB_Sch2 *m_pMbSch2 = nullptr;
    TaxData_MB_Sch11 *m_pMbSch11 = nullptr;
    TaxData_T1241New *m_pT1241 = nullptr;
    TaxData_T1256New *m_pT1256 = nullptr;
    TaxData_T1256_1 *m_pT1256_1 = nullptr;
    TaxData_T1256_2 *m_pT1256_2 = nullptr;
    CTaxData_T4164 *m_pT4164 = nullptr;
    TaxData_T1005 *m_pT1005 = nullptr;
    CTaxData_T1299 *m_pT1299 = nullptr;
    // The only object the manager owns.
    CWizData_MB *m_pWizData = nullptr;

private:
    // The province's steps of the calculation before the spouse exchange.
    BeforeExchLines beforeExchLines() override;
    void takeOwnT1Lines(const BeforeExchInputs &in) override;
    void calcBeforeSpouseSchedule2(const BeforeExchInputs &in) override;
    void prepareSpouseSchedule2(const BeforeExchInputs &in) override;
    // The province's steps of the tax after the spouse exchange.
    AfterExchLines afterExchLines() override;
    void calcBeforeMinimumTaxCarryOver(const AfterExchInputs &in) override;
    double minimumTaxCarryOver(const TaxData_T691New &t691) override;
    void calcBeforeForeignTaxCredit(const AfterExchInputs &in) override;
    void calcAfterForeignTaxCredit(const AfterExchInputs &in) override;
    bool claimsForeignTaxCredit(const AfterExchInputs &in) override;
    void checksBeforeMedical(const Checks &checks) override;
    void checksBeforeSchedules(const Checks &checks) override;
    void checksAfterSchedules(const Checks &checks) override;
    void copyOwnLinesToT1KS(TaxData_T1KSNew &t1ks) override;
};

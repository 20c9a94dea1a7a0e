#pragma once

#include "CProvincialTaxManager.h"

class CWizData_PE;
class TaxData_PE_Sch11;
class TaxData_PE_Sch2;
class TaxData_PE_Tax;

// The Prince Edward Island tax manager: the factory of PE428 and Schedules PE(S2) and PE(S11),
// the 2023 Island brackets and the Island stages of every calculation pass. It remembers the
// forms created with the keep flag; the person's form list owns them. Every stage, query and
// check does nothing without PE428: a non-resident return may load the manager for a schedule
// alone.
class PETaxManager : public CProvincialTaxManager
{
public:
    PETaxManager();

    void CalcProvCredit(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch5 *sch5,
        const std::list<TaxData_T2209_2036 *> &t2209List) override;
    void CalcProvTax_BeforeExchData(TaxData_T1New *t1,
        TaxData_Sch2 *sch2,
        CTaxData_Schedule_3 *schedule3,
        TaxData_Sch4 *sch4,
        TaxData_Sch5 *sch5,
        TaxData_Sch9 *sch9,
        TaxData_Sch11 *sch11,
        TaxData_T1206New *t1206,
        const std::list<TaxData_T2209_2036 *> &t2209List,
        TaxData_T691New *t691,
        CTaxData_T1219 *t1219) override;
    void CalcProvTax_AfterExchData(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch2 *sch2,
        CTaxData_Schedule_3 *schedule3,
        TaxData_Sch9 *sch9,
        TaxData_T1206New *t1206,
        const std::list<TaxData_T2209_2036 *> &t2209List,
        TaxData_T691New *t691,
        CTaxData_T1219 *t1219,
        TaxData_T2017New *t2017) override;
    void ExchangeCoupledInfoForProvTax_MainlyS2(CProvincialTaxManager *spouse) override;
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
        CProvincialTaxManager *spouse) override;
    bool getProvAmountClaimed(int code, int &value) override;
    using CProvincialTaxManager::getProvAmountClaimed;

    TaxData_PE_Tax *m_pTaxForm = nullptr;
    TaxData_PE_Sch2 *m_pSch2 = nullptr;
    TaxData_PE_Sch11 *m_pSch11 = nullptr;
    CWizData_PE *m_pWizData = nullptr;

private:
    void checksBeforeDisability(const Checks &checks) override;
    ProvincialCreditLines taxFormLines() override;
    std::optional<SummarySch2> summarySch2() override;
    std::optional<SummarySch11> summarySch11() override;
    CFloatField *unusedTuitionLine() override;
    const CFloatField *tuitionTransferLine() override;
};

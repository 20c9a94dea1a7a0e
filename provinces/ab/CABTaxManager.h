#pragma once

#include "CProvincialTaxManager.h"

class CTaxData_T79;
class CWizData_AB;
class TaxData_AB_Sch11;
class TaxData_AB_Sch2;
class TaxData_AB_Tax;

// The Alberta tax manager: the factory of the Alberta forms, the 2023 Alberta brackets and the
// Alberta stages of every calculation pass. It remembers the forms created
// with the keep flag; the person's form list owns them. Every stage does nothing without the form
// it needs: a non-resident return may load the manager for a side form alone.
class CABTaxManager : public CProvincialTaxManager
{
public:
    CABTaxManager();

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

    TaxData_AB_Tax *m_pAbTax = nullptr;
    TaxData_AB_Sch2 *m_pAbSch2 = nullptr;
    TaxData_AB_Sch11 *m_pAbSch11 = nullptr;
    CTaxData_T79 *m_pT79 = nullptr;
    // The only object the manager owns.
    CWizData_AB *m_pWizData = nullptr;

private:
    void checksBeforeDisability(const Checks &checks) override;
    ProvincialSch2Data *spouseExchangeSch2() override;
    ProvincialCreditLines taxFormLines() override;
    std::optional<SummarySch2> summarySch2() override;
    std::optional<SummarySch11> summarySch11() override;
    CFloatField *unusedTuitionLine() override;

    void fillTaxInputs(TaxData_T1New *t1,
        TaxData_Sch4 *sch4,
        TaxData_Sch5 *sch5,
        TaxData_Sch9 *sch9,
        TaxData_T1206New *t1206);
    void calculateSch11(TaxData_T1206New *t1206);
    void prepareSch2(TaxData_T1New *t1, TaxData_Sch2 *sch2);
};

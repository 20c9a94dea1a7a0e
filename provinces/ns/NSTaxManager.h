#pragma once

#include "CProvincialTaxManager.h"

class CWizData_NS;
class TaxData_NS_Credit;
class TaxData_NS_Sch11;
class TaxData_NS_Sch2;
class TaxData_NS_Tax;
class TaxData_T1285New;

// The Nova Scotia tax manager: the factory of the province's forms, the 2023 brackets and the
// province's stages of every calculation pass, with the T225 and T224 hooks. It remembers the forms
// created with the keep flag; the person's form list owns them. Every stage does nothing without
// the form it needs: a non-resident return may load the manager for a T1285 or NS479 alone.
class NSTaxManager : public CProvincialTaxManager
{
public:
    NSTaxManager();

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
    int beforeCalcFormData(int formId, CTaxData_Form *form) override;
    int afterCalcFormData(int formId, CTaxData_Form *form) override;
    bool getProvAmountClaimed(int code, int &value) override;
    using CProvincialTaxManager::getProvAmountClaimed;

    TaxData_NS_Tax *m_pNSTax = nullptr;
    TaxData_NS_Credit *m_pNSCredit = nullptr;
    TaxData_NS_Sch2 *m_pNSSch2 = nullptr;
    TaxData_NS_Sch11 *m_pNSSch11 = nullptr;
    TaxData_T1285New *m_pT1285 = nullptr;
    // The only object the manager owns.
    CWizData_NS *m_pWizData = nullptr;

private:
    void checksBeforeDisability(const Checks &checks) override;
    void checksAfterSchedules(const Checks &checks) override;
    ProvincialSch2Data *spouseExchangeSch2() override;
    ProvincialCreditLines taxFormLines() override;
    std::optional<SummarySch2> summarySch2() override;
    std::optional<SummarySch11> summarySch11() override;
    CFloatField *unusedTuitionLine() override;
    const CFloatField *tuitionTransferLine() override;
    void ownMessagesBeforeNetfile(TaxData_T1New *t1, std::list<CString> &messages) override;
    std::optional<bool> ownAmountClaimed(int code, double &value) override;
};

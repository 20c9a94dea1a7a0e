#pragma once

#include "CProvincialTaxManager.h"

class TaxData_NT_Credit;
class TaxData_NT_Sch11;
class TaxData_NT_Sch2;
class TaxData_NT_Tax;

// The Northwest Territories tax manager: the factory of the territorial forms, the 2023
// territorial brackets and the territorial stages of every calculation pass. It remembers the forms
// created with the keep flag; the person's form list owns them. Every stage does nothing without
// the form it needs: a non-resident return may load the manager for a side form alone.
class NTTaxManager : public CProvincialTaxManager
{
public:
    NTTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5) override;
    void CalcProvCredit(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch5 *sch5,
        const std::list<TaxData_T2209_2036 *> &t2209List) override;
    void ExchangeCoupledInfoForProvTax_MainlyUnusedLowIncCredit_MXOption(
        CProvincialTaxManager *spouse) override;

    TaxData_NT_Tax *m_pNtTax = nullptr;
    TaxData_NT_Credit *m_pNtCredit = nullptr;
    TaxData_NT_Sch2 *m_pNtSch2 = nullptr;
    TaxData_NT_Sch11 *m_pNtSch11 = nullptr;

private:
    // The province's steps of the calculation before the spouse exchange.
    BeforeExchLines beforeExchLines() override;
    void calcBeforeSpouseSchedule2(const BeforeExchInputs &in) override;
    // The province's steps of the tax after the spouse exchange.
    AfterExchLines afterExchLines() override;
    void calcBeforeForeignTaxCredit(const AfterExchInputs &in) override;
    void calcAfterForeignTaxCredit(const AfterExchInputs &in) override;
    void ownMessagesBeforeNetfile(TaxData_T1New *t1, std::list<CString> &messages) override;
    std::optional<bool> ownAmountClaimed(int code, double &value) override;

    void calculateSch11(TaxData_Sch11 *sch11, TaxData_T1206New *t1206);
};

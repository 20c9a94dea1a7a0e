#pragma once

#include "CProvincialTaxManager.h"

class CTaxData_T1219ON;
class CTaxData_T1221;
class CWizData_Ontario;
class TaxData_ON428_A;
class TaxData_ON_Sch12;
class TaxData_ON479_A;
class TaxData_ON_BEN;
class TaxData_ON_Credit;
class TaxData_ON_Sch11;
class TaxData_ON_Sch2;
class TaxData_ON_Tax;

// The Ontario tax manager: the factory of the Ontario forms, the 2023 Ontario brackets and the
// Ontario stages of every calculation pass. It remembers the forms created with the keep flag;
// the person's form list owns them.
class COntarioTaxManager : public CProvincialTaxManager
{
public:
    COntarioTaxManager();

    void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5) override;
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM federalFormId) override;
    void ReadDataFromWizards() override;
    void WriteDataToWizards() override;
    void CalcProvCredit(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch5 *sch5,
        const std::list<TaxData_T2209_2036 *> &t2209List) override;
    void CalcBenefit(bool gstComputed, TaxData_T1New *t1, TaxData_T1KSNew *t1ks) override;
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *spouse) override;
    bool getProvAmountClaimed(int code, int &value) override;
    using CProvincialTaxManager::getProvAmountClaimed;
    void InitNewFormData(CTaxData_Form *form, TaxData_T1New *t1) override;

    // Whether the person may claim the seniors care at home credit (line 63095).
    static bool _isF63095Eligible(TaxData_T1New *t1);
    // Whether the spouse's net income counts for that credit.
    static bool _calcSpouseIncomeForF63095(TaxData_T1New *t1);

    TaxData_ON_Tax *m_pOnTax = nullptr;
    TaxData_ON428_A *m_pOn428A = nullptr;
    TaxData_ON_Credit *m_pOnCredit = nullptr;
    TaxData_ON479_A *m_pOn479A = nullptr;
    TaxData_ON_BEN *m_pOnBen = nullptr;
    TaxData_ON_Sch2 *m_pOnSch2 = nullptr;
    TaxData_ON_Sch11 *m_pOnSch11 = nullptr;
    TaxData_ON_Sch12 *m_pOnSch12 = nullptr;
    CTaxData_T1219ON *m_pT1219On = nullptr;
    CTaxData_T1221 *m_pT1221 = nullptr;
    // The only object the manager owns.
    CWizData_Ontario *m_pWizData = nullptr;

private:
    // The province's steps of the calculation before the spouse exchange.
    BeforeExchLines beforeExchLines() override;
    void takeOwnT1Lines(const BeforeExchInputs &in) override;
    void calcBeforeSpouseSchedule2(const BeforeExchInputs &in) override;
    // The province's steps of the tax after the spouse exchange.
    AfterExchLines afterExchLines() override;
    void takeSpouseSchedule2(const AfterExchInputs &in, double daysInYear) override;
    void takeMedicalExpenses(const AfterExchInputs &in, const AfterExchLines &lines) override;
    double minimumTaxCarryOver(const TaxData_T691New &t691) override;
    void calcBeforeForeignTaxCredit(const AfterExchInputs &in) override;
    void calcAfterForeignTaxCredit(const AfterExchInputs &in) override;
    void calcAfterSplitIncomeTax(const AfterExchInputs &in) override;
    void checksBeforeDisability(const Checks &checks) override;
    void checksBeforeSchedules(const Checks &checks) override;
    void checksAfterSchedules(const Checks &checks) override;
    // ON428-A for the person's T1; no credit unless resident in Ontario at the end of the year.
    void workOutLowIncomeCredit(TaxData_ON428_A &lowIncome, const TaxData_T1New &t1) const;
    void checkLowIncomeCreditClaimed(const Checks &checks);
    void copyOwnLinesToT1KS(TaxData_T1KSNew &t1ks) override;
    std::optional<bool> ownAmountClaimed(int code, double &value) override;
};

#pragma once

#include "CProvincialTaxManager.h"

#include <set>

// A stand-in provincial manager, built once per jurisdiction as a run-time module named like a
// real provincial library. It writes what it is asked into a log that lives on the application
// object, so the log outlives the module and shows the order of deletion and unloading. Tests
// steer it through application properties too (see RecordingTaxManager.cpp).
class RecordingTaxManager : public CProvincialTaxManager
{
public:
    RecordingTaxManager();
    ~RecordingTaxManager() override;

    void initTaxStairs() override;
    void SetTaxReturnDefaultValues(TaxData_T1New *t1, TaxData_Sch5 *sch5) override;
    CTaxData_Form *NewFormData(ENUMTYPE_FORM formId, bool keep) override;
    bool FreeFormData(CTaxData_Form *form, bool forget) override;
    ENUMTYPE_FORM FindRelatedForm1(ENUMTYPE_FORM federalFormId) override;
    CTaxData_Form *NewWizardData() override;
    bool FreeWizardData() override;
    void CalcProvCredit(TaxData_T1New *t1,
        TaxData_T2203 *t2203,
        TaxData_Sch5 *sch5,
        const std::list<TaxData_T2209_2036 *> &t2209List) override;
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
    void ExchangeCoupledInfoAfterCalcTaxableIncome(CProvincialTaxManager *spouse) override;
    bool getProvAmountClaimed(int code, double &value) override;
    bool setProvAmountClaimed(int code, double value) override;
    void Validate(std::list<CString> &messages,
        TaxData_T1New *t1,
        TaxData_Sch2 *sch2,
        TaxData_Sch5 *sch5,
        TaxData_Sch9 *sch9,
        TaxData_Sch11 *sch11,
        TaxData_T691New *t691,
        TaxData_T1206New *t1206) override;
    bool AnyMsgBeforeNetfile(
        TaxData_T1New *t1, TaxData_Sch11 *sch11, std::list<CString> &messages) override;
    bool IsNonRefTaxCreditAllUsed() override;

private:
    void record(const QString &what) const;

    std::set<CTaxData_Form *> m_forms;
    double m_dUnusedTuition = 0.0;
};

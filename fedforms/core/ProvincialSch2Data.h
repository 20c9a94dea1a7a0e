#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"
#include "WrittenByCalculation.h"

#include <initializer_list>
#include <list>
#include <vector>

class CProvincialTaxManager;
struct ProvincialYear;

// A provincial Schedule 2: the amounts transferred from the spouse or common-law partner. It holds
// the lines every province shares (the typed age amount flag, the spouse's figures from line
// 26000 on, line 59120 and the transfer in fld_result); the provincial class declares its own
// amount lines, names them in setLines and places these shared ones among them with
// registerTypedAgeFlag and registerSpouseLines, so every field stays in its stored order. The
// manager fills the m_ members before Calculate01.
class ProvincialSch2Data : public CTaxData_Form
{
    Q_OBJECT

public:
    ~ProvincialSch2Data() override;

    // Asks to confirm a spouse's adjusted taxable income of 0.
    void Warning(std::list<CString> &messages) override;
    // The schedule has no lines of its own in the barcode data.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    virtual int Calculate01();

    // The coupled exchange: the spouse's own amounts (lines 58080, 58360 and 58440 of their
    // provincial form and the province's own lines), then their deductions (line 58040, the
    // province's line 24 and line 58560). A code the spouse's manager does not know counts as
    // nothing claimed.
    void takeSpouseAmounts(CProvincialTaxManager &spouse);
    void takeSpouseDeductions(CProvincialTaxManager &spouse);

    CBoolField fld_overwrite_5902 {};
    // The spouse's figures, copied from their return on a coupled return.
    WrittenByCalculation<CFloatField> fld_SpF26000 {FieldOptions().noEntry().calculated()};
    WrittenByCalculation<CFloatField> fld_SpF58040 {};
    WrittenByCalculation<CFloatField> fld_SpLine24 {};
    WrittenByCalculation<CFloatField> fld_SpF58560 {};
    CFloatField fld_b4F59120 {FieldOptions().noEntry().calculated()};
    CFloatField fld_59120 {FieldOptions().code(59120).noEntry().calculated().extra(1)};
    CFloatField fld_result {FieldOptions().noEntry().calculated()};

    // Lines 59050 and 59070, and the spouse's taxable income as the province's brackets count it.
    CFloatField &pensionLine() const { return *m_lines.pension; }
    CFloatField &disabilityLine() const { return *m_lines.disability; }
    CFloatField &spouseTaxableIncomeLine() const { return *m_lines.spouseTaxableIncome; }

    // Lines 59020, 59050, 59070 and 59090 as the tax result form shows them; tuition is 0
    // where the province transfers none.
    struct Transfers
    {
        double age = 0.0;
        double pension = 0.0;
        double disability = 0.0;
        double tuition = 0.0;
    };
    Transfers transfers() const;

    // Set by the manager before every calculation; not stored.
    bool m_bCanClaimSch2 = false;
    double m_dSpouseNetIncome = 0.0;
    // The spouse's line 26000, for a province whose age amount has an income-tested supplement.
    double m_dSpouseTaxableIncome = 0.0;
    bool m_bSpouseAgeNotUnder65 = false;
    bool m_bSpouseAgeNotUnder18 = false;
    double m_dSpouseAgeAmount = 0.0;
    // A typed age amount stands up to the one worked out, unless the manager's pass takes the
    // worked one (the tick stays as typed).
    bool m_bTypedAgeAmountStands = true;

protected:
    // A line of the province's own, with the code of the spouse's provincial line it takes.
    struct OwnLine
    {
        CFloatField *field;
        int spouseCode;
    };
    // The amount lines each province keys and places its own way.
    struct Lines
    {
        CFloatField *age = nullptr; // 59020
        std::vector<OwnLine> own; // added right after the age amount
        CFloatField *pension = nullptr; // 59050
        CFloatField *disability = nullptr; // 59070
        CFloatField *tuition = nullptr; // 59090, null where the province transfers none
        CFloatField *total = nullptr;
        CFloatField *spouseTaxableIncome = nullptr;
        // The spouse's provincial lines that make up line 24 (CPP, EI and the like).
        std::vector<int> spouseDeductionCodes;
    };

    ProvincialSch2Data(
        ENUMTYPE_FORM formId, ENUMTYPE_PROVINCE province, const ProvincialYear &year);
    void setLines(Lines lines) { m_lines = std::move(lines); }
    // The lines of a schedule that numbers them as the form does: 1 the age amount, 2 pension,
    // 3 disability, 4 tuition and 5 the total; line 24 takes the spouse's CPP and EI lines,
    // then the province's own deduction codes.
    template <class Sch2>
    void setNumberedLines(Sch2 &form,
        CFloatField &spouseTaxableIncome,
        std::vector<OwnLine> own = {},
        std::initializer_list<int> moreDeductionCodes = {})
    {
        std::vector<int> codes {5824, 5824269, 5828, 5832, 5829};
        codes.insert(codes.end(), moreDeductionCodes);
        setLines({&form.fld_1,
            std::move(own),
            &form.fld_2,
            &form.fld_3,
            &form.fld_4,
            &form.fld_5,
            &spouseTaxableIncome,
            std::move(codes)});
    }
    // The typed age amount flag, where the province stores it among its own lines.
    void registerTypedAgeFlag() { registerField(fld_overwrite_5902, "fld_overwrite_5902"); }
    // The spouse's figures from line 26000 to the transfer, in the order every province stores.
    void registerSpouseLines(CFloatField &taxableIncome,
        const char *taxableIncomeKey,
        const char *line24Key = "fld_SpLine24");

    // Nothing can be transferred: the amount lines, the spouse's taxable income, line 10 and the
    // transfer go back to 0.
    virtual void clearUnclaimed();
    // A province's own lines' limits, before the total.
    virtual void capOwnLines() { }
    // Line 10: the spouse's deductions, not below 0.
    virtual double spouseDeductions() const;
    // The typed age amount stays only while it is not above the one worked out.
    static void capTypedAgeAmount(CFloatField &line, bool typed, double worked);
    // The age amount's box is ticked and the pass lets a typed amount stand.
    bool typedAgeAmountStands() const
    {
        return fld_overwrite_5902.IsChecked() && m_bTypedAgeAmountStands;
    }
    // The total, the spouse's adjusted taxable income (line 59120) and the transfer.
    void transferAfterSpouseIncome();

    const Lines &lines() const { return m_lines; }
    const ProvincialYear &year() const { return m_year; }

private:
    ENUMTYPE_PROVINCE m_province;
    const ProvincialYear &m_year;
    Lines m_lines;
};

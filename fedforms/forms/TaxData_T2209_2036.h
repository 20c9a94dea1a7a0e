#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST2209F431.h"
#include "DataWST2209F433.h"
#include "DataWST2209F434.h"
#include "DataWST2209F439.h"
#include "DerivedText.h"
#include "OwnWorksheet.h"
#include "RefundableCreditRules.h"
#include "ReturnKind.h"
#include "T2209Line.h"
#include "WrittenByCalculation.h"

#include <QStringList>

#include <vector>

// T2209 and T2036: federal and provincial foreign tax credits for one country; a return holds one
// per country.
class TaxData_T2209_2036 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T2209_2036();
    ~TaxData_T2209_2036() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void Warning(std::list<CString> &messages) override;
    // Writes this country's lines under the codes of its place among the return's T2209 forms:
    // each form takes the parameter record's T2209 count as its place and moves the count on. The
    // barcode has codes for three countries only.
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;
    // The form's country, which tells it from the return's other T2209 forms.
    void GetDisplayName(CString &name) override;

    // A country as two names of it compare: blanks around it dropped, case ignored.
    static QString countryKeyOf(const CString &country);
    // This form's country as countryKeyOf gives it.
    const QString &countryKey() { return m_countryKey.of(fld_Country.value, &countryKeyOf); }
    // The slips the driver put on this form, and of them the ones that name no country of the
    // return's forms, by their names. A list that holds these very names already is kept: most
    // passes change nothing.
    // So with the slips of a kind with foreign business boxes, and the partnership slips whose
    // foreign business income (box 119) is more than the return reports.
    void holdSlips(const std::vector<const QString *> &held,
        const std::vector<const QString *> &withoutCountry,
        const std::vector<const QString *> &withBusinessBoxes,
        const std::vector<const QString *> &businessIncomeUnreported);

    // The amount the slips put on a line, in the line's worksheet.
    CFloatField &fromSlips(T2209Line line);

    // Non-business tax from property other than real property is credited up to 15 % of the
    // income; the excess is deducted on line 23200 instead.
    int Adjust15Percent();
    // T2209 lines 2 to 12 from the worksheets and the amounts the driver set.
    int Calculate01();
    // T2036 from line 4c, which the provincial manager sets; one implementation serves every
    // province.
    int CalculateT2036Part();
    // Line 1 (43100) from its worksheet's total.
    int CalculateForeignNonBusinessTaxByWorkSheet();
    // Line 2a (43300) from its worksheet's total, which is never below 0.
    int CalculateForeignNonBusinessIncomeByWorkSheet();
    // Lines 4 (43400) and 5a (43900) from their worksheets, neither below 0.
    int CalculateForeignBusinessByWorkSheet();

    // T2209.
    // Named after its slips' country when the calculation makes the form for them.
    WrittenByCalculation<CStringField, StoredValue::Calculations> fld_Country {
        this, "fld_Country", FieldOptions().maxLength(40)};
    CBoolField fld_bFromNonRealProperty {
        this, "fld_bFromNonRealProperty", FieldOptions().storedSince(FileVersion::V65712)};
    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    OwnWorksheet<DataWST2209F431> fld_ws431 {this, "fld_ws431"};
    CFloatField fld_2a {this, "fld_2a"};
    OwnWorksheet<DataWST2209F433> fld_ws433 {this, "fld_ws433"};
    CFloatField fld_2c {this, "fld_2c", FieldOptions().calculated()};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(2).calculated()};
    // The return's net income unless the overwrite is ticked; line 4b of T2036 takes it.
    WrittenByCalculation<CFloatField> fld_2b {this, "fld_2b"};
    CBoolField fld_overwrite_2b {this, "fld_overwrite_2b"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(3).calculated()};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(4)};
    OwnWorksheet<DataWST2209F434> fld_ws_434 {this, "fld_ws_434"};
    CFloatField fld_5a {this, "fld_5a"};
    OwnWorksheet<DataWST2209F439> fld_ws_439 {this, "fld_ws_439"};
    CFloatField fld_5c {this, "fld_5c", FieldOptions().calculated()};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).calculated()};
    CFloatField fld_5b {this, "fld_5b"};
    // The calculation's, from the surtax the return owes, unless the person types another.
    // What the person typed stays, a 0 too; the older release filled it as this one does.
    WrittenByCalculation<CFloatField> fld_6 {
        this, "fld_6", FieldOptions().code(6).olderReleaseCouldWrite()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).calculated()};
    CFloatField fld_8a {this, "fld_8a", FieldOptions().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).calculated()};
    CFloatField fld_line10 {
        this, "fld_line10", FieldOptions().calculated().storedSince(FileVersion::V66004)};
    CFloatField fld_ForeignBusiTC {this, "fld_ForeignBusiTC", FieldOptions().calculated()};
    CFloatField fld_ForeignTC {this, "fld_ForeignTC", FieldOptions().calculated()};

    // T2036.
    CStringField fld_t2036_Country {this, "fld_t2036_Country", FieldOptions().maxLength(80)};
    CFloatField fld_t2036_1 {this, "fld_t2036_1", FieldOptions().calculated()};
    CFloatField fld_t2036_2 {this, "fld_t2036_2", FieldOptions().calculated()};
    CFloatField fld_t2036_3 {this, "fld_t2036_3", FieldOptions().calculated()};
    CFloatField fld_t2036_4 {this, "fld_t2036_4"};
    WrittenByCalculation<CFloatField> fld_t2036_4a {this, "fld_t2036_4a"};
    WrittenByCalculation<CFloatField> fld_t2036_4b {this, "fld_t2036_4b"};
    CFloatField fld_t2036_4c {this, "fld_t2036_4c"};
    CFloatField fld_t2036_5 {this, "fld_t2036_5", FieldOptions().calculated()};

    // Not stored: the non-business tax above the 15 % limit, which the driver moves to line 23200.
    double excessForeignTax = 0.0;
    // Not stored: this form's place among the return's T2209 forms, set by the driver.
    int countryIndex = 0;
    // Not stored: the slips whose foreign income and tax the driver put on this form ("T5 -
    // <payer>"), and of them the ones that name no country of the return's forms, when it has
    // more than one.
    QStringList slipsHeld;
    QStringList slipsWithoutCountry;
    // Not stored: the slips of this form of a kind with foreign business boxes (partnership and
    // trust slips), as the driver knows them from the slips' kinds.
    QStringList slipsWithBusinessBoxes;
    // Not stored: the partnership slips of this form whose box 119 the driver counted only in
    // part, the return reporting less partnership business income.
    QStringList slipsBusinessIncomeUnreported;
    // What the calculation tells the form of its return before it works the lines: the kind of
    // return, which decides whether the credit may be claimed at all. Where it may not, the form
    // works no line and its refusal is said instead.
    void fileWith(ReturnKind kind);
    // The surtax on income earned outside Canada the return owes (line 10 of Part 2 of Form
    // T2203, or 48 % of line 42900 without one) and the income it falls on (T2203's column of
    // income earned outside Canada, or net income, line 5's), for line 6.
    void takeSurtaxOutsideCanada(double surtax, double incomeItFallsOn);
    // Why the T1 takes nothing of this form's credit (line 40500); empty where it takes it.
    CString refusedLine() const override { return whyNotCredited(m_returnKind); }
    // What line 40500 of the T1 takes of this form's credit: nothing where it is refused.
    double creditToTheT1() const;
    // Validation's words for business income without its tax paid, or tax without income: the
    // slips that bring them and their boxes.
    CString businessIncomeOrTaxMissing() const;
    // The barcode carries the credits of this many countries.
    static constexpr int kBarcodeCountries = 3;

private:
    // Why a return of this kind gives no foreign tax credit; empty where it may claim one.
    static CString whyNotCredited(ReturnKind kind);

    DerivedText m_countryKey;
    static bool creditRefused(ReturnKind kind);
    bool creditRefused() const { return creditRefused(m_returnKind); }
    // Line 6: the part of the surtax that applies to the country, unless the person typed another.
    void workSurtaxOutsideCanada();
    // Every line at 0: the credit is refused.
    void workNoLine();

    // Not stored: what fileWith and takeSurtaxOutsideCanada told.
    ReturnKind m_returnKind = ReturnKind::ResidentAllYear;
    double m_surtax = 0.0;
    double m_surtaxIncome = 0.0;
};

#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "TaxYear.h"

#include <QStringList>

#include <list>
#include <map>
#include <string>
#include <vector>

// Form T1135, foreign income verification statement, with what its online filing needs: the
// filer's identification, the certification and preparer blocks, and the last filing result.
class TaxData_T1135New : public CTaxData_Form
{
    Q_OBJECT

public:
    // Kinds of filer (fld_iFilerType).
    enum FilerType {
        FilerIndividual = 0,
        FilerCorporation = 1,
        FilerTrust = 2,
        FilerPartnership = 3
    };
    // Filing results (fld_iFilingStatus).
    enum FilingStatus {
        NotFiled = 0,
        Filed = 1,
        AmendedFailed = 2,
        AmendedFiled = 3,
        FilingFailed = -1
    };

    TaxData_T1135New();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;

    bool isIndividual() const;
    int Calculate() override;
    void FillTestPrintData() override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // Appends the document body to out: the part 2 and part 3 templates (their texts under
    // "t1135sect2" and "t1135sect3" in values) filled with this form's values. Returns 0, or the
    // filler's code with out unchanged.
    int getT1135XMLContent(CString &out, const std::map<std::string, CString> &values);
    // Records a filing: status 1 (with the confirmation number as text) or a failure; an amended
    // filing turns 1 into 3 and a failure into 2.
    void updateFilingStatus(int status, const CString &text, const CString &timeText);

    CIntField fld_iFilerType {this, "fld_iFilerType", FieldOptions().defaultValue(FilerIndividual)};
    // Identification. The individual's name comes in two parts of the T1 first name, the last
    // name, and the full name handed in by the return model.
    CStringField fld_FirstName {this, "fld_FirstName", FieldOptions().maxLength(40)};
    CStringField fld_SecondName {this, "fld_SecondName", FieldOptions().maxLength(40)};
    CStringField fld_LastName {this, "fld_LastName", FieldOptions().maxLength(40)};
    CStringField fld_IndividualName {this, "fld_IndividualName", FieldOptions().maxLength(80)};
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(11)};
    CStringField fld_Address {this, "fld_Address", FieldOptions().maxLength(120)};
    CStringField fld_City {this, "fld_City", FieldOptions().maxLength(80)};
    CStringField fld_Prov {this, "fld_Prov", FieldOptions().maxLength(10)};
    CStringField fld_PostalCode {this, "fld_PostalCode", FieldOptions().maxLength(10)};
    CStringField fld_Country {this, "fld_Country", FieldOptions().defaultText("CAN").maxLength(3)};
    CStringField fld_Phone {this, "fld_Phone", FieldOptions().maxLength(20)};
    // -1 not answered, 0 yes, 1 no.
    CIntField fld_iSelfEmployed {this, "fld_iSelfEmployed", FieldOptions().defaultValue(-1)};
    CDateField fld_TaxYearStart {
        this, "fld_TaxYearStart", FieldOptions().defaultDate(TaxYear::Current, 1, 1)};
    CDateField fld_TaxYearEnd {
        this, "fld_TaxYearEnd", FieldOptions().defaultDate(TaxYear::Current, 12, 31)};
    CStringField fld_FunctionalCurrency {
        this, "fld_FunctionalCurrency", FieldOptions().maxLength(3)};
    CBoolField fld_bAmended {this, "fld_bAmended"};
    // Certification and preparer.
    CStringField fld_CertPosition {this, "fld_CertPosition", FieldOptions().maxLength(60)};
    CStringField fld_CertPhone {this, "fld_CertPhone", FieldOptions().maxLength(20)};
    CDateField fld_CertDate {this, "fld_CertDate"};
    CStringField fld_PreparerName {this, "fld_PreparerName", FieldOptions().maxLength(80)};
    CStringField fld_PreparerAddress {this, "fld_PreparerAddress", FieldOptions().maxLength(200)};
    CStringField fld_PreparerPostalCode {
        this, "fld_PreparerPostalCode", FieldOptions().maxLength(10)};
    CStringField fld_PreparerPhone {this, "fld_PreparerPhone", FieldOptions().maxLength(20)};
    // An input the return model sets to 0 before each calculation.
    CIntField fld_iCalcMode {this, "fld_iCalcMode"};
    // The configuration switch "OverwriteStatus", handed in after each calculation.
    CBoolField fld_bOverwriteStatus {this, "fld_bOverwriteStatus"};
    // Last online filing: status, time text and confirmation number.
    CIntField fld_iFilingStatus {this, "fld_iFilingStatus", FieldOptions().defaultValue(NotFiled)};
    CStringField fld_FilingTime {this, "fld_FilingTime", FieldOptions().maxLength(20)};
    CStringField fld_Confirmation {this, "fld_Confirmation", FieldOptions().maxLength(40)};

    // Part A came after records of this form were stored: it trails the record (SerializeBody)
    // rather than standing in the field list, so a stored record reads and writes back unchanged.
    static constexpr unsigned kPartATrails = FileVersion::LastPossible;

    // Part A, the simplified reporting method (total cost under $250,000): the kinds of
    // specified foreign property held in the year, the three countries with the highest cost,
    // and the income and the gain or loss of all that property.
    CBoolField fld_bFundsAbroad {
        this, "fld_bFundsAbroad", FieldOptions().storedSince(kPartATrails)};
    CBoolField fld_bNonResidentShares {
        this, "fld_bNonResidentShares", FieldOptions().storedSince(kPartATrails)};
    CBoolField fld_bNonResidentDebt {
        this, "fld_bNonResidentDebt", FieldOptions().storedSince(kPartATrails)};
    CBoolField fld_bNonResidentTrust {
        this, "fld_bNonResidentTrust", FieldOptions().storedSince(kPartATrails)};
    CBoolField fld_bRealPropertyAbroad {
        this, "fld_bRealPropertyAbroad", FieldOptions().storedSince(kPartATrails)};
    CBoolField fld_bOtherPropertyAbroad {
        this, "fld_bOtherPropertyAbroad", FieldOptions().storedSince(kPartATrails)};
    CBoolField fld_bDealerHeldProperty {
        this, "fld_bDealerHeldProperty", FieldOptions().storedSince(kPartATrails)};
    // Three-letter country codes, the highest cost first.
    CStringField fld_PartACountries[3] {
        {this, "fld_Country1", FieldOptions().storedSince(kPartATrails).maxLength(3)},
        {this, "fld_Country2", FieldOptions().storedSince(kPartATrails).maxLength(3)},
        {this, "fld_Country3", FieldOptions().storedSince(kPartATrails).maxLength(3)}};
    CFloatField fld_PartAIncome {
        this, "fld_PartAIncome", FieldOptions().noEntry().storedSince(kPartATrails)};
    CFloatField fld_PartAGain {
        this, "fld_PartAGain", FieldOptions().noEntry().storedSince(kPartATrails)};

    // The Part A element of the document, empty when no kind of property is ticked.
    CString partAElement() const;

protected:
    void SerializeBody(unsigned version, const CString &passText, MyDataStream &ar) override;

private:
    struct PropertyKind
    {
        const CBoolField TaxData_T1135New::*box;
        const char *element;
    };
    static const PropertyKind s_propertyKinds[];
    bool partAUsed() const;
    QStringList partACountries() const;
    std::vector<CField *> partAFields();
};

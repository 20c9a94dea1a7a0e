#pragma once

#include "CString.h"
#include "FixedBarcodeItem.h"
#include "List_FixedBarcodeItem.h"
#include "TaxYear.h"
#include "Validators.h"

// The fixed part of a person's T1 barcode record: 50 items, 485 characters.
class T1ReturnBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    T1ReturnBarcodeFixedData(CString &softwareCode, const CString &unused);
    ~T1ReturnBarcodeFixedData() override;

    FixedBarcodeItem recordType {this, 2, "01"};
    FixedBarcodeItem taxYear {this, 4, TaxYear::Text};
    FixedBarcodeItem zeros {this, 8, "00000000"};
    FixedBarcodeItem sin {this, 9};
    FixedBarcodeItem birthDate {this, 8};
    FixedBarcodeItem province {this, 2};
    FixedBarcodeItem multiJurisdiction {this, 2};
    FixedBarcodeItem maritalStatus {this, 1};
    FixedBarcodeItem spouseSin {this, 9, "000000000"};
    FixedBarcodeItem spouseFirstName {this, 4, "    "};
    FixedBarcodeItem firstName {this, 30};
    FixedBarcodeItem lastName {this, 30};
    FixedBarcodeItem reservedName {this, 26};
    FixedBarcodeItem street {this, 60};
    FixedBarcodeItem city {this, 50};
    FixedBarcodeItem mailProvince {this, 2};
    FixedBarcodeItem postalCode {this, 6};
    FixedBarcodeItem email {this, 75};
    FixedBarcodeItem dateOfMove {this, 8, "00000000"};
    FixedBarcodeItem homeSameAsMail {this, 1, "0"};
    FixedBarcodeItem phone {this, BarcodePhoneDigits};
    FixedBarcodeItem language {this, 1};
    FixedBarcodeItem spouseNetIncome {this, 9, "000000000"};
    FixedBarcodeItem spouseUccb {this, 9, "000000000"};
    FixedBarcodeItem spouseUccbRepayment {this, 9, "000000000"};
    FixedBarcodeItem deceased {this, 1, "0"};
    FixedBarcodeItem dateOfDeath {this, 8, "00000000"};
    FixedBarcodeItem bankrupt {this, 1, "0"};
    FixedBarcodeItem postBankruptIncome {this, 9, "000000000"};
    FixedBarcodeItem mbFamilyIncome {this, 9, "000000000"};
    FixedBarcodeItem statementCount {this, 2};
    FixedBarcodeItem softwareCode {this, 3};
    FixedBarcodeItem filingMark {this, 1, "G"};
    FixedBarcodeItem reservedTail {this, 37};
    FixedBarcodeItem releaseDate {this, 8, TaxYear::SoftwareDateDigits};
    FixedBarcodeItem spouseSelfEmployed {this, 1};
    FixedBarcodeItem citizen {this, 1, "0"};
    FixedBarcodeItem elections {this, 2, "00"};
    FixedBarcodeItem firstNationOrInuit {this, 1, "0"};
    FixedBarcodeItem tlicho {this, 1, "0"};
    FixedBarcodeItem deline {this, 1, "0"};
    FixedBarcodeItem firstNationId {this, 5, "00000"};
    FixedBarcodeItem selfGovCitizen {this, 1, "0"};
    FixedBarcodeItem otherResidenceProvince {this, 2};
    FixedBarcodeItem indianAct {this, 1, "0"};
    FixedBarcodeItem fixedTail {this, 8, "   00000"};
    FixedBarcodeItem climateIncentive {this, 1, "0"};
    FixedBarcodeItem climateIncentiveNB {this, 1, "0"};
    FixedBarcodeItem maritalChangeDate {this, 4, "0000"};
    FixedBarcodeItem organDonor {this, 1, "0"};

private:
    CString m_strUnused;
};

#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DerivedText.h"
#include "PartnershipSlip.h"
#include "SlipForeignBox.h"
#include "SlipForeignCountry.h"
#include "SlipOffTheReturn.h"

#include <cstddef>
#include <list>

class BaseTaxPage;
class QWidget;

// The T5013 slip: a partnership's income, claimed in part by each spouse holding a copy.
class TaxData_Slip_T5013 : public CTaxData_Form, public PartnershipSlip, public SlipOffTheReturn
{
    Q_OBJECT

public:
    TaxData_Slip_T5013();
    ~TaxData_Slip_T5013() override;
    // What a non-resident's return leaves off of it, said where it is entered and printed.
    CString refusedLine() const override { return offTheReturnSentence(); }
    const SlipOffTheReturn *slipOffTheReturn() const override { return this; }
    const SlipBoxesOffTheReturn &boxesOffTheReturn() const override;
    SlipBoxPlaces boxPlaces() const override;
    SlipForeignCountryBoxes foreignCountryBoxes() const override
    {
        return {&box_foreign_country, &box_name, &foreignCountry};
    }
    void Warning(std::list<CString> &messages) override { offTheReturnWarnings(messages); }

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void SyncSharedData(CTaxData_Form *edited) override;
    void GetDisplayName(CString &name) override;
    int Calculate02() override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    QString takeUnknownChoicesAsNotGiven() override;

    // What the limited partnership boxes report of the partnership (101, 103 and 104, on line
    // 12200), the person's part, its income and its losses apart.
    Reported reportedOnTheSlip() const override;
    // The partnership's name and account number as entries name it, worked again only when the
    // boxes change.
    const QString &nameKey() const override;
    const QString &accountKey() const override;

    CStringField box_partnershipID {this, "box_partnershipID", FieldOptions().maxLength(20)};
    CStringField box_taxshelterID {
        this, "box_taxshelterID", FieldOptions().storedSince(FileVersion::V65925).maxLength(20)};
    // As long as the statement's and the line 12200 worksheet's names of the same partnership.
    CStringField box_name {this, "box_name", FieldOptions().maxLength(80)};
    CStringField box_GSTNumber {this, "box_GSTNumber", FieldOptions().maxLength(20)};
    CBoolField box_m_isForeignSlip {this, "box_m_isForeignSlip"};
    CFloatField box_18_notused {this, "box_18_notused", FieldOptions().code(18)};
    CStringField box_IndustryCode {this, "box_IndustryCode", FieldOptions().maxLength(20)};
    CStringField box_Address {this, "box_Address", FieldOptions().maxLength(120)};
    // The part of the slip this person claims.
    CPercentField box_percent {
        this, "box_percent", TypedHold::percentage(), FieldOptions().noEntry().defaultValue(100.0)};
    CFloatField box_30 {this, "box_30", FieldOptions().code(30).noEntry()};
    CFloatField box_101 {this, "box_101", FieldOptions().code(101).noEntry()};
    CFloatField box_103 {this, "box_103", FieldOptions().code(103).noEntry()};
    CFloatField box_104 {this, "box_104", FieldOptions().code(104).noEntry()};
    // Keys keep the box numbers under which they came in: box_23 is box 107, box_50 box 128,
    // box_55 box 135, box_70 box 151.
    CFloatField box_23 {this, "box_23", FieldOptions().code(23).noEntry()};
    CFloatField box_109 {
        this, "box_109", FieldOptions().code(109).storedSince(FileVersion::V65619)};
    CFloatField box_55 {this, "box_55", FieldOptions().code(55).storedSince(FileVersion::V65619)};
    CFloatField box_113 {this, "box_113", FieldOptions().code(113).noEntry()};
    CFloatField box_114 {this, "box_114", FieldOptions().code(114)};
    CFloatField box_116 {this, "box_116", FieldOptions().code(116)};
    CFloatField box_118 {this, "box_118", FieldOptions().code(118)};
    CFloatField box_162 {this, "box_162", FieldOptions().code(162)};
    CFloatField box_164 {this, "box_164", FieldOptions().code(164)};
    CFloatField box_166 {this, "box_166", FieldOptions().code(166)};
    CFloatField box_43 {this, "box_43", FieldOptions().code(43)};
    CFloatField box_108 {this, "box_108", FieldOptions().code(108)};
    CFloatField box_50 {this, "box_50", FieldOptions().code(50)};
    CFloatField box_51 {this, "box_51", FieldOptions().code(51)};
    CFloatField box_51_1 {this, "box_51_1"};
    CFloatField box_51_2 {this, "box_51_2"};
    CFloatField box_52 {this, "box_52", FieldOptions().code(52)};
    CFloatField box_52_1 {this, "box_52_1"};
    CFloatField box_52_2 {this, "box_52_2"};
    CFloatField box_56 {this, "box_56", FieldOptions().code(56)};
    CFloatField box_57 {this, "box_57", FieldOptions().code(57)};
    CFloatField box_146 {this, "box_146", FieldOptions().code(146)};
    CFloatField box_70 {this, "box_70", FieldOptions().code(70).noEntry()};
    CFloatField box_168 {this, "box_168", FieldOptions().code(168)};
    CFloatField box_171 {this, "box_171", FieldOptions().code(171)};
    CFloatField box_172 {this, "box_172", FieldOptions().code(172)};
    // The country that taxed the foreign amounts: the foreign tax credit form of that country takes
    // them.
    CStringField box_foreign_country {
        this, "box_foreign_country", FieldOptions().storedSince(FileVersion::V66083).maxLength(40)};
    // Not stored: what the calculation keeps of the country.
    mutable SlipForeignCountry foreignCountry;
    // Not stored: the name and the account number as entries name the partnership.
    mutable DerivedText nameAsNamed;
    mutable DerivedText accountAsNamed;
    CFloatField box_210 {this, "box_210", FieldOptions().code(210)};
    CFloatField box_236 {this, "box_236", FieldOptions().code(236)};
    // Foreign business income: the income box 172's tax was paid on. Stored last, from the version
    // that brought it.
    CFloatField box_119 {
        this, "box_119", FieldOptions().code(119).storedSince(FileVersion::V66086)};
    // The province or territory of the partnership's permanent establishment, or
    // PlaceOfBusiness::kOutsideCanada; Province::None until the person gives it, as in older files.
    CIntField box_placeOfBusiness {this,
        "box_placeOfBusiness",
        FieldOptions().storedSince(FileVersion::V66089).defaultValue(Province::None)};
    // The Part XII.2 tax credit; 0, as in older files, where the slip gives none.
    CFloatField box_209 {
        this, "box_209", FieldOptions().code(209).storedSince(FileVersion::V66092)};
};

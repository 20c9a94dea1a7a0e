#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CString.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "DataWST5013NetInc.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "OwnWorksheet.h"

// Partnership income: the person's interests in up to five partnerships, one statement each.
class CTaxData_T5013 : public CTaxData_Form
{
    Q_OBJECT

public:
    CTaxData_T5013();
    ~CTaxData_T5013() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    // A partnership form has no name of its own in the form tree.
    void GetDisplayName(CString &name) override;

    // The entries the page shows and the calculation works: 1 to 4.
    static constexpr int kUsedEntries = 4;
    // An entry's businesstype: the kind of income its partnership gives, in the order the page
    // lists them; none until the person picks one.
    enum EntryKind {
        kNoEntry = -1,
        // A rental partnership: income from property, not self-employment.
        kRentalEntry = 0,
        kProfessionalEntry = 1,
        kBusinessEntry = 2,
        kCommissionEntry = 3,
        kFarmingEntry = 4,
        // Farming income under AgriStability: farming, with no barcode record of its own.
        kAgriStabilityEntry = 5,
        kFishingEntry = 6,
        kLastEntryKind = kFishingEntry
    };
    // A kind the page offers; any other than kNoEntry can only come from a damaged file.
    static bool isEntryKind(int kind) { return kind >= kRentalEntry && kind <= kLastEntryKind; }

    // Copies each worksheet total, as it stands, into its entry's net income.
    int CalculateF9946();
    int Calculate01();

    // Entries of each kind of income among entries 1 to 4.
    int HaveRentalIncome();
    int HaveBusinessIncome();
    int HaveProfessionalIncome();
    int HaveFarmIncome();
    int HaveCommissionIncome();
    int HaveFishIncome();
    // The positive net incomes of the entries in use.
    double GetTotalNonLossNetIncome();
    // The same without the rental entries: the person's business shares as a partner.
    double GetBusinessNonLossNetIncome();
    // Entries in use: each stands for one statement.
    int GetCountOfSFDForms();
    // Entries in use that make a barcode record of their own (AgriStability entries do not).
    int GetCountOfBarcodeSFDForms();
    // Entries 1 to 4; the fifth is stored only.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // An entry with a gross income and no net income: the return takes the net, which the
    // entry's worksheet holds.
    void Warning(std::list<CString> &messages) override;
    // The free part of entry index's barcode record (0 to 3).
    void WriteFreeData(unsigned char purpose, int index, NetfileGenObjParamStru &param);

    // One partnership: who it is, its period and the person's share and incomes from it.
    struct PartnershipRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField name {this, "name", FieldOptions().maxLength(80)};
        CStringField address {this, "address", FieldOptions().maxLength(80)};
        CStringField cityprov {this, "cityprov", FieldOptions().maxLength(40)};
        CStringField postcode {this, "postcode", FieldOptions().maxLength(10)};
        CDateField begin {this, "begin", FieldOptions().attr(3)};
        CDateField end {this, "end", FieldOptions().attr(3)};
        CStringField partnershipID {this, "partnershipID", FieldOptions().maxLength(12)};
        CStringField industrycode {this, "industrycode", FieldOptions().maxLength(8)};
        CStringField taxshelterID {this, "taxshelterID", FieldOptions().maxLength(12)};
        // The ownership share, a percentage.
        CFloatField share {
            this, "share", TypedHold::percentage(), FieldOptions().attr(FieldAttr::Keep)};
        CStringField GSTNumber {
            this, "GSTNumber", FieldOptions().storedSince(FileVersion::V65956).maxLength(20)};
        CBoolField lastyear {this, "lastyear"};
        CIntField accountmethod {this, "accountmethod", FieldOptions().defaultValue(-1)};
        CIntField businesstype {this, "businesstype", FieldOptions().defaultValue(-1)};
        CFloatField grossincome {this, "grossincome"};
        CFloatField netincome {this, "netincome", FieldOptions().noEntry()};
    };
    FieldRows<PartnershipRow, 5> fld_partnership_rows {this, "fld"};
    OwnWorksheet<DataWST5013NetInc> fld_ws_netincome_1 {this, "fld_ws_netincome_1"};
    OwnWorksheet<DataWST5013NetInc> fld_ws_netincome_2 {this, "fld_ws_netincome_2"};
    OwnWorksheet<DataWST5013NetInc> fld_ws_netincome_3 {this, "fld_ws_netincome_3"};
    OwnWorksheet<DataWST5013NetInc> fld_ws_netincome_4 {this, "fld_ws_netincome_4"};
    OwnWorksheet<DataWST5013NetInc> fld_ws_netincome_5 {this, "fld_ws_netincome_5"};

    // Set by the calculation before each pass; never stored.
    CString m_sinNum;

    // Gross and net totals by kind, in the order rental, business, professional, commission,
    // farming, fishing; refreshed by every calculation and never stored.
    enum TypeTotal {
        RentalGross,
        RentalNet,
        BusinessGross,
        BusinessNet,
        ProfessionalGross,
        ProfessionalNet,
        CommissionGross,
        CommissionNet,
        FarmingGross,
        FarmingNet,
        FishingGross,
        FishingNet,
        TypeTotalCount
    };
    double m_typeTotals[TypeTotalCount] = {};

    // The net income worksheet of partnership number (1 to 5).
    DataWST5013NetInc &netIncomeWorksheet(int number);

private:
    int countType(int first, int last);
};

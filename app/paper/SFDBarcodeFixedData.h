#pragma once

#include "FixedBarcodeItem.h"
#include "List_FixedBarcodeItem.h"

// The fixed part of one Selected Financial Data record of a statement: 33 items, 564 characters.
class SFDBarcodeFixedData : public List_FixedBarcodeItem
{
public:
    // One co-owner or partner of the statement.
    struct CoOwner
    {
        explicit CoOwner(List_FixedBarcodeItem *list)
            : firstName(list, 30)
            , lastName(list, 30)
            , zeros(list, 8)
            , share(list, 6)
        { }
        FixedBarcodeItem firstName;
        FixedBarcodeItem lastName;
        FixedBarcodeItem zeros;
        FixedBarcodeItem share;
    };

    SFDBarcodeFixedData();
    ~SFDBarcodeFixedData() override;

    FixedBarcodeItem recordType {this, 2, "03"};
    FixedBarcodeItem sequence {this, 2};
    FixedBarcodeItem statementCode {this, 2};
    FixedBarcodeItem filler {this, 2, "  "};
    FixedBarcodeItem accountingMethod {this, 1};
    FixedBarcodeItem industryCode {this, 6};
    FixedBarcodeItem sin {this, 9};
    FixedBarcodeItem name {this, 30};
    FixedBarcodeItem address {this, 30};
    FixedBarcodeItem postalCode {this, 6};
    FixedBarcodeItem periodStart {this, 8};
    FixedBarcodeItem periodEnd {this, 8};
    FixedBarcodeItem partnershipId {this, 9, "000000000"};
    FixedBarcodeItem ownership {this, 4, "0000"};
    FixedBarcodeItem taxShelter {this, 8, "        "};
    FixedBarcodeItem lastYear {this, 1};
    FixedBarcodeItem businessNumber {this, 15};
    FixedBarcodeItem webSiteCount {this, 4, "    "};
    FixedBarcodeItem webAddress1 {this, 96};
    FixedBarcodeItem webAddress2 {this, 96};
    FixedBarcodeItem webIncomePercent {this, 3, "   "};
    CoOwner coOwners[3] {CoOwner(this), CoOwner(this), CoOwner(this)};
};

#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// T5013: net income (loss) of one partnership entry.
class DataWST5013NetInc : public CWSBaseData
{
public:
    DataWST5013NetInc();

    int Calculate() override;
    // Older files stored these amounts as "<key>_<entry>" on the form; entry is 1 to 5.
    void addEntryOldNames(int entry);

    CFloatField fld_ws_9946 {this, "fld_ws_9946"};
    CFloatField fld_ws_9951 {this, "fld_ws_9951"};
    CFloatField fld_ws_9952 {this, "fld_ws_9952"};
    CFloatField fld_ws_netinc {this, "fld_ws_netinc"};
    CFloatField fld_ws_6765 {this, "fld_ws_6765"};
    CFloatField fld_ws_6810 {this, "fld_ws_6810"};
    CFloatField fld_ws_6808 {this, "fld_ws_6808"};
    CFloatField fld_ws_5495 {this, "fld_ws_5495"};
    CFloatField fld_ws_5507 {this, "fld_ws_5507"};
    CFloatField fld_ws_5345 {this, "fld_ws_5345"};
    CFloatField fld_ws_5354 {this, "fld_ws_5354"};
};

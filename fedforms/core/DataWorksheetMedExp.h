#pragma once

#include "CFloatField.h"
#include "CWSBaseData.h"

// Medical expenses of one person, by kind, for the medical interview.
class DataWorksheetMedExp : public CWSBaseData
{
public:
    DataWorksheetMedExp();

    int Calculate() override;

    // A total typed over the one the worksheet last worked out stands: what its other items do
    // not hold becomes the other medical expenses. Call before Calculate.
    void takeTypedTotal();
    // The items other than "other medical expenses": a typed total cannot go below them.
    double itemisedBeforeOther() const;

    CFloatField fld_attcare {this, "fld_attcare"};
    CFloatField fld_van {this, "fld_van"};
    CFloatField fld_move {this, "fld_move"};
    CFloatField fld_other_fromslip {this, "fld_other_fromslip"};
    CFloatField fld_other {this, "fld_other"};
    CFloatField fld_total {this, "fld_total", FieldOptions().calculated()};

private:
    double m_dWorkedOutTotal = 0.0;
};

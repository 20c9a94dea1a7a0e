#include "DataWorksheetMedExp.h"

#include "WorksheetAmounts.h"

DataWorksheetMedExp::DataWorksheetMedExp()
{
    registerField(fld_attcare, "fld_attcare");
    registerField(fld_van, "fld_van");
    registerField(fld_move, "fld_move");
    registerField(fld_other_fromslip, "fld_other_fromslip");
    registerField(fld_other, "fld_other");
    registerField(fld_total, "fld_total");
}

int DataWorksheetMedExp::Calculate()
{
    resetNegative(fld_attcare);
    resetNegative(fld_van);
    resetNegative(fld_move);
    resetNegative(fld_other);
    // The slip amount is taken as it stands; only the total is floored.
    fld_total = fld_attcare.value + fld_van.value + fld_move.value + fld_other_fromslip.value
        + fld_other.value;
    resetNegative(fld_total);
    return 0;
}

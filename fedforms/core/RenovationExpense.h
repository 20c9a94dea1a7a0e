#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

class CTaxData_Form;

// One receipt of a provincial home renovation schedule (Schedule 12 of British Columbia,
// Saskatchewan, New Brunswick and Ontario): stored as "fld_date_<n>", "fld_SupplierName_<n>",
// "fld_GSTNumber_<n>", "fld_Desc_<n>" and "fld_Amount_<n>" for row n from 1.
struct RenovationExpense
{
    CDateField date {0, 0};
    CStringField supplier {0, "", 40, FileVersion::First};
    CStringField gstNumber {0, "", 20, FileVersion::First};
    CStringField description {0, "", 80, FileVersion::First};
    CFloatField amount {0.0, 0};

    // Registers the rows with form in row order, each row's cells in the order above.
    static void registerRows(CTaxData_Form &form, RenovationExpense *rows, int count);
    static double total(const RenovationExpense *rows, int count);
    // Line 3 where the assistance received comes off first: at most 10,000 of expenses count.
    static double eligibleAfterAssistance(double total, double assistance);
};

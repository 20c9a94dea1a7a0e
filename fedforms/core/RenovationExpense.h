#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CStringField.h"

#include <algorithm>

class CTaxData_Form;

// One receipt of a provincial home renovation schedule (Schedule 12 of British Columbia,
// Saskatchewan, New Brunswick and Ontario): stored as "fld_date_<n>", "fld_SupplierName_<n>",
// "fld_GSTNumber_<n>", "fld_Desc_<n>" and "fld_Amount_<n>" for row n from 1.
struct RenovationExpense
{
    CDateField date {};
    CStringField supplier {FieldOptions().maxLength(40)};
    CStringField gstNumber {FieldOptions().maxLength(20)};
    CStringField description {FieldOptions().maxLength(80)};
    CFloatField amount {};

    // Registers the rows with form in row order, each row's cells in the order above.
    static void registerRows(CTaxData_Form &form, RenovationExpense *rows, int count);
    static double total(const RenovationExpense *rows, int count);
    // Line 3 where the assistance received comes off first: at most 10,000 of expenses count.
    static double eligibleAfterAssistance(double total, double assistance);
    // The schedule's total, its line 3 and the expenses left after line 4, on a schedule where
    // the assistance comes off first (British Columbia, New Brunswick, Ontario).
    template <class Sch12>
    static void workOut(Sch12 &form, const RenovationExpense *rows, int count)
    {
        form.fld_TotalAmount = total(rows, count);
        form.fld_3
            = eligibleAfterAssistance(form.fld_TotalAmount.value, form.fld_AmtGovAssistant.value);
        form.fld_RenoExpense = std::max(form.fld_3.value - form.fld_4.value, 0.0);
    }
};

#include "RenovationExpense.h"

#include "CTaxData_Form.h"

#include <algorithm>
#include <string>

void RenovationExpense::registerRows(CTaxData_Form &form, RenovationExpense *rows, int count)
{
    for (int row = 0; row < count; ++row) {
        const std::string number = std::to_string(row + 1);
        RenovationExpense &expense = rows[row];
        form.registerField(expense.date, ("fld_date_" + number).c_str());
        form.registerField(expense.supplier, ("fld_SupplierName_" + number).c_str());
        form.registerField(expense.gstNumber, ("fld_GSTNumber_" + number).c_str());
        form.registerField(expense.description, ("fld_Desc_" + number).c_str());
        form.registerField(expense.amount, ("fld_Amount_" + number).c_str());
    }
}

double RenovationExpense::total(const RenovationExpense *rows, int count)
{
    double sum = 0.0;
    for (int row = 0; row < count; ++row)
        sum += rows[row].amount.value;
    return sum;
}

double RenovationExpense::eligibleAfterAssistance(double total, double assistance)
{
    constexpr double expenseMaximum = 10000.0;
    return std::clamp(total - assistance, 0.0, expenseMaximum);
}

#include "CTaxData_T1223.h"

#include "MathUtils.h"
#include "TaxForm_T1223_tab1.h"
#include "TaxForm_T1223_tab2.h"

#include <algorithm>

CTaxData_T1223::CTaxData_T1223()
    : CTaxData_Form(Form::T1223)
{
    registerField(fld_lastname, "fld_lastname");
    registerField(fld_firstname, "fld_firstname");
    registerField(fld_taxyear, "fld_taxyear");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_homeaddr, "fld_homeaddr");
    registerField(fld_addrclaimed, "fld_addrclaimed");
    registerField(fld_member_clergy, "fld_member_clergy");
    registerField(fld_clergytitle, "fld_clergytitle");
    registerField(fld_minister, "fld_minister");
    registerField(fld_minister_duty1, "fld_minister_duty1");
    registerField(fld_minister_duty2, "fld_minister_duty2");
    registerField(fld_member_RelOrder, "fld_member_RelOrder");
    registerField(fld_name_order, "fld_name_order");
    registerField(fld_fulltime_byorder, "fld_fulltime_byorder");
    registerField(fld_outsideactivity, "fld_outsideactivity");
    registerField(fld_restriction, "fld_restriction");
    registerField(fld_admit_order_1, "fld_admit_order_1");
    registerField(fld_admit_order_2, "fld_admit_order_2");
    registerField(fld_admit_order_3, "fld_admit_order_3");
    registerField(fld_writtenstandard, "fld_writtenstandard");
    registerField(fld_standardexclusive, "fld_standardexclusive");
    registerField(fld_incharge_diocese, "fld_incharge_diocese");
    registerField(fld_minister_diocese, "fld_minister_diocese");
    registerField(fld_engage_exclusive, "fld_engage_exclusive");
    registerField(fld_engage_exclusive_line1, "fld_engage_exclusive_line1");
    registerField(fld_engage_exclusive_line2, "fld_engage_exclusive_line2");
    registerField(fld_titleduty_1, "fld_titleduty_1");
    registerField(fld_titleduty_2, "fld_titleduty_2");
    registerField(fld_titleduty_3, "fld_titleduty_3");
    registerField(fld_free_accommodation, "fld_free_accommodation");
    registerField(fld_employer, "fld_employer");
    registerField(fld_auth_person, "fld_auth_person");
    registerField(fld_certdate, "fld_certdate");
    registerField(fld_telephone, "fld_telephone");
    registerField(fld_iMethodAorB, "fld_iMethodAorB");
    registerField(fld_month_B, "fld_month_B");
    registerField(fld_income, "fld_income");
    registerField(fld_income_1third, "fld_income_1third");
    registerField(fld_month_qualified, "fld_month_qualified");
    registerField(fld_line4, "fld_line4");
    registerField(fld_line5, "fld_line5");
    registerField(fld_actualrent, "fld_actualrent");
    registerField(fld_claimedbyyou, "fld_claimedbyyou");
    registerField(fld_line8, "fld_line8");
    registerField(fld_line9, "fld_line9");
    registerField(fld_line10, "fld_line10");
    registerField(fld_line11, "fld_line11");
}

CTaxData_T1223::~CTaxData_T1223() = default;

namespace {
enum Method { MethodAB = 0, MethodA = 1, MethodB = 2 };
}

int CTaxData_T1223::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_T1223_tab1(1, this, parent));
    pages.push_back(new TaxForm_T1223_tab2(2, this, parent));
    return 1;
}

int CTaxData_T1223::Calculate01()
{
    fld_taxyear = "2023";
    fld_income_1third = fld_income.value / 3.0;
    const double perMonth = 1000.0;
    const double monthsCap = 10000.0;
    fld_line4 = fld_month_qualified.value * perMonth;
    if (amountExceeds(fld_line4.value, monthsCap))
        fld_line4 = monthsCap;
    fld_line5 = std::max(fld_line4.value, fld_income_1third.value);
    fld_line8 = std::max(0.0, fld_actualrent.value - fld_claimedbyyou.value);
    fld_line9 = std::min(fld_line5.value, fld_line8.value);
    fld_line10 = std::min(fld_actualrent.value, fld_line9.value);
    fld_line11 = std::min(fld_line10.value, fld_income.value);

    double deduction = 0.0;
    switch (fld_iMethodAorB.value) {
    case MethodAB:
        deduction = m_dPartAAmount + fld_line11.value;
        break;
    case MethodA:
        deduction = m_dPartAAmount;
        break;
    case MethodB:
        deduction = fld_line11.value;
        break;
    default:
        break;
    }
    // Capped at the income first, so a negative income cannot make the deduction negative.
    deduction = std::min(deduction, fld_income.value);
    m_dDeduction = std::max(0.0, deduction);
    return 0;
}

int CTaxData_T1223::Validate(unsigned char, std::list<CString> &messages)
{
    const int method = fld_iMethodAorB.value;
    if (method == MethodAB || method == MethodA || method == MethodB)
        return 0;
    messages.push_back(
        "Please choose the method to calculate clergy residence deduction on page 2 of T1223 .");
    return 1;
}

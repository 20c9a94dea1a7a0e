#include "TaxData_Slip_T2202.h"

#include "TaxForm_Slip_T2202_tab1.h"
TaxData_Slip_T2202::TaxData_Slip_T2202()
    : CTaxData_Form(Slip::T2202)
{
    setObjectKind(KindSlip);
    registerField(box_name, "box_name");
    registerField(box_11, "box_11");
    registerField(box_12, "box_12");
    registerField(box_course, "box_course");
    registerField(box_14, "box_14");
    registerField(box_15, "box_15");
    registerField(box_From_1, "box_From_1");
    registerField(box_To_1, "box_To_1");
    registerField(box_MonthPT_1, "box_MonthPT_1");
    registerField(box_MonthFT_1, "box_MonthFT_1");
    registerField(box_Fee_1, "box_Fee_1");
    registerField(box_From_2, "box_From_2");
    registerField(box_To_2, "box_To_2");
    registerField(box_MonthPT_2, "box_MonthPT_2");
    registerField(box_MonthFT_2, "box_MonthFT_2");
    registerField(box_Fee_2, "box_Fee_2");
    registerField(box_From_3, "box_From_3");
    registerField(box_To_3, "box_To_3");
    registerField(box_MonthPT_3, "box_MonthPT_3");
    registerField(box_MonthFT_3, "box_MonthFT_3");
    registerField(box_Fee_3, "box_Fee_3");
    registerField(box_From_4, "box_From_4");
    registerField(box_To_4, "box_To_4");
    registerField(box_MonthPT_4, "box_MonthPT_4");
    registerField(box_MonthFT_4, "box_MonthFT_4");
    registerField(box_Fee_4, "box_Fee_4");
    registerField(box_TotalMonthPT, "box_TotalMonthPT");
    registerField(box_TotalMonthFT, "box_TotalMonthFT");
    registerField(box_TotalFee, "box_TotalFee");
}

TaxData_Slip_T2202::~TaxData_Slip_T2202() = default;

int TaxData_Slip_T2202::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T2202_tab1(1, this, parent));
    return 1;
}

int TaxData_Slip_T2202::Calculate02()
{
    // Box 24: part-time months, box 25: full-time months, box 26: eligible tuition fees.
    box_TotalMonthPT
        = box_MonthPT_1.value + box_MonthPT_2.value + box_MonthPT_3.value + box_MonthPT_4.value;
    box_TotalMonthFT
        = box_MonthFT_1.value + box_MonthFT_2.value + box_MonthFT_3.value + box_MonthFT_4.value;
    box_TotalFee = box_Fee_1.value + box_Fee_2.value + box_Fee_3.value + box_Fee_4.value;
    return 0;
}

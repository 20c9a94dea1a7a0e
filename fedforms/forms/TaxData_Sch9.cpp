#include "TaxData_Sch9.h"

#include "TaxForm_Sch9_tab1.h"

TaxData_Sch9::TaxData_Sch9()
    : CTaxData_Form(Form::SCH9)
{
    registerField(fld_LastYearAmount, "fld_LastYearAmount");
    registerField(fld_ThisYearAmount, "fld_ThisYearAmount");
    registerField(fld_1, "fld_1");
    registerWorksheet(fld_ws_1, "fld_ws_1");
    registerField(fld_329, "fld_329");
    registerWorksheet(fld_ws_32900, "fld_ws_32900");
    registerField(fld_333, "fld_333");
    registerField(fld_334, "fld_334");
    registerField(fld_total_donation, "fld_total_donation");
    registerField(fld_236fromT1, "fld_236fromT1");
    registerField(fld_Line7, "fld_Line7");
    registerField(fld_ws_100pcnt, "fld_ws_100pcnt");
    registerField(fld_337, "fld_337");
    registerField(fld_337_1, "fld_337_1");
    registerField(fld_337_A, "fld_337_A");
    registerField(fld_337_B, "fld_337_B");
    registerField(fld_337_2, "fld_337_2");
    registerField(fld_337_3, "fld_337_3");
    registerField(fld_339, "fld_339");
    registerField(fld_339_1, "fld_339_1");
    registerField(fld_339_2, "fld_339_2");
    registerField(fld_339_3, "fld_339_3");
    registerField(fld_5_a, "fld_5_a");
    registerField(fld_Line11, "fld_Line11");
    registerField(fld_b4_limit, "fld_b4_limit");
    registerField(fld_donation_limit, "fld_donation_limit");
    registerField(fld_34000, "fld_34000");
    registerField(fld_34200, "fld_34200");
    registerField(fld_34200_after, "fld_34200_after");
    registerField(fld_Line16, "fld_Line16");
    registerField(fld_347, "fld_347");
    registerField(fld_34210, "fld_34210");
    registerField(fld_after_34210, "fld_after_34210");
    registerField(fld_TaxInc, "fld_TaxInc");
    registerField(fld_Line25, "fld_Line25");
    registerField(fld_FromLine14, "fld_FromLine14");
    registerField(fld_Param33Pcnt, "fld_Param33Pcnt");
    registerField(fld_Credit33Pcnt, "fld_Credit33Pcnt");
    registerField(fld_Param29Pcnt, "fld_Param29Pcnt");
    registerField(fld_Credit29Pcnt, "fld_Credit29Pcnt");
    registerField(fld_Param15Pcnt, "fld_Param15Pcnt");
    registerField(fld_Credit15Pcnt, "fld_Credit15Pcnt");
    registerField(fld_TaxCredit, "fld_TaxCredit");
    registerField(fld_bOverwwriteUnused, "fld_bOverwwriteUnused");
    registerField(fld_UnusedDonation, "fld_UnusedDonation");
    // Keys of earlier file versions.
    addFieldOldName("fld_34000", "fld_340");
    addFieldOldName("fld_34200", "fld_342");
    addFieldOldName("fld_34210", "fld_354");
}

TaxData_Sch9::~TaxData_Sch9() = default;

int TaxData_Sch9::Calculate01()
{
    return 0;
}

int TaxData_Sch9::CalculateField1()
{
    fld_ws_1.Calculate();
    fld_1 = fld_ws_1.fld_total.value + donationSplitAdjustment;
    fld_ws_32900.Calculate();
    fld_329 = fld_ws_32900.fld_total.value;
    fld_total_donation = fld_1.value + fld_329.value + fld_333.value + fld_334.value;
    return 0;
}

int TaxData_Sch9::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_Sch9_tab1(1, this, owner));
    return 1;
}

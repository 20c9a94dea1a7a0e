#include "TaxData_T1014_2.h"

#include "ProvincialPages.h"
#include "ProvincialResidenceCheck.h"
#include "TaxForm_T1014_2_tab1.h"

#include <algorithm>

TaxData_T1014_2::TaxData_T1014_2()
    : CTaxData_Form(Form::T1014_2)
{
    registerField(fld_BasicTC, "fld_BasicTC");
    registerField(fld_CompletionTC, "fld_CompletionTC");
    registerField(fld_EnhancedTC, "fld_EnhancedTC");
    registerField(fld_TotalTC, "fld_TotalTC");
    registerField(fld_name, "fld_name");
    registerField(fld_ITANumber, "fld_ITANumber");
    registerField(fld_ProgName, "fld_ProgName");
    registerField(fld_part2_Salary, "fld_part2_Salary");
    registerField(fld_part2_10, "fld_part2_10");
    registerField(fld_part3_salary, "fld_part3_salary");
    registerField(fld_part3_14, "fld_part3_14");
    registerField(fld_part3_salary_level4, "fld_part3_salary_level4");
    registerField(fld_part3_17, "fld_part3_17");
    registerField(fld_part3_TC, "fld_part3_TC");
    registerField(fld_bClaimPart4, "fld_bClaimPart4");
    registerField(fld_part4_line21, "fld_part4_line21");
    registerField(fld_EnhancedBasicTC, "fld_EnhancedBasicTC");
    registerField(fld_part4_28, "fld_part4_28");
    registerField(fld_EnhancedCompletionTC, "fld_EnhancedCompletionTC");
    registerField(fld_EnhancedTotalTC, "fld_EnhancedTotalTC");
}

TaxData_T1014_2::~TaxData_T1014_2() = default;

int TaxData_T1014_2::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_T1014_2_tab1>(makers, this);
}

int TaxData_T1014_2::Calculate01()
{
    // Each credit is 20 % of the salary, at most 5,250; the enhanced credit is half of them.
    const auto credit = [](double salary) {
        return std::min(0.2 * salary, 5250.0);
    };
    fld_part2_10 = credit(fld_part2_Salary.value);
    fld_BasicTC = fld_part2_10.value;
    fld_part3_14 = credit(fld_part3_salary.value);
    fld_part3_17 = credit(fld_part3_salary_level4.value);
    fld_part3_TC = fld_part3_14.value + fld_part3_17.value;
    fld_CompletionTC = fld_part3_TC.value;
    if (fld_bClaimPart4.IsChecked()) {
        fld_part4_28 = fld_part3_TC.value;
        fld_part4_line21 = fld_BasicTC.value;
        fld_EnhancedBasicTC = 0.5 * fld_BasicTC.value;
    } else {
        for (CFloatField *line : {&fld_part4_line21, &fld_part4_28, &fld_EnhancedBasicTC})
            line->value = 0.0;
    }
    fld_EnhancedCompletionTC = 0.5 * fld_part4_28.value;
    fld_EnhancedTotalTC = fld_EnhancedBasicTC.value + fld_EnhancedCompletionTC.value;
    fld_EnhancedTC = fld_EnhancedTotalTC.value;
    fld_TotalTC = fld_BasicTC.value + fld_CompletionTC.value + fld_EnhancedTC.value;
    return 0;
}

int TaxData_T1014_2::Validate(unsigned char, std::list<CString> &messages)
{
    return britishColumbiaResidenceChecked(*this, messages) ? 0 : 1;
}

void TaxData_T1014_2::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

#include "CTaxData_T1284.h"

#include "ProvincialPages.h"
#include "TaxForm_T1284_tab1.h"

CTaxData_T1284::CTaxData_T1284()
    : CTaxData_Form(Form::T1284)
{
    registerField(fld_name, "fld_name");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_homeaddr, "fld_homeaddr");
    registerField(fld_iGroupChoice, "fld_iGroupChoice");
    registerField(fld_group1, "fld_group1");
    registerField(fld_group2, "fld_group2");
    registerField(fld_group3, "fld_group3");
    registerField(fld_group4, "fld_group4");
    registerField(fld_iUseOneTimeEntryCredit, "fld_iUseOneTimeEntryCredit");
    registerField(fld_OneTime_A, "fld_OneTime_A");
    registerField(fld_OneTime_B, "fld_OneTime_B");
    registerField(fld_OneTime_C, "fld_OneTime_C");
    registerField(fld_OneTime_D, "fld_OneTime_D");
    registerField(fld_OneTimeEntryCredit, "fld_OneTimeEntryCredit");
    registerField(fld_AnnualCredit_A, "fld_AnnualCredit_A");
    registerField(fld_AnnualCredit_B, "fld_AnnualCredit_B");
    registerField(fld_AnnualCredit, "fld_AnnualCredit");
    registerField(fld_name_1, "fld_name_1");
    registerField(fld_EmployerName, "fld_EmployerName");
    registerField(fld_BusiAddr, "fld_BusiAddr");
    registerField(fld_duty, "fld_duty");
    registerField(fld_EmpCond_A, "fld_EmpCond_A");
    registerField(fld_EmpCond_B, "fld_EmpCond_B");
    registerField(fld_EmpCond_C, "fld_EmpCond_C");
    registerField(fld_EmployerName_1, "fld_EmployerName_1");
    registerField(fld_AuthPersonName, "fld_AuthPersonName");
    registerField(fld_date, "fld_date");
    registerField(fld_phone, "fld_phone");
}

CTaxData_T1284::~CTaxData_T1284() = default;

int CTaxData_T1284::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_T1284_tab1>(makers, this);
}

int CTaxData_T1284::Validate(unsigned char, std::list<CString> &messages)
{
    constexpr int notAnswered = -1;
    const std::size_t before = messages.size();
    if (fld_iGroupChoice.value < 0)
        messages.push_back(CString("Please choose eligible trade occupation in part 2."));
    const CIntField *oneTime[] = {&fld_OneTime_A, &fld_OneTime_B, &fld_OneTime_C, &fld_OneTime_D};
    const auto any = [&oneTime](int answer) {
        for (const CIntField *question : oneTime) {
            if (question->value == answer)
                return true;
        }
        return false;
    };
    if (any(notAnswered))
        messages.push_back(CString("Please answer all the questions in part 3 on page 1."));
    if (any(1)
        && (fld_AnnualCredit_A.value == notAnswered || fld_AnnualCredit_B.value == notAnswered))
        messages.push_back(CString("Please answer all the questions in part 4 on page 2."));
    return int(messages.size() - before);
}

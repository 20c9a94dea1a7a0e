#include "CTaxData_T1284.h"

#include "ProvincialPages.h"
#include "TaxForm_T1284_tab1.h"

CTaxData_T1284::CTaxData_T1284()
    : CTaxData_Form(Form::T1284)
{ }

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

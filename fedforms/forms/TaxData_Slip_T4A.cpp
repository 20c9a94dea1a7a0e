#include "TaxData_Slip_T4A.h"

#include "TaxForm_Slip_T4A_tab1.h"
#include "TaxForm_Slip_T4A_tab2.h"
#include "WorksheetAmounts.h"

TaxData_Slip_T4A::TaxData_Slip_T4A()
    : CTaxData_Form(Slip::T4A)
{
    setObjectKind(KindSlip);
    registerField(box_title, "box_title");
    registerField(box_spouseofdeath, "box_spouseofdeath");
    registerField(box_isIndian, "box_isIndian");
    registerField(box_15, "box_15");
    registerField(box_16, "box_16");
    registerField(box_18, "box_18");
    registerField(box_20, "box_20");
    registerField(box_22, "box_22");
    registerField(box_24, "box_24");
    registerField(box_28, "box_28");
    registerField(box_not_5345, "box_not_5345");
    registerField(box_24_6810, "box_24_6810");
    registerField(box_28_included, "box_28_included");
    registerField(box_ws_28_6811, "box_ws_28_6811");
    registerField(box_ws_28_6810, "box_ws_28_6810");
    registerField(box_30, "box_30");
    registerField(box_30_NotIncome, "box_30_NotIncome");
    registerField(box_32, "box_32");
    registerField(box_fn_rpp, "box_fn_rpp");
    registerField(box_32_CanNotClaimLine207, "box_32_CanNotClaimLine207");
    registerField(box_34, "box_34");
    registerField(box_37, "box_37");
    registerField(box_40, "box_40");
    registerField(box_42, "box_42");
    registerField(box_46, "box_46");
    registerField(box_48, "box_48");
    registerField(box_104, "box_104");
    registerField(box_28_code04_researchexp, "box_28_code04_researchexp");
    registerField(box_105, "box_105");
    registerField(box_105_edueligible, "box_105_edueligible");
    registerField(box_106, "box_106");
    registerField(box_107, "box_107");
    registerField(box_109, "box_109");
    registerField(box_117, "box_117");
    registerField(box_wageloss_premium_9916, "box_wageloss_premium_9916");
    registerField(box_118, "box_118");
    registerField(box_119, "box_119");
    registerField(box_123, "box_123");
    registerField(box_124_iForZoneAorB, "box_124_iForZoneAorB");
    registerField(box_124, "box_124");
    registerField(box_125, "box_125");
    registerField(box_127, "box_127");
    registerField(box_128, "box_128");
    registerField(box_129, "box_129");
    registerField(box_130, "box_130");
    registerField(box_131, "box_131");
    registerField(box_132, "box_132");
    registerField(box_133, "box_133");
    registerField(box_134, "box_134");
    registerField(box_135, "box_135");
    registerField(box_135_claimed, "box_135_claimed");
    registerField(box_136, "box_136");
    registerField(box_150, "box_150");
    registerField(box_152, "box_152");
    registerField(box_154, "box_154");
    registerField(box_156, "box_156");
    registerField(box_194, "box_194");
    registerField(box_196, "box_196");
    registerField(box_197, "box_197");
    registerField(box_198, "box_198");
    registerField(box_199, "box_199");
    registerField(box_200, "box_200");
    registerField(box_201, "box_201");
    registerField(box_202, "box_202");
    registerField(box_203, "box_203");
    registerField(box_204, "box_204");
    registerField(box_205, "box_205");
    registerField(box_210, "box_210");
    registerField(box_211, "box_211");
}

TaxData_Slip_T4A::~TaxData_Slip_T4A() = default;

int TaxData_Slip_T4A::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent)
{
    pages.push_back(new TaxForm_Slip_T4A_tab1(1, this, parent));
    pages.push_back(new TaxForm_Slip_T4A_tab2("Box 152 and Up", this, parent));
    return 1;
}

void TaxData_Slip_T4A::GetDisplayName(CString &name)
{
    CTaxData_Form::GetDisplayName(name);
    if (!box_title.value.IsEmpty())
        name = box_title.value;
}

int TaxData_Slip_T4A::Calculate02()
{
    // The box 28 parts for supporting fields 68100 and 68110 are no longer entered.
    box_ws_28_6811 = 0.0;
    box_ws_28_6810 = 0.0;
    resetNegative(box_124);
    return 0;
}

int TaxData_Slip_T4A::Validate(unsigned char, std::list<CString> &messages)
{
    if (box_15.IsEmptyIfRemoveBlank())
        return 0;
    const QChar first = box_15.value.GetAt(0);
    if (first >= QLatin1Char('1') && first <= QLatin1Char('5'))
        return 0;
    messages.push_back("Box 15 value can only be from '1' to '5'.");
    return 1;
}

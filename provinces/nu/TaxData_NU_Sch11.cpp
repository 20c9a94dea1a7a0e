#include "TaxData_NU_Sch11.h"

#include "MathUtils.h"
#include "ProvincialPages.h"
#include "ProvincialSch11Data.h"
#include "TaxForm_NU_Sch11_tab1.h"

#include <algorithm>

TaxData_NU_Sch11::TaxData_NU_Sch11()
    : ProvincialSch11Form(Form::NU_S11)
{
    registerField(fld_1, "fld_1");
    registerField(fld_2, "fld_2");
    registerField(fld_ColB_Edu_Month, "fld_ColB_Edu_Month");
    registerField(fld_ColB_Edu, "fld_ColB_Edu");
    registerField(fld_ColB_Txt_Month, "fld_ColB_Txt_Month");
    registerField(fld_ColB_Txt, "fld_ColB_Txt");
    registerField(fld_5916, "fld_5916");
    registerField(fld_ColC_Edu_Month, "fld_ColC_Edu_Month");
    registerField(fld_ColC_Edu, "fld_ColC_Edu");
    registerField(fld_ColC_Txt_Month, "fld_ColC_Txt_Month");
    registerField(fld_ColC_Txt, "fld_ColC_Txt");
    registerField(fld_5918, "fld_5918");
    registerField(fld_5, "fld_5");
    registerField(fld_6, "fld_6");
    registerField(fld_7, "fld_7");
    registerField(fld_8, "fld_8");
    registerField(fld_9, "fld_9");
    registerField(fld_10, "fld_10");
    registerField(fld_11, "fld_11");
    registerField(fld_12, "fld_12");
    registerField(fld_13, "fld_13");
    registerField(fld_14, "fld_14");
    registerField(fld_15, "fld_15");
    registerField(fld_16, "fld_16");
    registerField(fld_17, "fld_17");
    registerField(fld_18, "fld_18");
    registerField(fld_19, "fld_19");
    registerField(fld_20, "fld_20");
    registerField(fld_21, "fld_21");
    setCarryForwardLines(fld_1, fld_21, &fld_20);
}

TaxData_NU_Sch11::~TaxData_NU_Sch11() = default;

int TaxData_NU_Sch11::getUIPageMakers(std::vector<PageMaker> &makers)
{
    return appendProvincialPageMakers<TaxForm_NU_Sch11_tab1>(makers, this);
}

int TaxData_NU_Sch11::Validate(unsigned char, std::list<CString> &messages)
{
    return ProvincialSch11Data::validateMonths(fld_ColB_Edu_Month.value,
        fld_ColC_Edu_Month.value,
        "Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12.",
        messages);
}

int TaxData_NU_Sch11::Calculate01()
{
    constexpr double monthsInYear = 12.0;
    fld_1.value = std::max(fld_1.value, 0.0);
    fld_2.value = std::max(fld_2.value, 0.0);
    fld_ColB_Edu_Month.value = std::clamp(fld_ColB_Edu_Month.value, 0.0, monthsInYear);
    fld_ColC_Edu_Month.value = std::clamp(fld_ColC_Edu_Month.value, 0.0, monthsInYear);
    if (m_fedBox32005) {
        // Every month counts at the full-time rates, so the total may pass twelve.
        fld_ColC_Edu_Month.value += fld_ColB_Edu_Month.value;
        fld_ColB_Edu_Month.value = 0.0;
    }
    fld_ColB_Txt_Month = fld_ColB_Edu_Month.value;
    fld_ColC_Txt_Month = fld_ColC_Edu_Month.value;

    // Lines 3 to 8: education 120 and 400 a month, textbooks 20 and 65 a month.
    fld_ColB_Edu = 120.0 * fld_ColB_Edu_Month.value;
    fld_ColB_Txt = 20.0 * fld_ColB_Txt_Month.value;
    fld_5916 = fld_ColB_Edu.value + fld_ColB_Txt.value;
    fld_ColC_Edu = 400.0 * fld_ColC_Edu_Month.value;
    fld_ColC_Txt = 65.0 * fld_ColC_Txt_Month.value;
    fld_5918 = fld_ColC_Edu.value + fld_ColC_Txt.value;

    fld_5 = fld_2.value + fld_5916.value + fld_5918.value;
    writeNumberedLines(
        *this, tuitionClaim(fld_1.value, fld_5.value, fld_7.value, fld_8.value, fld_20.value));
    return 0;
}

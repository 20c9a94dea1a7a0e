#include "TaxData_T2017New.h"

#include "FormPageMaker.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_T2017New_tab1.h"
#include "TaxForm_T2017New_tab2.h"

TaxData_T2017New::TaxData_T2017New()
    : CTaxData_Form(Form::T2017)
{ }

TaxData_T2017New::~TaxData_T2017New() = default;

int TaxData_T2017New::Calculate01()
{
    // A reserve larger this year than last year lowers the total: nothing is clamped.
    fld_after_6684 = fld_66815.value - fld_6684.value;
    fld_B1 = fld_66843.value - fld_66844.value;
    fld_LineC = fld_after_6684.value + fld_B1.value;
    fld_LineE = fld_66883.value - fld_6685.value;
    fld_tempG = fld_6691.value - fld_6692.value;
    fld_LineH = fld_6696.value - fld_6699.value;
    fld_Line12 = fld_LineC.value + fld_LineE.value;
    fld_Line14.value = fld_Line12.value;
    fld_LineI = fld_Line12.value + fld_tempG.value + fld_LineH.value;
    fld_LineI_print.value = fld_LineI.value;
    fld_6706 = fld_LineI.value + fld_6703.value;
    return 0;
}

// Each page is built when its tab is first shown.
int TaxData_T2017New::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T2017New_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2017New_tab2>(2, this));
    return static_cast<int>(makers.size());
}

void TaxData_T2017New::Warning(std::list<CString> &messages)
{
    if (isNonZeroAmount(fld_66848.value))
        messages.push_back("Please confirm there was an entry in field 66848 of form T2017 on your "
                           "return for the first previous tax year.");
}

int TaxData_T2017New::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const auto notGreater = [&messages](const CFloatField &field,
                                const CFloatField &limit,
                                const char *fieldName,
                                const char *limitName) {
        if (amountExceeds(field.value, limit.value))
            messages.push_back(
                CString::asprintf("%s cannot be greater than %s.", fieldName, limitName));
    };
    const auto needed
        = [&messages](const CFloatField &given, const CFloatField &required, const char *what) {
              if (isNonZeroAmount(given.value) && isZeroAmount(required.value))
                  messages.push_back(CString::asprintf("There should be an amount in %s.", what));
          };
    notGreater(fld_6684, fld_66815, "Field 66840", "field 66815");
    notGreater(fld_66848, fld_6684, "Field 66848", "field 66840");
    notGreater(fld_66905, fld_6685, "Field 66905", "field 66850");
    needed(fld_66848, fld_66815, "field 66815 since there is an amount in field 66848");
    needed(fld_66905, fld_66883, "field 66883 since there is an amount in field 66905");
    return int(messages.size() - before);
}

void TaxData_T2017New::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(66815, fld_66815, param);
    NETFILE_DOLLAR_FIELD_Func(66840, fld_6684, param);
    NETFILE_DOLLAR_FIELD_Func(66843, fld_66843, param);
    NETFILE_DOLLAR_FIELD_Func(66844, fld_66844, param);
    NETFILE_DOLLAR_FIELD_Func(66848, fld_66848, param);
    NETFILE_DOLLAR_FIELD_Func(66883, fld_66883, param);
    NETFILE_DOLLAR_FIELD_Func(66850, fld_6685, param);
    NETFILE_DOLLAR_FIELD_Func(66905, fld_66905, param);
    NETFILE_DOLLAR_FIELD_Func(66910, fld_6691, param);
    NETFILE_DOLLAR_FIELD_Func(66920, fld_6692, param);
    NETFILE_DOLLAR_FIELD_Func(66960, fld_6696, param);
    NETFILE_DOLLAR_FIELD_Func(66990, fld_6699, param);
    NETFILE_DOLLAR_FIELD_Func(67030, fld_6703, param);
    NETFILE_DOLLAR_FIELD_Func(67060, fld_6706, param);
}

#include "TaxData_T1170.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "TaxForm_T1170_tab1.h"

#include <string>

TaxData_T1170::TaxData_T1170()
    : CTaxData_Form(Form::T1170)
{
    registerField(fld_share_num_1, "fld_share_num_1");
    registerField(fld_share_name_1, "fld_share_name_1");
    registerField(fld_share_year_1, "fld_share_year_1");
    registerField(fld_share_disposition_1, "fld_share_disposition_1");
    registerField(fld_share_costbase_1, "fld_share_costbase_1");
    registerField(fld_share_outlays_1, "fld_share_outlays_1");
    registerField(fld_share_gain_1, "fld_share_gain_1");
    registerField(fld_share_eligibleamt_1, "fld_share_eligibleamt_1");
    registerField(fld_share_col7_1, "fld_share_col7_1");
    registerField(fld_share_col8_1, "fld_share_col8_1");
    registerField(fld_share_num_2, "fld_share_num_2");
    registerField(fld_share_name_2, "fld_share_name_2");
    registerField(fld_share_year_2, "fld_share_year_2");
    registerField(fld_share_disposition_2, "fld_share_disposition_2");
    registerField(fld_share_costbase_2, "fld_share_costbase_2");
    registerField(fld_share_outlays_2, "fld_share_outlays_2");
    registerField(fld_share_gain_2, "fld_share_gain_2");
    registerField(fld_share_eligibleamt_2, "fld_share_eligibleamt_2");
    registerField(fld_share_col7_2, "fld_share_col7_2");
    registerField(fld_share_col8_2, "fld_share_col8_2");
    registerField(fld_share_num_3, "fld_share_num_3");
    registerField(fld_share_name_3, "fld_share_name_3");
    registerField(fld_share_year_3, "fld_share_year_3");
    registerField(fld_share_disposition_3, "fld_share_disposition_3");
    registerField(fld_share_costbase_3, "fld_share_costbase_3");
    registerField(fld_share_outlays_3, "fld_share_outlays_3");
    registerField(fld_share_gain_3, "fld_share_gain_3");
    registerField(fld_share_eligibleamt_3, "fld_share_eligibleamt_3");
    registerField(fld_share_col7_3, "fld_share_col7_3");
    registerField(fld_share_col8_3, "fld_share_col8_3");
    registerField(fld_share_num_4, "fld_share_num_4");
    registerField(fld_share_name_4, "fld_share_name_4");
    registerField(fld_share_year_4, "fld_share_year_4");
    registerField(fld_share_disposition_4, "fld_share_disposition_4");
    registerField(fld_share_costbase_4, "fld_share_costbase_4");
    registerField(fld_share_outlays_4, "fld_share_outlays_4");
    registerField(fld_share_gain_4, "fld_share_gain_4");
    registerField(fld_share_eligibleamt_4, "fld_share_eligibleamt_4");
    registerField(fld_share_col7_4, "fld_share_col7_4");
    registerField(fld_share_col8_4, "fld_share_col8_4");
    registerField(fld_share_num_5, "fld_share_num_5");
    registerField(fld_share_name_5, "fld_share_name_5");
    registerField(fld_share_year_5, "fld_share_year_5");
    registerField(fld_share_disposition_5, "fld_share_disposition_5");
    registerField(fld_share_costbase_5, "fld_share_costbase_5");
    registerField(fld_share_outlays_5, "fld_share_outlays_5");
    registerField(fld_share_gain_5, "fld_share_gain_5");
    registerField(fld_share_eligibleamt_5, "fld_share_eligibleamt_5");
    registerField(fld_share_col7_5, "fld_share_col7_5");
    registerField(fld_share_col8_5, "fld_share_col8_5");
    registerField(fld_share_num_6, "fld_share_num_6");
    registerField(fld_share_name_6, "fld_share_name_6");
    registerField(fld_share_year_6, "fld_share_year_6");
    registerField(fld_share_disposition_6, "fld_share_disposition_6");
    registerField(fld_share_costbase_6, "fld_share_costbase_6");
    registerField(fld_share_outlays_6, "fld_share_outlays_6");
    registerField(fld_share_gain_6, "fld_share_gain_6");
    registerField(fld_share_eligibleamt_6, "fld_share_eligibleamt_6");
    registerField(fld_share_col7_6, "fld_share_col7_6");
    registerField(fld_share_col8_6, "fld_share_col8_6");
    registerField(fld_68220, "fld_68220");
    registerField(fld_68230, "fld_68230");
    registerField(fld_share_col8_total, "fld_share_col8_total");
    registerField(fld_bond_facevalue_1, "fld_bond_facevalue_1");
    registerField(fld_maturitydate_1, "fld_maturitydate_1");
    registerField(fld_issuer_1, "fld_issuer_1");
    registerField(fld_bond_year_1, "fld_bond_year_1");
    registerField(fld_bond_disposition_1, "fld_bond_disposition_1");
    registerField(fld_bond_costbase_1, "fld_bond_costbase_1");
    registerField(fld_bond_outlays_1, "fld_bond_outlays_1");
    registerField(fld_bond_gain_1, "fld_bond_gain_1");
    registerField(fld_bond_eligibleamt_1, "fld_bond_eligibleamt_1");
    registerField(fld_bond_col7_1, "fld_bond_col7_1");
    registerField(fld_bond_col8_1, "fld_bond_col8_1");
    registerField(fld_bond_facevalue_2, "fld_bond_facevalue_2");
    registerField(fld_maturitydate_2, "fld_maturitydate_2");
    registerField(fld_issuer_2, "fld_issuer_2");
    registerField(fld_bond_year_2, "fld_bond_year_2");
    registerField(fld_bond_disposition_2, "fld_bond_disposition_2");
    registerField(fld_bond_costbase_2, "fld_bond_costbase_2");
    registerField(fld_bond_outlays_2, "fld_bond_outlays_2");
    registerField(fld_bond_gain_2, "fld_bond_gain_2");
    registerField(fld_bond_eligibleamt_2, "fld_bond_eligibleamt_2");
    registerField(fld_bond_col7_2, "fld_bond_col7_2");
    registerField(fld_bond_col8_2, "fld_bond_col8_2");
    registerField(fld_bond_facevalue_3, "fld_bond_facevalue_3");
    registerField(fld_maturitydate_3, "fld_maturitydate_3");
    registerField(fld_issuer_3, "fld_issuer_3");
    registerField(fld_bond_year_3, "fld_bond_year_3");
    registerField(fld_bond_disposition_3, "fld_bond_disposition_3");
    registerField(fld_bond_costbase_3, "fld_bond_costbase_3");
    registerField(fld_bond_outlays_3, "fld_bond_outlays_3");
    registerField(fld_bond_gain_3, "fld_bond_gain_3");
    registerField(fld_bond_eligibleamt_3, "fld_bond_eligibleamt_3");
    registerField(fld_bond_col7_3, "fld_bond_col7_3");
    registerField(fld_bond_col8_3, "fld_bond_col8_3");
    registerField(fld_bond_facevalue_4, "fld_bond_facevalue_4");
    registerField(fld_maturitydate_4, "fld_maturitydate_4");
    registerField(fld_issuer_4, "fld_issuer_4");
    registerField(fld_bond_year_4, "fld_bond_year_4");
    registerField(fld_bond_disposition_4, "fld_bond_disposition_4");
    registerField(fld_bond_costbase_4, "fld_bond_costbase_4");
    registerField(fld_bond_outlays_4, "fld_bond_outlays_4");
    registerField(fld_bond_gain_4, "fld_bond_gain_4");
    registerField(fld_bond_eligibleamt_4, "fld_bond_eligibleamt_4");
    registerField(fld_bond_col7_4, "fld_bond_col7_4");
    registerField(fld_bond_col8_4, "fld_bond_col8_4");
    registerField(fld_bond_facevalue_5, "fld_bond_facevalue_5");
    registerField(fld_maturitydate_5, "fld_maturitydate_5");
    registerField(fld_issuer_5, "fld_issuer_5");
    registerField(fld_bond_year_5, "fld_bond_year_5");
    registerField(fld_bond_disposition_5, "fld_bond_disposition_5");
    registerField(fld_bond_costbase_5, "fld_bond_costbase_5");
    registerField(fld_bond_outlays_5, "fld_bond_outlays_5");
    registerField(fld_bond_gain_5, "fld_bond_gain_5");
    registerField(fld_bond_eligibleamt_5, "fld_bond_eligibleamt_5");
    registerField(fld_bond_col7_5, "fld_bond_col7_5");
    registerField(fld_bond_col8_5, "fld_bond_col8_5");
    registerField(fld_bond_facevalue_6, "fld_bond_facevalue_6");
    registerField(fld_maturitydate_6, "fld_maturitydate_6");
    registerField(fld_issuer_6, "fld_issuer_6");
    registerField(fld_bond_year_6, "fld_bond_year_6");
    registerField(fld_bond_disposition_6, "fld_bond_disposition_6");
    registerField(fld_bond_costbase_6, "fld_bond_costbase_6");
    registerField(fld_bond_outlays_6, "fld_bond_outlays_6");
    registerField(fld_bond_gain_6, "fld_bond_gain_6");
    registerField(fld_bond_eligibleamt_6, "fld_bond_eligibleamt_6");
    registerField(fld_bond_col7_6, "fld_bond_col7_6");
    registerField(fld_bond_col8_6, "fld_bond_col8_6");
    registerField(fld_68240, "fld_68240");
    registerField(fld_68250, "fld_68250");
    registerField(fld_bond_col8_total, "fld_bond_col8_total");
    registerField(fld_land_addr_1, "fld_land_addr_1");
    registerField(fld_land_year_1, "fld_land_year_1");
    registerField(fld_land_disposition_1, "fld_land_disposition_1");
    registerField(fld_land_costbase_1, "fld_land_costbase_1");
    registerField(fld_land_outlays_1, "fld_land_outlays_1");
    registerField(fld_land_gain_1, "fld_land_gain_1");
    registerField(fld_land_eligibleamt_1, "fld_land_eligibleamt_1");
    registerField(fld_land_col7_1, "fld_land_col7_1");
    registerField(fld_land_col8_1, "fld_land_col8_1");
    registerField(fld_land_addr_2, "fld_land_addr_2");
    registerField(fld_land_year_2, "fld_land_year_2");
    registerField(fld_land_disposition_2, "fld_land_disposition_2");
    registerField(fld_land_costbase_2, "fld_land_costbase_2");
    registerField(fld_land_outlays_2, "fld_land_outlays_2");
    registerField(fld_land_gain_2, "fld_land_gain_2");
    registerField(fld_land_eligibleamt_2, "fld_land_eligibleamt_2");
    registerField(fld_land_col7_2, "fld_land_col7_2");
    registerField(fld_land_col8_2, "fld_land_col8_2");
    registerField(fld_land_addr_3, "fld_land_addr_3");
    registerField(fld_land_year_3, "fld_land_year_3");
    registerField(fld_land_disposition_3, "fld_land_disposition_3");
    registerField(fld_land_costbase_3, "fld_land_costbase_3");
    registerField(fld_land_outlays_3, "fld_land_outlays_3");
    registerField(fld_land_gain_3, "fld_land_gain_3");
    registerField(fld_land_eligibleamt_3, "fld_land_eligibleamt_3");
    registerField(fld_land_col7_3, "fld_land_col7_3");
    registerField(fld_land_col8_3, "fld_land_col8_3");
    registerField(fld_land_addr_4, "fld_land_addr_4");
    registerField(fld_land_year_4, "fld_land_year_4");
    registerField(fld_land_disposition_4, "fld_land_disposition_4");
    registerField(fld_land_costbase_4, "fld_land_costbase_4");
    registerField(fld_land_outlays_4, "fld_land_outlays_4");
    registerField(fld_land_gain_4, "fld_land_gain_4");
    registerField(fld_land_eligibleamt_4, "fld_land_eligibleamt_4");
    registerField(fld_land_col7_4, "fld_land_col7_4");
    registerField(fld_land_col8_4, "fld_land_col8_4");
    registerField(fld_land_addr_5, "fld_land_addr_5");
    registerField(fld_land_year_5, "fld_land_year_5");
    registerField(fld_land_disposition_5, "fld_land_disposition_5");
    registerField(fld_land_costbase_5, "fld_land_costbase_5");
    registerField(fld_land_outlays_5, "fld_land_outlays_5");
    registerField(fld_land_gain_5, "fld_land_gain_5");
    registerField(fld_land_eligibleamt_5, "fld_land_eligibleamt_5");
    registerField(fld_land_col7_5, "fld_land_col7_5");
    registerField(fld_land_col8_5, "fld_land_col8_5");
    registerField(fld_land_addr_6, "fld_land_addr_6");
    registerField(fld_land_year_6, "fld_land_year_6");
    registerField(fld_land_disposition_6, "fld_land_disposition_6");
    registerField(fld_land_costbase_6, "fld_land_costbase_6");
    registerField(fld_land_outlays_6, "fld_land_outlays_6");
    registerField(fld_land_gain_6, "fld_land_gain_6");
    registerField(fld_land_eligibleamt_6, "fld_land_eligibleamt_6");
    registerField(fld_land_col7_6, "fld_land_col7_6");
    registerField(fld_land_col8_6, "fld_land_col8_6");
    registerField(fld_68251, "fld_68251");
    registerField(fld_68252, "fld_68252");
    registerField(fld_land_col8_total, "fld_land_col8_total");
}

TaxData_T1170::~TaxData_T1170() = default;

namespace {

CFloatField &amountOf(const CTaxData_Form &form, const std::string &key)
{
    auto *field = dynamic_cast<CFloatField *>(form.FindField(key));
    Q_ASSERT(field);
    return *field;
}

// Splits each gift's gain by the eligible share of its proceeds; returns the column-8 total and
// sets the proceeds and column-7 totals.
double calculateGifts(const CTaxData_Form &form,
    const std::string &section,
    CFloatField &proceeds,
    CFloatField &column7)
{
    double proceedsTotal = 0.0;
    double column7Total = 0.0;
    double column8Total = 0.0;
    const int rows = 6;
    for (int n = 1; n <= rows; ++n) {
        const auto cell = [&](const char *column) -> CFloatField & {
            return amountOf(form, "fld_" + section + "_" + column + "_" + std::to_string(n));
        };
        CFloatField &disposition = cell("disposition");
        CFloatField &gain = cell("gain");
        CFloatField &col7 = cell("col7");
        CFloatField &col8 = cell("col8");
        gain = disposition.value - cell("costbase").value - cell("outlays").value;
        if (isZeroAmount(disposition.value)) {
            col7.value = 0.0;
            col8.value = 0.0;
        } else {
            col7 = gain.value * cell("eligibleamt").value / disposition.value;
            col8 = gain.value - col7.value;
        }
        proceedsTotal += disposition.value;
        column7Total += col7.value;
        column8Total += col8.value;
    }
    proceeds = proceedsTotal;
    column7 = column7Total;
    return column8Total;
}

} // namespace

int TaxData_T1170::Calculate01()
{
    fld_share_col8_total = calculateGifts(*this, "share", fld_68220, fld_68230);
    fld_bond_col8_total = calculateGifts(*this, "bond", fld_68240, fld_68250);
    fld_land_col8_total = calculateGifts(*this, "land", fld_68251, fld_68252);
    m_totalGain50
        = fld_share_col8_total.value + fld_bond_col8_total.value + fld_land_col8_total.value;
    return 0;
}

int TaxData_T1170::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_T1170_tab1(1, this, owner));
    return 1;
}

int TaxData_T1170::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const auto pair = [&messages](const CFloatField &a, const CFloatField &b, const char *text) {
        if (isZeroAmount(a.value) != isZeroAmount(b.value))
            messages.push_back(text);
    };
    pair(fld_68220, fld_68230, "Field 68230 must co-exist with field 68220.");
    pair(fld_68240, fld_68250, "Field 68240 must co-exist with field 68250.");
    pair(fld_68251, fld_68252, "Field 68251 must co-exist with field 68252.");
    return int(messages.size() - before);
}

void TaxData_T1170::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    NETFILE_DOLLAR_FIELD_Func(68220, fld_68220, param);
    NETFILE_DOLLAR_FIELD_Func(68230, fld_68230, param);
    NETFILE_DOLLAR_FIELD_Func(68240, fld_68240, param);
    NETFILE_DOLLAR_FIELD_Func(68250, fld_68250, param);
    NETFILE_DOLLAR_FIELD_Func(68251, fld_68251, param);
    NETFILE_DOLLAR_FIELD_Func(68252, fld_68252, param);
}

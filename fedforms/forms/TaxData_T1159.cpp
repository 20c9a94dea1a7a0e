#include "TaxData_T1159.h"

#include "FederalYear.h"
#include "FormPageMaker.h"
#include "TaxForm_T1159_Page1.h"
#include "TaxForm_T1159_Page2.h"

#include "MathUtils.h"
#include "NonResidentSurtax.h"
#include "Validators.h"

STRUCT_TAX_STAIRS_JURISDICTION TaxData_T1159::m_taxStairs;

TaxData_T1159::TaxData_T1159()
    : CTaxData_Form(Form::T1159)
{
    initTaxStairs();
}

TaxData_T1159::~TaxData_T1159() = default;

void TaxData_T1159::initTaxStairs()
{
    if (m_taxStairs.LevelCount() > 0)
        return;
    CurrentFederalYear.fillStairs(m_taxStairs);
}

int TaxData_T1159::CalcFedTaxRaw()
{
    FieldRows<ChartCell, kChartColumns> *const chart[]
        = {&fld_33_cells, &fld_35_cells, &fld_37_cells, &fld_39_cells};
    for (auto *line : chart) {
        for (ChartCell &cell : *line)
            cell.amount = 0.0;
    }

    const double taxable = fld_T1F260.value;
    m_taxStairs.CalcAlgoForSetFieldsToCalcTax(
        taxable, fld_fedtax_baseamt.value, fld_fedtax_rate.value, fld_fedtax_basetax.value);
    fld_after_baseamt = taxable - fld_fedtax_baseamt.value;
    fld_after_rate = fld_after_baseamt.value * fld_fedtax_rate.value;
    fld_after_basetax = fld_after_rate.value + fld_fedtax_basetax.value;

    const int column = CurrentFederalYear.bracketColumn(taxable);
    chart[0]->row(column + 1).amount = taxable;
    chart[1]->row(column + 1).amount = fld_after_baseamt.value;
    chart[2]->row(column + 1).amount = fld_after_rate.value;
    chart[3]->row(column + 1).amount = fld_after_basetax.value;
    return 0;
}

int TaxData_T1159::Calculate01(bool)
{
    keepCAPostCodeCanonical(fld_PostCode);
    fld_150 = fld_NetInc.value;
    // The total of support payments is raised to the allowable amount, so the deduction stands.
    if (fld_220.value > fld_230.value)
        fld_230 = fld_220.value;
    fld_233 = fld_220.value + fld_208.value + fld_232.value;
    fld_T1F260 = fld_150.value - fld_233.value;
    if (fld_T1F260.value < 0.0)
        fld_T1F260 = 0.0;

    CalcFedTaxRaw();
    fld_FedTax2 = fld_after_basetax.value;

    // Part 2: tax after the minimum tax carryover, plus the 48 % surtax for non-residents.
    fld_after_427 = fld_after_basetax.value - fld_427.value;
    if (fld_after_427.value < 0.0) {
        fld_after_427 = 0.0;
        fld_b4_FedTax = 0.0;
    } else {
        fld_b4_FedTax = fld_after_427.value * NonResidentSurtax::rate;
    }
    fld_FedTax = fld_after_427.value + fld_b4_FedTax.value;
    fld_435 = fld_FedTax.value;

    fld_482 = fld_437.value + fld_476.value;
    fld_483 = fld_435.value - fld_482.value;
    const double difference = fld_483.value;
    if (isPositiveAmount(difference)) {
        fld_484 = 0.0;
        fld_485 = difference;
    } else if (isNotNegativeAmount(difference)) {
        fld_484 = 0.0;
        fld_485 = 0.0;
    } else {
        fld_485 = 0.0;
        fld_484 = -difference;
    }
    return 0;
}

void TaxData_T1159::takeRentalStatements(const RentalIncome &rents)
{
    m_rentsFromStatements = rents.any();
    if (!rents.any())
        return;
    fld_TotalInc = rents.gross();
    fld_NetInc = rents.net();
}

void TaxData_T1159::takeNR4Slips(bool any, double taxWithheld)
{
    m_taxWithheldFromSlips = any;
    if (any)
        fld_437 = taxWithheld;
}

bool TaxData_T1159::getFedStringClaimed(int id, CString &out) const
{
    switch (id) {
    case 1:
        out = fld_SinNum.value;
        return true;
    case 11:
        out = fld_FirstName.value;
        return true;
    case 12:
        out = fld_LastName.value;
        return true;
    case 17:
        out = fld_FirstName.value + " " + fld_LastName.value;
        return true;
    case 19:
        out = fld_Phone.value;
        return true;
    default:
        return false;
    }
}

bool TaxData_T1159::getFedAmountClaimed(int id, double &out) const
{
    const CFloatField *field = nullptr;
    switch (id) {
    case 150:
        field = &fld_150;
        break;
    case 236:
        field = &fld_NetInc;
        break;
    case 260:
        field = &fld_T1F260;
        break;
    case 483:
        field = &fld_483;
        break;
    case 484:
        field = &fld_484;
        break;
    case 485:
        field = &fld_485;
        break;
    default:
        return false;
    }
    out = field->value;
    return true;
}

// Each page is built when its tab is first shown.
int TaxData_T1159::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T1159_Page1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T1159_Page2>(2, this));
    return static_cast<int>(makers.size());
}

#include "TaxData_T1206New.h"

#include "TaxForm_T1206New_tab1.h"
#include "TaxForm_T1206New_tab2.h"
#include "TaxForm_T1206New_tab3.h"

#include "CRateField.h"
#include "MathUtils.h"
#include "NetfileWriters.h"
#include "ReturnKindForms.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

double notBelowZero(double v)
{
    return v < 0.0 ? 0.0 : v;
}

} // namespace

TaxData_T1206New::TaxData_T1206New()
    : CTaxData_Form(Form::T1206)
{ }

TaxData_T1206New::~TaxData_T1206New() = default;

TaxData_T1206New::ProvincialRates TaxData_T1206New::ratesOf(int jurisdiction)
{
    // Quebec, non-residents and sections 216 and 217 have no provincial split-income tax here.
    const auto &table = CurrentFederalYear.splitIncomeRates;
    if (jurisdiction < 0 || jurisdiction >= int(table.size()))
        return table[0];
    return table[jurisdiction];
}

int TaxData_T1206New::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_T1206New_tab1(1, this, owner));
    pages.push_back(new TaxForm_T1206New_tab2(2, this, owner));
    pages.push_back(new TaxForm_T1206New_tab3(3, this, owner));
    return 1;
}

void TaxData_T1206New::fileWith(ReturnKind kind)
{
    const bool toldAnother = kind != m_returnKind;
    m_returnKind = kind;
    if (!keptOff()) {
        m_linesNil = false;
        return;
    }
    // Nothing works the lines of a form kept off: once nil they stay so.
    if (m_linesNil && !toldAnother)
        return;
    m_linesNil = true;
    // What the person entered stays for a return of another kind; what the form works, and the
    // net income the return hands it, is nil.
    for (CField *field : fields()) {
        if (auto *amount = dynamic_cast<CFloatField *>(field); amount && amount->IsCalc())
            *amount = 0.0;
    }
    fld_NetInc = 0.0;
}

bool TaxData_T1206New::keptOff() const
{
    return ReturnKindForms::filing(m_returnKind, Form::T1206) == ReturnKindForms::Filing::KeepsOff;
}

CString TaxData_T1206New::whyKeptOff(ReturnKind kind)
{
    if (ReturnKindForms::filing(kind, Form::T1206) != ReturnKindForms::Filing::KeepsOff)
        return CString();
    return QCoreApplication::translate("CTaxData_Form",
        "You do not file Form T1206 (tax on split income): it is for a person resident in Canada "
        "at the end of the year, and %1, so the return takes none of its amounts.")
        .arg(QString::fromLatin1(ReturnKinds::whatItIs(kind)));
}

void TaxData_T1206New::Warning(std::list<CString> &messages)
{
    const CString why = refusedLine();
    if (!why.IsEmpty())
        messages.push_back(why);
}

void TaxData_T1206New::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    // A form the return takes nothing of files no line.
    if (keptOff())
        return;
    NETFILE_DOLLAR_FIELD_Func(68330, fld_6835, param);
    NETFILE_DOLLAR_FIELD_Func(68340, fld_6834, param);
    NETFILE_DOLLAR_FIELD_Func(68360, fld_6836, param);
    NETFILE_DOLLAR_FIELD_Func(68370, fld_6837, param);
    NETFILE_DOLLAR_FIELD_Func(68380, fld_6838, param);
}

int TaxData_T1206New::CalculateTOSI()
{
    if (fld_6834.value > fld_6835.value)
        fld_6834 = fld_6835.value;

    fld_6836 = fld_6835.value + fld_other_split_income.value;
    fld_TOSIAdjInc = fld_6836.value + fld_NetInc.value;
    fld_TotalSplitIncome = fld_6836.value;
    // Split income is taxed at the top rate; the taxable income that tax stands for is found at
    // the credit rate.
    fld_taxonsplitincome = CurrentFederalYear.topRate() * fld_TotalSplitIncome.value;
    fld_TOSITaxInc = fld_taxonsplitincome.value / CurrentFederalYear.creditRate();
    fld_AfterF41500 = fld_taxonsplitincome.value + fld_F41500.value;

    CalculateProvincialLine15();

    fld_Line11 = fld_F316Sch1.value + fld_F318Sch1.value;
    fld_DisaCredit = CurrentFederalYear.creditRate() * fld_Line11.value;
    fld_AfterDisaCredit = notBelowZero(fld_AfterF41500.value - fld_DisaCredit.value);

    fld_6835_1 = fld_6835.value;
    fld_6834_1 = fld_6834.value;
    fld_noneligible_credit = 0.090301 * fld_6834_1.value;
    fld_eligible_dividend = notBelowZero(fld_6835.value - fld_6834.value);
    fld_eligible_credit = 0.150198 * fld_eligible_dividend.value;
    fld_total_credit = fld_noneligible_credit.value + fld_eligible_credit.value;
    fld_tax_aftercredit = notBelowZero(fld_AfterDisaCredit.value - fld_total_credit.value);
    return 0;
}

int TaxData_T1206New::CalculateProvincialLine15()
{
    const ProvincialRates rates = ratesOf(getMainTaxProvince());
    fld_6836_1 = fld_6836.value;
    fld_prov_taxrate = rates.top;
    fld_prov_splittax_b4_credit = fld_6836_1.value * fld_prov_taxrate.value;
    fld_Temp32 = fld_prov_splittax_b4_credit.value;
    fld_Temp32Rate = rates.lowest;
    fld_ProvTOSITaxInc = div(fld_Temp32.value, fld_Temp32Rate.value, 0.0);
    return 0;
}

int TaxData_T1206New::CalculateFederal()
{
    if (fld_6838.value < fld_6837.value)
        fld_6838 = fld_6837.value;
    fld_ws_7a = div(fld_6837.value, fld_6838.value, 0.0);

    fld_foreign_credit = fld_ws_7a.value * fld_F405Sch1.value;
    fld_tax_afterforeigncredit = notBelowZero(fld_tax_aftercredit.value - fld_foreign_credit.value);

    fld_after_F416_S1 = notBelowZero(fld_F406_S1.value - fld_F416_S1.value);
    fld_after_F415Sch1 = fld_after_F416_S1.value + fld_F415Sch1.value;
    fld_fed_split_tax = std::max(fld_tax_afterforeigncredit.value, fld_after_F415Sch1.value);
    return 0;
}

int TaxData_T1206New::CalculateProvincial()
{
    const ProvincialRates rates = ratesOf(getMainTaxProvince());
    fld_ProvDTCTotal = fld_F5844.value + fld_F5848.value;
    fld_ProvDTCRate = rates.lowest;
    fld_ProvDisaCredit = fld_ProvDTCTotal.value * fld_ProvDTCRate.value;
    fld_ProvAfterDisaCredit
        = notBelowZero(fld_prov_splittax_b4_credit.value - fld_ProvDisaCredit.value);

    fld_eligible_dividend_1 = fld_eligible_dividend.value;
    fld_eligible_prov_credit_rate = rates.eligibleDividend;
    fld_eligible_prov_credit = fld_eligible_dividend_1.value * fld_eligible_prov_credit_rate.value;
    fld_noneligible_dividend_1 = fld_6834.value;
    fld_noneligible_prov_credit_rate = rates.otherDividend;
    fld_noneligible_prov_credit
        = fld_noneligible_dividend_1.value * fld_noneligible_prov_credit_rate.value;
    fld_total_prov_credit = fld_eligible_prov_credit.value + fld_noneligible_prov_credit.value;
    fld_prov_splitax_aftercredit
        = notBelowZero(fld_ProvAfterDisaCredit.value - fld_total_prov_credit.value);

    if (!fld_6837_1_overwrite.IsChecked() || fld_6837_1.value > fld_6837.value)
        fld_6837_1 = fld_6837.value;
    if (!fld_6838_1_overwrite.IsChecked() || fld_6838_1.value > fld_6838.value)
        fld_6838_1 = fld_6838.value;
    fld_ws_rate46 = div(fld_6837_1.value, fld_6838_1.value, 0.0);

    fld_prov_foreigncredit = fld_ws_rate46.value * fld_20_a.value;
    // The caption says "if negative, enter 0": a credit above the tax leaves no tax, not less.
    fld_prov_splittax_afterforeigncredit
        = notBelowZero(fld_prov_splitax_aftercredit.value - fld_prov_foreigncredit.value);
    fld_prov_splitax
        = std::max(fld_prov_splittax_afterforeigncredit.value, fld_linefrom_provtax.value);
    return 0;
}

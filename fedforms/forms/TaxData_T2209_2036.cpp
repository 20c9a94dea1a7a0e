#include "TaxData_T2209_2036.h"

#include "FormPageMaker.h"
#include "TaxForm_T2209_2036_tab1.h"
#include "TaxForm_T2209_2036_tab2.h"

#include "MathUtils.h"
#include "NetfileWriters.h"
#include "ReturnKind.h"
#include "ReturnKindForms.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

double notBelowZero(double v)
{
    return v < 0.0 ? 0.0 : v;
}

// The income of a line written with its tax: 1 stands for an income below one dollar, so the
// tax is never written without an income.
void writeIncomeOfTax(int code, CFloatField &income, NetfileGenObjParamStru &param)
{
    if (amountExceeds(1.0, income.value))
        NETFILE_DOLLAR_VALUE_Func(code, 1.0, param);
    else
        NETFILE_DOLLAR_FIELD_Func(code, income, param);
}

} // namespace

TaxData_T2209_2036::TaxData_T2209_2036()
    : CTaxData_Form(Form::T2209.id)
{
    // Keys of earlier file versions of the worksheets' own amounts.
    fld_ws431.addFieldOldName("fld_ws_1_other", "fld_1_other");
    fld_ws433.addFieldOldName("fld_ws_nbincome_other", "fld_nbincome_other");
    fld_ws_434.addFieldOldName("fld_ws_4_other", "fld_4_other");
}

TaxData_T2209_2036::~TaxData_T2209_2036() = default;

// Each page is built when its tab is first shown.
int TaxData_T2209_2036::getUIPageMakers(std::vector<PageMaker> &makers)
{
    makers.push_back(FormPageMaker::numbered<TaxForm_T2209_2036_tab1>(1, this));
    makers.push_back(FormPageMaker::numbered<TaxForm_T2209_2036_tab2>(2, this));
    return static_cast<int>(makers.size());
}

void TaxData_T2209_2036::GetDisplayName(CString &name)
{
    name = fld_Country.GetTrimedString();
}

QString TaxData_T2209_2036::countryKeyOf(const CString &country)
{
    return country.toQString().trimmed().toCaseFolded();
}

namespace {

void holdNames(QStringList &list, const std::vector<const QString *> &names)
{
    const bool same = list.size() == int(names.size())
        && std::equal(names.begin(),
            names.end(),
            list.cbegin(),
            [](const QString *name, const QString &held) { return held.isSharedWith(*name); });
    if (same)
        return;
    list.clear();
    list.reserve(int(names.size()));
    for (const QString *name : names)
        list.append(*name);
}

} // namespace

void TaxData_T2209_2036::holdSlips(const std::vector<const QString *> &held,
    const std::vector<const QString *> &withoutCountry,
    const std::vector<const QString *> &withBusinessBoxes,
    const std::vector<const QString *> &businessIncomeUnreported)
{
    holdNames(slipsHeld, held);
    holdNames(slipsWithoutCountry, withoutCountry);
    holdNames(slipsWithBusinessBoxes, withBusinessBoxes);
    holdNames(slipsBusinessIncomeUnreported, businessIncomeUnreported);
}

CFloatField &TaxData_T2209_2036::fromSlips(T2209Line line)
{
    switch (line) {
    case T2209Line::NonBusinessTaxPaid:
        return fld_ws431.fld_ws_1_fromslip;
    case T2209Line::NetForeignNonBusinessIncome:
        return fld_ws433.fld_ws_nbincome_fromslip;
    case T2209Line::BusinessTaxPaid:
        return fld_ws_434.fld_ws_4_fromslip;
    case T2209Line::NetForeignBusinessIncome:
        break;
    }
    return fld_ws_439.fld_ws_bsincome_fromslip;
}

int TaxData_T2209_2036::Adjust15Percent()
{
    CalculateForeignNonBusinessTaxByWorkSheet();
    CalculateForeignNonBusinessIncomeByWorkSheet();
    excessForeignTax = 0.0;
    if (creditRefused()) {
        workNoLine();
        return 0;
    }
    if (!fld_bFromNonRealProperty.IsChecked() || fld_1.IsZero())
        return 0;
    const double limit = 0.15 * fld_2a.value;
    if (fld_1.value > limit) {
        excessForeignTax = fld_1.value - limit;
        fld_1 = limit;
        fld_2a = notBelowZero(fld_2a.value - excessForeignTax);
    }
    return 0;
}

int TaxData_T2209_2036::Calculate01()
{
    if (creditRefused()) {
        workNoLine();
        return 0;
    }
    fld_2c = notBelowZero(fld_2c.value);
    fld_2 = notBelowZero(div(fld_2a.value, fld_2b.value, 0.0) * fld_2c.value);
    fld_3 = std::min(fld_2.value, fld_1.value);

    CalculateForeignBusinessByWorkSheet();

    fld_5c = notBelowZero(fld_5c.value);
    fld_5 = notBelowZero(div(fld_5a.value, fld_5b.value, 0.0) * fld_5c.value);
    workSurtaxOutsideCanada();
    fld_7 = fld_5.value + fld_6.value;

    // Lines 8 to 10 as the form works them, also without business income: line 9 is line 3
    // whatever it holds, and line 11 takes the least of lines 4, 7 and 10, so 0 without tax.
    fld_8a = fld_5c.value + fld_6.value;
    fld_8 = fld_3.value;
    fld_line10 = notBelowZero(fld_8a.value - fld_8.value);

    fld_ForeignBusiTC = std::min({fld_4.value, fld_7.value, fld_line10.value});
    fld_ForeignTC = fld_ForeignBusiTC.value + fld_3.value;
    return 0;
}

void TaxData_T2209_2036::fileWith(ReturnKind kind)
{
    m_returnKind = kind;
}

void TaxData_T2209_2036::takeSurtaxOutsideCanada(double surtax, double incomeItFallsOn)
{
    m_surtax = notBelowZero(surtax);
    m_surtaxIncome = incomeItFallsOn;
}

void TaxData_T2209_2036::workSurtaxOutsideCanada()
{
    // The form: "amount from line 10 of Part 2 of Form T2203 ... or 48% of the amount from line
    // 42900 ... that applies to the country". The surtax falls on the income earned outside
    // Canada; the country's part is its net foreign business income's share of that income, as
    // line 5 shares the basic federal tax. A country whose business income is more than that
    // income (a loss elsewhere) takes the whole surtax, never more.
    const double share
        = std::min(m_surtax, notBelowZero(div(fld_5a.value, m_surtaxIncome, 0.0) * m_surtax));
    fld_6.writeFigure(share, typedMarksRecorded());
}

void TaxData_T2209_2036::workNoLine()
{
    // The worksheets keep what the slips and the person put there; the lines take nothing of it.
    for (CFloatField *line : {&fld_1,
             &fld_2a,
             &fld_2,
             &fld_3,
             &fld_4,
             &fld_5a,
             &fld_5,
             &fld_7,
             &fld_8a,
             &fld_8,
             &fld_line10,
             &fld_ForeignBusiTC,
             &fld_ForeignTC})
        *line = 0.0;
    excessForeignTax = 0.0;
    fld_6.writeFigure(0.0, typedMarksRecorded());
}

int TaxData_T2209_2036::CalculateT2036Part()
{
    fld_t2036_Country = fld_Country.value;
    // A credit above the provincial tax paid abroad would be a negative provincial credit.
    fld_t2036_3 = notBelowZero(fld_t2036_1.value - fld_t2036_2.value);
    fld_t2036_4c = notBelowZero(fld_t2036_4c.value);
    fld_t2036_4
        = notBelowZero(div(fld_t2036_4a.value, fld_t2036_4b.value, 0.0) * fld_t2036_4c.value);
    fld_t2036_5 = std::min(fld_t2036_4.value, fld_t2036_3.value);
    return 0;
}

CString TaxData_T2209_2036::businessIncomeOrTaxMissing() const
{
    // Only partnership and trust slips bring foreign business amounts.
    const QStringList &slips = slipsWithBusinessBoxes;
    const bool taxWithoutIncome = fld_5a.IsZero();
    if (slips.isEmpty())
        return QCoreApplication::translate("CTaxData_Form",
            taxWithoutIncome
                ? "Please enter both foreign business income and its tax paid: line 43400 holds "
                  "foreign business tax paid and line 43900 no foreign business income. Enter "
                  "the income in the Foreign Business Income Worksheet of line 43900."
                : "Please enter both foreign business income and its tax paid: line 43900 holds "
                  "foreign business income and line 43400 no tax paid on it. Enter the tax in the "
                  "Foreign Business Tax Paid Worksheet of line 43400.");
    return QCoreApplication::translate("CTaxData_Form",
        taxWithoutIncome
            ? "Please enter both foreign business income and its tax paid: line 43400 holds the "
              "foreign business tax paid of the slip %1, and line 43900 no foreign business "
              "income beside it. The income goes in box 119 of a T5013 slip (counted as far as "
              "the return reports the partnership's business income) or box 24 of a T3 slip."
            : "Please enter both foreign business income and its tax paid: line 43900 holds the "
              "foreign business income of the slip %1, and line 43400 no tax paid on it. The tax "
              "goes in box 172 of a T5013 slip or box 33 of a T3 slip.")
        .arg(slips.join(QStringLiteral(", ")));
}

int TaxData_T2209_2036::Validate(unsigned char, std::list<CString> &messages)
{
    // A form that works no line asks for none: its refusal is its word.
    if (creditRefused())
        return 0;
    const std::size_t before = messages.size();
    if (fld_1.IsZero() != isZeroAmount(fld_2a.value + excessForeignTax))
        messages.push_back(QCoreApplication::translate(
            "CTaxData_Form", "Please enter both foreign non-business income and its tax paid."));
    if (fld_4.IsZero() != fld_5a.IsZero())
        messages.push_back(businessIncomeOrTaxMissing());
    const QString country = fld_Country.value.toQString().trimmed();
    for (const QString &slip : slipsWithoutCountry)
        messages.push_back(QCoreApplication::translate("CTaxData_Form",
            "The slip %1 names no country of a T2209 form: its foreign income and tax are on the "
            "first T2209%2. Enter on the slip the country that taxed them.")
                               .arg(slip,
                                   country.isEmpty() ? QString()
                                                     : QStringLiteral(" (%1)").arg(country)));
    for (const QString &slip : slipsBusinessIncomeUnreported)
        messages.push_back(QCoreApplication::translate("CTaxData_Form",
            "The foreign business income in box 119 of the slip %1 is more than the partnership "
            "business income the return reports, so the T2209 counts only part of it. Enter the "
            "slip's business income (box 116) under the partnership's name or account number "
            "on a form T5013 Partnership, a T2125 or the line 12200 worksheet, or correct box "
            "119.")
                               .arg(slip));
    return int(messages.size() - before);
}

bool TaxData_T2209_2036::creditRefused(ReturnKind kind)
{
    return ReturnKindForms::filing(kind, Form::T2209.id) == ReturnKindForms::Filing::KeepsOff;
}

CString TaxData_T2209_2036::whyNotCredited(ReturnKind kind)
{
    if (!creditRefused(kind))
        return CString();
    // Made once a kind: every pass of a non-resident's calculation asks.
    static const std::array<CString, ReturnKinds::Count> sentences = [] {
        std::array<CString, ReturnKinds::Count> made;
        for (std::size_t k = 0; k < ReturnKinds::Count; ++k)
            made[k] = CString::asprintf(
                "You cannot claim the federal foreign tax credit (line 40500): it is for a person "
                "resident in Canada at some time in the year, and %s, so line 40500 gives "
                "nothing.",
                ReturnKinds::whatItIs(static_cast<ReturnKind>(k)));
        return made;
    }();
    return sentences[static_cast<std::size_t>(kind)];
}

double TaxData_T2209_2036::creditToTheT1() const
{
    return refusedLine().IsEmpty() ? fld_ForeignTC.value : 0.0;
}

void TaxData_T2209_2036::Warning(std::list<CString> &messages)
{
    const CString refused = refusedLine();
    if (!refused.IsEmpty()) {
        // Said once: every country's form of the return is refused alike, and none reaches the
        // barcode.
        if (countryIndex == 0)
            messages.push_back(refused);
        return;
    }
    if (countryIndex < kBarcodeCountries)
        return;
    messages.push_back(QCoreApplication::translate("CTaxData_Form",
        "The return claims foreign tax credits for more than three countries. The T2209 for %1 "
        "prints with the return, but the barcode carries the first three countries only.")
                           .arg(fld_Country.value.IsEmpty() ? QStringLiteral("this country")
                                                            : fld_Country.value.toQString()));
}

void TaxData_T2209_2036::WriteNetfile(unsigned char, NetfileGenObjParamStru &param)
{
    // A refused credit files no line.
    if (creditRefused())
        return;
    const int n = param.m_nT2209Index++;
    // A fourth country's codes would fall on the first three's.
    if (n < 0 || n >= kBarcodeCountries)
        return;
    constexpr int lineStep = 10;
    NETFILE_DOLLARCENT_VALUE_Func(52770 + lineStep * n, fld_1.value, param);
    if (isPositiveAmount(fld_1.value))
        writeIncomeOfTax(52730 + lineStep * n, fld_2a, param);
    static constexpr int businessTaxCodes[kBarcodeCountries] = {52760, 52830, 52840};
    NETFILE_DOLLARCENT_VALUE_Func(businessTaxCodes[n], fld_4.value, param);
    if (isPositiveAmount(fld_4.value))
        writeIncomeOfTax(52800 + lineStep * n, fld_5a, param);
}

int TaxData_T2209_2036::CalculateForeignNonBusinessTaxByWorkSheet()
{
    fld_ws431.Calculate();
    fld_1 = fld_ws431.fld_nbtax_total.value;
    return 0;
}

int TaxData_T2209_2036::CalculateForeignNonBusinessIncomeByWorkSheet()
{
    fld_ws433.Calculate();
    fld_2a = fld_ws433.fld_nbincome_total.value;
    return 0;
}

int TaxData_T2209_2036::CalculateForeignBusinessByWorkSheet()
{
    fld_ws_434.Calculate();
    fld_4 = std::max(0.0, fld_ws_434.fld_ws_434.value);
    fld_ws_439.Calculate();
    fld_5a = std::max(0.0, fld_ws_439.fld_ws_439.value);
    return 0;
}

#include "PartnershipSlipPlace.h"

#include "MathUtils.h"
#include "TaxData_Slip_T5013.h"

#include <QString>

#include <initializer_list>

namespace {

// The slip as the sentences name it: its partnership's name, else its number.
QString slipName(const TaxData_Slip_T5013 &slip)
{
    CString name = slip.box_name.GetTrimedString();
    if (name.IsEmpty())
        name = slip.box_partnershipID.GetTrimedString();
    return name.IsEmpty() ? QStringLiteral("T5013") : QStringLiteral("T5013 - ") + name.toQString();
}

} // namespace

PlaceOfBusiness PartnershipSlipPlace::of(const TaxData_Slip_T5013 &slip)
{
    return PlaceOfBusiness::chosen(slip.box_placeOfBusiness.value);
}

double PartnershipSlipPlace::businessIncome(const TaxData_Slip_T5013 &slip)
{
    double income = 0.0;
    for (const CFloatField *box : {&slip.box_101, &slip.box_103, &slip.box_104})
        income += box->value;
    return income * slip.box_percent.value / 100.0;
}

bool PartnershipSlipPlace::asked(const TaxData_Slip_T5013 &slip)
{
    return !of(slip).named() && isNonZeroAmount(businessIncome(slip));
}

CString PartnershipSlipPlace::notGivenSentence(const TaxData_Slip_T5013 &slip)
{
    if (!asked(slip))
        return CString();
    return CString(QStringLiteral(
        "The slip %1 does not say where the partnership's permanent establishment is. Its "
        "business income (boxes 101, 103 and 104) is earned there, and the return counts it "
        "as earned in the return's own province or territory, or, on the return of a person "
        "resident in no province, outside the provinces and territories. Choose the "
        "province or territory of the permanent establishment, or \"Outside Canada\", on the "
        "slip.")
                       .arg(slipName(slip)));
}

CString PartnershipSlipPlace::question(const TaxData_Slip_T5013 &slip)
{
    if (!asked(slip))
        return CString();
    return CString(QStringLiteral("Please choose the province or territory of the partnership's "
                                  "permanent establishment (or \"Outside Canada\") on the slip %1.")
                       .arg(slipName(slip)));
}

QString PartnershipSlipPlace::takeUnknownPlaceAsNotGiven(TaxData_Slip_T5013 &slip)
{
    const int stored = slip.box_placeOfBusiness.value;
    if (stored == Province::None || of(slip).named())
        return QString();
    slip.box_placeOfBusiness = Province::None;
    return QStringLiteral("The slip %1 holds %2 as the place of the partnership's permanent "
                          "establishment, which is no province or territory nor \"Outside "
                          "Canada\", so the place is read as not given: choose it on the slip.")
        .arg(slipName(slip))
        .arg(stored);
}

#include "CFloatField.h"

#include "MathUtils.h"
#include "MyDataStream.h"

#include <cmath>

int CFloatField::p_for_morvane = 0;

bool CFloatField::readFromString(const CString &text)
{
    bool ok = false;
    const double v = text.toQString().trimmed().toDouble(&ok);
    if (!ok || !isAmountInRange(v))
        return false;
    value = v;
    return true;
}

CString CFloatField::toString() const
{
    if (m_nDecimalsToSave <= kMaxMoneyDecimals)
        return CString(formatMoney(value, m_nDecimalsToSave));
    return CString(QString::number(value, 'f', m_nDecimalsToSave));
}

void CFloatField::CopyValueFrom(const CField &other)
{
    if (auto *o = dynamic_cast<const CFloatField *>(&other))
        value = o->value;
}

bool CFloatField::ValueEquals(const CField &other) const
{
    auto *o = fieldOfKind(*this, other);
    return o && amountsEqual(value, o->value);
}

double CFloatField::kept(double v) const
{
    if (!std::isfinite(v))
        return 0.0;
    // Decimals are 0..9: a table, not a pow() call for each of a return's amounts.
    static constexpr double kScales[MaxDecimalsToSave + 1]
        = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const int decimals = qBound(0, int(m_nDecimalsToSave), MaxDecimalsToSave);
    // Halves by the decimal the amount stands for, as it is shown: 1.005 held as 1.00499... is
    // 1.01, so the printed return reads what the page showed.
    if (decimals <= kMaxMoneyDecimals)
        return roundMoney(v, decimals);
    return std::round(v * kScales[decimals]) / kScales[decimals];
}

double CFloatField::heldOtherwise(double v) const
{
    if (m_nHeldDecimals == HeldAsGiven)
        return v;
    if (m_nHeldDecimals == HeldFiniteAsGiven)
        return std::isfinite(v) ? v : 0.0;
    return kept(v);
}

void CFloatField::SerializeValue(MyDataStream &ar)
{
    if (ar.IsStoring()) {
        ar << kept(value);
    } else {
        double v = 0.0;
        ar >> v;
        if (!ar.ok())
            return;
        // One test for the amounts of every record: within the range (no NaN or infinity is).
        if (std::fabs(v) < kAmountBound) {
            value = v;
            return;
        }
        // No return holds an amount beyond the range, which the print and the barcode cannot
        // show, nor a NaN or an infinity, which would spread through every total: it stays in
        // the field only for the record's reader to name before it drops the record.
        value = v;
        ar.refuseValue();
    }
}

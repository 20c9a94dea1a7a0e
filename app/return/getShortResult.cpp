#include "getShortResult.h"

#include "CString.h"
#include "MathUtils.h"

void getShortResult(const CString &name, double amount, CString &result)
{
    if (amount > 0)
        result = CString(
            QStringLiteral("%1 [Bal. Due: %2]").arg(name.toQString(), formatMoney(amount)));
    else
        result = CString(
            QStringLiteral("%1 [Refund: %2]").arg(name.toQString(), formatMoney(-amount)));
}

CString getReturnStatusLine(double totalIncome,
    double netIncome,
    double taxableIncome,
    const char *resultLabel,
    double resultAmount)
{
    return CString(QStringLiteral("[Total Income]=%1 [Net Income]=%2 [Taxable Income]=%3 [%4]=%5")
                       .arg(formatMoney(totalIncome),
                           formatMoney(netIncome),
                           formatMoney(taxableIncome),
                           QLatin1String(resultLabel),
                           formatMoney(resultAmount)));
}

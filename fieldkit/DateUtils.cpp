#include "DateUtils.h"

#include <QDateTime>

namespace {

const char *const kLogTimeFormat = "yyyy-MM-dd HH:mm:ss";

} // namespace

int GetDaysInYear(int year)
{
    return QDate::isLeapYear(year) ? 366 : 365;
}

int GetDaysFromYearStart(int year, int month, int day)
{
    const QDate date(year, month, day);
    return date.isValid() ? date.dayOfYear() : 0;
}

int GetMonthsBetween(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    return (to.year() - from.year()) * 12 + (to.month() - from.month())
        + (to.day() >= from.day() ? 1 : 0);
}

CString GetDateStr(const QDate &date, int style)
{
    if (style == 1)
        return date.isValid() ? CString(date.toString(QStringLiteral("yyyyMMdd"))) : "00000000";
    return date.isValid() ? CString(date.toString(QStringLiteral("yyyy-MM-dd"))) : CString();
}

CString &FormatQDate(CString &out, const QDate &date, int style)
{
    if (style == 7)
        out = date.isValid() ? CString(date.toString(QStringLiteral("MMdd"))) : CString("0000");
    else
        out = GetDateStr(date, style);
    return out;
}

CString &GetCurTime(CString &out, int /*style*/)
{
    out = QDateTime::currentDateTime().toString(QLatin1String(kLogTimeFormat));
    return out;
}

CString getCurTimeStr()
{
    return QDateTime::currentDateTime().toString(QLatin1String(kLogTimeFormat));
}

CString &getXMLDateTimeString(bool utc, CString &out)
{
    if (utc)
        out = QDateTime::currentDateTimeUtc().toString(
            QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    else
        out = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    return out;
}

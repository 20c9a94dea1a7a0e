#include "makeValidFilename.h"

namespace {

bool isKept(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('-') || ch == QLatin1Char('_')
        || ch == QLatin1Char('.') || ch == QLatin1Char(' ');
}

} // namespace

CString makeValidFilename(const CString &name)
{
    // Composed form first, so an accented letter stays one letter instead of a letter and a mark.
    const QString composed = name.toQString().normalized(QString::NormalizationForm_C);
    QString result;
    result.reserve(composed.size());
    for (QChar ch : composed)
        result += isKept(ch) ? ch : QLatin1Char('_');

    result = result.trimmed();
    int dots = 0;
    while (dots < result.size() && result.at(dots) == QLatin1Char('.'))
        ++dots;
    result.remove(0, dots);

    constexpr int maxLength = 80;
    if (result.size() > maxLength)
        result = result.left(maxLength).trimmed();
    if (result.isEmpty())
        result = QStringLiteral("unknown");
    return CString(result);
}

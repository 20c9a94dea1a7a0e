#include "PageStyle.h"

#include <QStringList>

const char *const kNoTypingBackground = "#e6eaef";

namespace {

// The rules, each selector of a group put under scope; none for a sheet given to the page itself.
QString pageRules(int fontPoints, const QString &scope)
{
    auto under = [&scope](const QString &group) {
        if (scope.isEmpty())
            return group;
        QStringList selectors = group.split(QLatin1Char(','));
        for (QString &selector : selectors)
            selector = scope + QLatin1Char(' ') + selector.trimmed();
        return selectors.join(QStringLiteral(", "));
    };
    // Given to a window, the page itself still takes the font and the margins.
    const QString everyWidget = scope.isEmpty()
        ? QStringLiteral("QWidget")
        : scope + QStringLiteral(", ") + under(QStringLiteral("QWidget"));
    return QStringLiteral(
        "%3 {font-size: %1pt;margin-top: 1px;margin-bottom: 1px;} %4 {border:2px "
        "solid #8f8f91;min-width: 80px;background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #f6f7fa, stop: 1 #dadbde);} %5 {background-color: "
        "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #dadbde, stop: 1 #f6f7fa);} "
        "%6{border:none; background:#E67112;} "
        "%7 {background-color: %2;}")
        .arg(fontPoints)
        .arg(QLatin1String(kNoTypingBackground))
        .arg(everyWidget,
            under(QStringLiteral("QPushButton")),
            under(QStringLiteral("QPushButton:pressed")),
            under(QStringLiteral("QFrame[frameShape=\"4\"],QFrame[frameShape=\"5\"]")),
            under(QStringLiteral("QLineEdit:read-only, QLineEdit:disabled")));
}

} // namespace

QString pageStyleSheet(int fontPoints)
{
    return pageRules(fontPoints, QString());
}

QString pagesStyleSheet(int fontPoints)
{
    return pageRules(fontPoints, QStringLiteral("BaseTaxPage"));
}

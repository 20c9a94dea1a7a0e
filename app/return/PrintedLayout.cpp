#include "PrintedLayout.h"

#include "GlobalTables.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QFile>
#include <QTextStream>

namespace {

const QString kLayoutPath = QStringLiteral(":/layout/PageLines.tsv");

// The layout's name of a form or slip, as the print engine forms it: "T4A(P)" reads "T4AP". Only
// ASCII letters and digits are kept.
QString printName(const QString &name)
{
    QString kept;
    kept.reserve(name.size());
    for (const QChar each : name) {
        const char16_t c = each.unicode();
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
            kept.append(each);
        else if (c >= u'a' && c <= u'z')
            kept.append(QChar(c - u'a' + u'A'));
    }
    return kept;
}

} // namespace

bool PrintedLayout::read(const std::function<bool(const QStringList &cells)> &take)
{
    QFile file(kLayoutPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    QString text;
    while (in.readLineInto(&text)) {
        if (!take(text.split(QLatin1Char('\t'))))
            break;
    }
    return true;
}

QString PrintedLayout::nameOf(int kind, int id, QString *shown)
{
    QString name;
    QString layoutName;
    if (kind == _STRUCT_FORM_VALIDATE_INFO::KindSlip && id > 0 && id < Global_Slips_Num) {
        const STRUCT_SLIP_INFO &slip = Global_Slips_Info[id];
        name = QString::fromUtf8(slip.shortName);
        const QString display = QString::fromUtf8(slip.displayName);
        layoutName
            = QStringLiteral("slip:") + printName(display.section(QStringLiteral(" - "), 0, 0));
    } else if (kind == _STRUCT_FORM_VALIDATE_INFO::KindForm && id > 0 && id < Global_Forms_Num) {
        name = QString::fromUtf8(Global_Forms_Info[id].name);
        layoutName = QStringLiteral("form:") + printName(name);
    }
    if (shown)
        *shown = name;
    return layoutName;
}

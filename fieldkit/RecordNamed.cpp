#include "RecordNamed.h"

#include "CString.h"
#include "CTaxData_Form.h"
#include "GlobalTables.h"

namespace {

QString kindNamed(const CTaxData_Form &record)
{
    if (record.getObjectKind() == CTaxData_Form::KindSlip) {
        const STRUCT_SLIP_INFO *info = getSlipInfo(ENUMTYPE_SLIP(record.getTypeId()));
        const QString name
            = info && info->shortName ? QString::fromUtf8(info->shortName) : QString();
        return name.isEmpty() ? QStringLiteral("the slip")
                              : QStringLiteral("the %1 slip").arg(name);
    }
    const STRUCT_FORM_INFO *info = getFormInfo(ENUMTYPE_FORM(record.getTypeId()));
    const QString name = info && info->name ? QString::fromUtf8(info->name) : QString();
    if (name.isEmpty())
        return QStringLiteral("the form");
    // A schedule is known by that word; any other form by its number.
    return name.startsWith(QLatin1String("Schedule")) ? name : QStringLiteral("Form %1").arg(name);
}

} // namespace

QString recordNamed(CTaxData_Form &record)
{
    CString own;
    record.GetDisplayName(own);
    const QString ownName = own.toQString().trimmed();
    const QString kind = kindNamed(record);
    return ownName.isEmpty() ? kind : QStringLiteral("%1 \"%2\"").arg(kind, ownName);
}

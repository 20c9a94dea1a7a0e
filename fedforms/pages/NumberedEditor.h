#pragma once

#include <QString>
#include <QWidget>

// The editor of one row of a page whose rows repeat alike, named by its column's key and the
// row's suffix ("fld_netinc" and "10", "fld_fn_" and "spouse").
template <class Widget>
Widget *numberedEditor(const QWidget &page, const char *column, const QString &suffix)
{
    return page.findChild<Widget *>(QLatin1String(column) + suffix);
}

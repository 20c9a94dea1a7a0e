#include "StatementPartnerRows.h"

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"

#include <QWidget>

void preparePartnerRows(QWidget *page)
{
    const int percentDecimals = 4;
    for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
        const QString name = edit->objectName();
        if (name == QLatin1String("fld_usehome_personal_rate")
            || name.startsWith(QLatin1String("fld_coowner_percent_")))
            edit->m_nDecimals = percentDecimals;
    }
    for (CT1ComboBox *province : page->findChildren<CT1ComboBox *>()) {
        if (province->objectName().startsWith(QLatin1String("fld_coowner_iprov_")))
            province->LoadProvs();
    }
}

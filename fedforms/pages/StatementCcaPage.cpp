#include "StatementCcaPage.h"

#include "DoubleLineEdit.h"

void prepareCcaPage(QWidget *page)
{
    const int percentDecimals = 4;
    for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
        const QString name = edit->objectName();
        if (name.startsWith(QLatin1String("fld_a_Rate_"))
            || name.startsWith(QLatin1String("fld_epop_pcnt_"))
            || name.startsWith(QLatin1String("fld_areaA_1972_rate_")))
            edit->m_nDecimals = percentDecimals;
    }
}

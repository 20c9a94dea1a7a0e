#include "StatementVehiclePage.h"

#include "DoubleLineEdit.h"
#include "MathUtils.h"
#include "StatementVehicles.h"

#include <QLabel>

void prepareVehiclePage(QWidget *page)
{
    const int rateDecimals = 4;
    for (DoubleLineEdit *edit : page->findChildren<DoubleLineEdit *>()) {
        if (edit->objectName().startsWith(QLatin1String("fld_GSTPSTHSTpercent_")))
            edit->m_nDecimals = rateDecimals;
    }
    auto dollars = [](double amount) {
        return QStringLiteral("$") + formatMoney(amount, 0, MoneyGrouping::Thousands);
    };
    const QString price = dollars(StatementVehicles::listPriceThreshold());
    const QString lease = dollars(StatementVehicles::leaseLimitPer30Days());
    const QString ceiling = dollars(StatementVehicles::ccaCeiling());
    const struct
    {
        const char *name;
        QString text;
    } captions[] = {
        {"labelChartCLine24",
            QStringLiteral("The amount on amount 23 or (%1 + GST* and PST, or HST* on %1), "
                           "whichever is more")
                .arg(price)},
        {"labelChartCLine25",
            QStringLiteral("[(%1 + GST* and PST, or HST* on %1) X amount 22] / 30").arg(lease)},
        {"labelChartCLine27",
            QStringLiteral("[(%1 + GST* and PST, or HST* on %1) X amount 20] / amount 24")
                .arg(ceiling)},
    };
    for (const auto &caption : captions) {
        if (auto *label = page->findChild<QLabel *>(caption.name))
            label->setText(caption.text);
    }
}

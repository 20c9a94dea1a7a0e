#include "StatementPartnerRows.h"

#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"

#include <QCheckBox>
#include <QWidget>

namespace {

// Business-use-of-home amounts that a box decides: the calculation writes the personal-use part
// from the rate while "Use percentage" is ticked, and the allowable claim unless "overwrite" is.
struct BoxedAmount
{
    const char *box;
    const char *amount;
    bool typedWhileTicked;
};

constexpr BoxedAmount kBoxedAmounts[] = {
    {"fld_usehome_usepersonalrate", "fld_usehome_9", false},
    {"fld_ws_overwrite_homeuse", "fld_usehome_17", true},
};

template <class Apply>
void forEachBoxedAmount(QWidget *page, Apply apply)
{
    for (const BoxedAmount &boxed : kBoxedAmounts) {
        auto *box = page->findChild<QCheckBox *>(QLatin1String(boxed.box));
        auto *amount = page->findChild<DoubleLineEdit *>(QLatin1String(boxed.amount));
        if (box && amount)
            apply(box, amount, boxed.typedWhileTicked);
    }
}

void showTyping(const QCheckBox *box, DoubleLineEdit *amount, bool typedWhileTicked)
{
    amount->setReadOnly(box->isChecked() != typedWhileTicked);
}

} // namespace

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
    forEachBoxedAmount(page, [](QCheckBox *box, DoubleLineEdit *amount, bool typedWhileTicked) {
        QObject::connect(box, &QCheckBox::toggled, amount, [box, amount, typedWhileTicked] {
            showTyping(box, amount, typedWhileTicked);
        });
        showTyping(box, amount, typedWhileTicked);
    });
}

void showPartnerRowsState(QWidget *page)
{
    // Loading a page sets the boxes with their signals blocked.
    forEachBoxedAmount(page, showTyping);
}

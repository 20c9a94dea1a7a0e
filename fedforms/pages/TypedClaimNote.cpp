#include "TypedClaimNote.h"

#include "DoubleLineEdit.h"
#include "MathUtils.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

TypedClaimNote::TypedClaimNote(QWidget *page, Reason why, Reason name)
    : QObject(page)
    , m_page(page)
    , m_why(std::move(why))
    , m_name(std::move(name))
    , m_label(new QLabel(page))
{
    m_label->setObjectName(QStringLiteral("lbl_typed_claim_note"));
    m_label->setWordWrap(true);
    m_label->hide();
    if (auto *column = qobject_cast<QBoxLayout *>(page->layout()))
        column->addWidget(m_label);
    for (DoubleLineEdit *box : page->findChildren<DoubleLineEdit *>()) {
        // Only a person's typing counts: loading the page sets the text without this signal.
        connect(box, &QLineEdit::textEdited, this, [this, box] { remember(box); });
    }
}

void TypedClaimNote::remember(DoubleLineEdit *box)
{
    double amount = 0.0;
    setTyped(box, box->value(amount) ? std::optional<double>(amount) : std::nullopt);
}

void TypedClaimNote::setTyped(DoubleLineEdit *box, std::optional<double> amount)
{
    m_typed.erase(std::remove_if(m_typed.begin(),
                      m_typed.end(),
                      [box](const Typed &typed) { return typed.box == box || !typed.box; }),
        m_typed.end());
    if (amount)
        m_typed.push_back({box, *amount});
}

void TypedClaimNote::refresh()
{
    QStringList lines;
    for (const Typed &typed : m_typed) {
        double shown = 0.0;
        if (!typed.box || !typed.box->value(shown) || amountsEqual(shown, typed.amount))
            continue;
        lines << tr("%1: %2 used, not %3 typed: %4.")
                     .arg(m_name ? m_name(typed.box) : lineOf(m_page, typed.box),
                         formatMoney(shown, 2, MoneyGrouping::Thousands),
                         formatMoney(typed.amount, 2, MoneyGrouping::Thousands),
                         m_why(typed.box));
    }
    m_label->setText(lines.join(QLatin1Char('\n')));
    m_label->setVisible(!lines.isEmpty());
}

QString TypedClaimNote::text() const
{
    return m_label->text();
}

QString TypedClaimNote::lineOf(const QWidget *page, const DoubleLineEdit *box)
{
    static const QRegularExpression lineNumber(QStringLiteral("^\\d{1,3}[a-zA-Z]?$"));
    // A line of the return's own numbering, shown before its box, where the form numbers none.
    static const QRegularExpression lineCode(QStringLiteral("^\\d{5}$"));
    QString code;
    for (const QGridLayout *grid : page->findChildren<QGridLayout *>()) {
        const int index = grid->indexOf(const_cast<DoubleLineEdit *>(box));
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        for (int c = grid->columnCount() - 1; c >= 0; --c) {
            QLayoutItem *item = grid->itemAtPosition(row, c);
            const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
            if (!label)
                continue;
            const QString text = label->text().trimmed();
            if (c > column && lineNumber.match(text).hasMatch())
                return tr("Line %1").arg(text);
            if (c < column && lineCode.match(text).hasMatch())
                code = text;
        }
    }
    return code.isEmpty() ? box->objectName() : tr("Line %1").arg(code);
}

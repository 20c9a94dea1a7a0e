#include "FolderItemDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyle>

#include <utility>

FolderItemDelegate::FolderItemDelegate(ShortensHead shortensHead, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_shortensHead(std::move(shortensHead))
{ }

QString FolderItemDelegate::fitted(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const int split = text.indexOf(QLatin1String(" - "));
    if (split > 0) {
        const QString head = text.left(split);
        const QString tail = text.mid(split);
        // The form's number ("T2209" of "T2209/T2036") says what the form is: it stays whole
        // while the rest of the head, then the item's number, then the own name give way.
        static const QRegularExpression numberEnd(QStringLiteral("[/ ]"));
        const QString number = head.section(numberEnd, 0, 0);
        static const QRegularExpression itemNumber(QStringLiteral(" \\(\\d+\\)$"));
        QString shorter = tail;
        shorter.remove(itemNumber);
        for (const QString &end : {tail, shorter}) {
            const int headWidth = width - metrics.horizontalAdvance(end);
            const QString cut = metrics.elidedText(head, Qt::ElideRight, headWidth);
            if (cut.startsWith(number))
                return cut + end;
        }
        const QString lead = number + QLatin1String(" - ");
        const QString cut = metrics.elidedText(number + shorter, Qt::ElideRight, width);
        // Something of the own name besides the ellipsis, or it tells nothing.
        if (cut.startsWith(lead) && cut.size() > lead.size() + 1)
            return cut;
    }
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void FolderItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    if (m_shortensHead && m_shortensHead(index)) {
        // The style elides what does not fit inside its text margins; fit the text there first.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        opt.text = fitted(opt.text, opt.fontMetrics, textRect.width() - 2 * margin);
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

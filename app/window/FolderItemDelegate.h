#pragma once

#include <QStyledItemDelegate>

#include <functional>

class QFontMetrics;

// Paints the folder tree's items; where a form's name is too wide, it shortens the form's part
// but its number, since its own name and id are what tell two forms of a kind apart.
class FolderItemDelegate : public QStyledItemDelegate
{
public:
    using ShortensHead = std::function<bool(const QModelIndex &index)>;

    FolderItemDelegate(ShortensHead shortensHead, QObject *parent = nullptr);

    void paint(QPainter *painter,
        const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

    // The text as it fits width: whole; else the part before the first " - " elided after the
    // form's number (its first word) while what follows fits, with or without the item's number
    // "(107)" at the end; else the form's number and the own name elided at its end
    // ("T2209 - United Kin…"); else elided at its end.
    static QString fitted(const QString &text, const QFontMetrics &metrics, int width);

private:
    ShortensHead m_shortensHead;
};

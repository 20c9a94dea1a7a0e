#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class DoubleLineEdit;
class QLabel;
class QWidget;

// Says at the foot of a page which typed claims the last calculation used at another amount, and
// why: each amount box remembers what the user typed into it, and once the page has loaded the
// return again, a box that shows another amount gets a line of the note ("Line 3: 0.00 used, not
// 1200.00 typed: ..."). The note stays hidden while every typed amount stands.
class TypedClaimNote : public QObject
{
    Q_OBJECT

public:
    // Why the calculation used the amount the box shows, asked after the calculation.
    using Reason = std::function<QString(const DoubleLineEdit *box)>;

    // Watches every amount box of the page; the note goes below the page's own layout. name: how
    // the note names a box, lineOf unless told.
    TypedClaimNote(QWidget *page, Reason why, Reason name = {});

    // After the page has loaded its boxes from the return.
    void refresh();
    // The amount the person typed into the box, kept by the return rather than by the box; none:
    // nothing typed.
    void setTyped(DoubleLineEdit *box, std::optional<double> amount);
    QString text() const;

    // "Line 3" for a box on the row of the line number 3, "Line 10019" for one after the code
    // 10019, else the box's own name.
    static QString lineOf(const QWidget *page, const DoubleLineEdit *box);

private:
    struct Typed
    {
        QPointer<DoubleLineEdit> box;
        double amount = 0.0;
    };

    void remember(DoubleLineEdit *box);

    QWidget *m_page;
    Reason m_why;
    Reason m_name;
    QLabel *m_label;
    std::vector<Typed> m_typed;
};

#pragma once

#include <QScrollArea>

// The scrolling frame of one page tab of the return window.
class ScrollTaxForm : public QScrollArea
{
    Q_OBJECT

public:
    ScrollTaxForm(QString bkColor, QWidget *parent, QWidget *page);
    ~ScrollTaxForm() override;

    // A colour name or "#rrggbb"; anything else leaves the background as it is.
    void setBKColor(const QString &color);
    // The page shown, or null.
    QWidget *getPage() const { return widget(); }
};

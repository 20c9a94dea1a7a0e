#include "ScrollTaxForm.h"

#include <QColor>
#include <QPalette>

ScrollTaxForm::ScrollTaxForm(QString bkColor, QWidget *parent, QWidget *page)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    if (page)
        setWidget(page);
    setBKColor(bkColor);
}

ScrollTaxForm::~ScrollTaxForm() = default;

void ScrollTaxForm::setBKColor(const QString &color)
{
    if (!QColor::isValidColor(color))
        return;
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, QColor(color));
    viewport()->setPalette(palette);
    viewport()->setAutoFillBackground(true);
}

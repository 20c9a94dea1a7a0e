#include "UnderlineLabel.h"

#include <QPainter>

UnderlineLabel::UnderlineLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

UnderlineLabel::~UnderlineLabel() = default;

void UnderlineLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    QPen pen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    const int y = height() - 1;
    painter.drawLine(0, y, width() - 1, y);
}

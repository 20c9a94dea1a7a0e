#pragma once

#include <QLabel>

// The caption of a form line, drawn with a dotted leader line along its bottom edge. Its text is
// plain: captions never carry markup.
class UnderlineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit UnderlineLabel(QWidget *parent = nullptr);
    ~UnderlineLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#pragma once

#include <QCheckBox>

// The check box of the form pages; bound to a yes/no field as a QCheckBox.
class StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit StyledCheckBox(QWidget *parent = nullptr);
    ~StyledCheckBox() override;
};

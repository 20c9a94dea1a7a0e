#pragma once

#include <QDialog>

// Base of the program's plain dialogs. A derived constructor builds its widgets and calls
// afterCreateUI() last.
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    BaseDialog(QString title, QWidget *parent);
    ~BaseDialog() override;

    // Gives the dialog its title again, since a designer form sets its own.
    virtual void afterCreateUI();

protected:
    QString m_strTitle;
};

#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DlgPennaroAfterPrint;
}

// Shown after a PDF is made: the link that opens it and the receiver's e-mail for e-delivery. It
// accepts only with a valid e-mail address, which the caller reads after it closed.
class DlgPennaroAfterPrint : public QDialog
{
    Q_OBJECT

public:
    // mode 1 is e-delivery, the only one there is.
    DlgPennaroAfterPrint(int mode, const QString &link, const QString &email, QWidget *parent);
    ~DlgPennaroAfterPrint() override;

    const QString &getReceiverEmail() const { return receiverEmail; }
    int getMode() const { return mode; }

public slots:
    void accept() override;

private:
    QString receiverEmail;
    Ui::DlgPennaroAfterPrint *m_ui;
    int mode;
};

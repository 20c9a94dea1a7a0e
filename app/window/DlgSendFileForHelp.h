#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DlgSendFileForHelp;
}

// Asks for the e-mail address support answers to and a short message that goes with the return
// file; OK is refused until the address looks like one. The caller sends the file.
class DlgSendFileForHelp : public QDialog
{
    Q_OBJECT

public:
    explicit DlgSendFileForHelp(QWidget *parent);
    ~DlgSendFileForHelp() override;

    const QString &getEmail() const { return m_strEmail; }
    const QString &getMessage() const { return m_strMessage; }

    // The whole text, in any letter case, with a top-level label of two letters or more.
    static bool isValidEmail(const QString &address);

public slots:
    void accept() override;

private:
    Ui::DlgSendFileForHelp *m_ui;
    QString m_strEmail;
    QString m_strMessage;
};

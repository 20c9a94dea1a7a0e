#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Asks for the e-mail address support answers to and a short message that goes with the return
// file; OK is refused until the address looks like one.
class DlgSendFileForHelp : public QDialog
{
    Q_OBJECT

public:
    explicit DlgSendFileForHelp(QWidget *parent = nullptr);
    ~DlgSendFileForHelp() override;

    QString getEmail() const;
    QString getMessage() const;

    static bool isValidEmail(const QString &address);

public slots:
    void accept() override;

private:
    QLineEdit *m_pEmail;
    QPlainTextEdit *m_pMessage;
};

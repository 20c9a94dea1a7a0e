#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;

namespace Ui {
class DlgFilingTerm;
}

// A filing service's terms: OK closes it only once the agreement box is ticked.
class DlgFilingTerm : public QDialog
{
    Q_OBJECT

public:
    DlgFilingTerm(int kind, QWidget *parent);
    ~DlgFilingTerm() override;

    // agreeText and link come from the service: the agreement shows as plain text and the link
    // becomes an anchor only when it is a web address.
    void setMsg(const QString &agreeText,
        const QString &link,
        const QString &title,
        const char *resourcePath);
    int kind() const { return m_nKind; }

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    int m_nKind;
    Ui::DlgFilingTerm *m_ui;
};

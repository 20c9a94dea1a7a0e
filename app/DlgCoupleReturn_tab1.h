#pragma once

#include <QWizardPage>

class QLineEdit;
class TabWndApp;

// The coupling wizard's page: two single-return files, both of which must exist.
class DlgCoupleReturn_tab1 : public QWizardPage
{
    Q_OBJECT

public:
    DlgCoupleReturn_tab1(TabWndApp *application, QWidget *wizard);
    ~DlgCoupleReturn_tab1() override;

    bool validatePage() override;

    QString firstFile() const;
    QString secondFile() const;
    void setFiles(const QString &first, const QString &second);

private:
    void browse(QLineEdit *edit);

    TabWndApp *m_pApp;
    QLineEdit *m_first;
    QLineEdit *m_second;
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class QLineEdit;
class TabWndApp;

namespace Ui {
class DlgCoupleReturn_tab1;
}

// The coupling wizard's page: two single-return files, both of which must exist.
class DlgCoupleReturn_tab1 : public DesignedPage<PpgWizardPage, Ui::DlgCoupleReturn_tab1>
{
    Q_OBJECT

public:
    DlgCoupleReturn_tab1(TabWndApp *app, QWidget *parent);

    bool validatePage() override;
    // The file names are bound to no field.
    void AssociateFormData() override;

    // The chosen file in path; false when the file dialog was cancelled.
    bool browseToGetFilename(QString &path);

    const QString &firstFile() const { return m_strFile1; }
    const QString &secondFile() const { return m_strFile2; }

private:
    void browseInto(QLineEdit *box);

    QString m_strFile1;
    QString m_strFile2;
    TabWndApp *m_pApp;
};

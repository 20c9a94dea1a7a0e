#pragma once

#include <QWizardPage>

class DataDlgChangeProv;
class QComboBox;

// The change-jurisdiction wizard's page: the new jurisdiction and the coupled choice.
class DlgChangeProv_tab1 : public QWizardPage
{
    Q_OBJECT

public:
    DlgChangeProv_tab1(DataDlgChangeProv *record, QWidget *parent = nullptr);
    ~DlgChangeProv_tab1() override;

    bool validatePage() override;

    QComboBox *provinceBox() const { return m_pProvince; }
    QComboBox *bothBox() const { return m_pBoth; }

private:
    DataDlgChangeProv *m_pData;
    QComboBox *m_pProvince;
    QComboBox *m_pBoth;
};

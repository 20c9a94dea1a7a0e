#pragma once

#include <QWizardPage>

class CFamilyTaxData;
class DataShareAmtDlg;

// The optimisation wizard's page: the couple's shareable amounts as they stand.
class ShareAmtDlg_tab1 : public QWizardPage
{
    Q_OBJECT

public:
    ShareAmtDlg_tab1(DataShareAmtDlg *record, CFamilyTaxData *family, QWidget *parent = nullptr);
    ~ShareAmtDlg_tab1() override;

private:
    DataShareAmtDlg *m_pRecord;
    CFamilyTaxData *m_pData;
};

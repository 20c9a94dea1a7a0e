#include "ShareAmtDlg_tab1.h"

#include "CFamilyTaxData.h"
#include "DataShareAmtDlg.h"
#include "personFullName.h"

#include "ui_ShareAmtDlg_tab1.h"

ShareAmtDlg_tab1::ShareAmtDlg_tab1(DataShareAmtDlg *record, CFamilyTaxData *family, QWidget *parent)
    : DesignedPage(record, nullptr, parent)
    , m_pData(family)
{
    // The donation clamp must hold on screen as soon as an amount is stored.
    connect(this, &PpgWizardPage::signalCalc, this, [this] {
        getData()->Calculate();
        GetDataFromDoc();
    });
}

bool ShareAmtDlg_tab1::validatePage()
{
    PpgWizardPage::validatePage();
    return true;
}

void ShareAmtDlg_tab1::AssociateFormData()
{
    // The claimed and pension cells are disabled in the form, so they bind for display only.
    PpgWizardPage::AssociateFormData();
}

void ShareAmtDlg_tab1::showEvent(QShowEvent *event)
{
    PpgWizardPage::showEvent(event);
    m_ui->FullName1->setText(personFullName(m_pData->_getIndvTaxData(CFamilyTaxData::FilerIndex)));
    m_ui->FullName2->setText(personFullName(m_pData->_getIndvTaxData(CFamilyTaxData::SpouseIndex)));
}

#include "TaxForm_Slip_T5013_tab1.h"

#include "PartnershipSlipPlace.h"
#include "TaxData_Slip_T5013.h"
#include "ui_TaxForm_Slip_T5013_tab1.h"

TaxForm_Slip_T5013_tab1::TaxForm_Slip_T5013_tab1(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T5013_tab1::AssociateFormData()
{
    if (!formAs<TaxData_Slip_T5013>())
        return;
    // The claimed percentage takes four decimals.
    m_ui->box_percent->m_nDecimals = 4;
    // Filled before binding, so that filling writes no field. "Outside Canada" follows the
    // provinces and territories: a partnership whose permanent establishment is abroad.
    m_ui->box_placeOfBusiness->LoadProvsPlus1();
    // The box shows the place chosen whole, "Newfoundland and Labrador" the longest.
    m_ui->box_placeOfBusiness->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bindByObjectName(this);
}

void TaxForm_Slip_T5013_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    const auto *slip = formAs<TaxData_Slip_T5013>();
    const CString sentence = slip ? PartnershipSlipPlace::notGivenSentence(*slip) : CString();
    m_ui->lblPlaceNotGiven->setText(sentence.toQString());
    m_ui->lblPlaceNotGiven->setVisible(!sentence.IsEmpty());
}

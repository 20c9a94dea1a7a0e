#include "TaxForm_T183New_tab1.h"

#include "ESignatureEvent.h"
#include "TaxData_T183New.h"
#include "ui_TaxForm_T183New_tab1.h"

TaxForm_T183New_tab1::TaxForm_T183New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{
    ESignatureEvent::connectButtons(this,
        m_ui->btnSendForSignature,
        ESignatureEvent::SendT183,
        m_ui->btnGetSignatureStatus,
        ESignatureEvent::T183Status);
}

void TaxForm_T183New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T183New>())
        return;
    bindByObjectName(this);
}

void TaxForm_T183New_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    // The signing is the service's answer: shown, never typed.
    const TaxData_T183New *t183 = formAs<TaxData_T183New>();
    if (!t183)
        return;
    m_ui->lblSignedTime->setText(
        t183->fld_iESigned.value == 1 && t183->fld_ESignedTime.value.isValid()
            ? tr("Signed on %1")
                  .arg(t183->fld_ESignedTime.value.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
            : tr("Not signed yet."));
}

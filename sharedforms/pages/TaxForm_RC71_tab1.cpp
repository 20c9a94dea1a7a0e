#include "TaxForm_RC71_tab1.h"

#include "CTaxData_RC71.h"
#include "ESignatureEvent.h"
#include "ui_TaxForm_RC71_tab1.h"

TaxForm_RC71_tab1::TaxForm_RC71_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{
    ESignatureEvent::connectButtons(this,
        m_ui->btnSendForSignature,
        ESignatureEvent::SendRC71,
        m_ui->btnGetSignatureStatus,
        ESignatureEvent::RC71Status);
}

void TaxForm_RC71_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_RC71>())
        return;
    bindByObjectName(this);
}

#include "TaxForm_T1159_Page2.h"

#include "T1SyncPreparerEvent.h"
#include "TaxData_T1159.h"
#include "ui_TaxForm_T1159_Page2.h"

#include <QCoreApplication>

TaxForm_T1159_Page2::TaxForm_T1159_Page2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{
    connect(m_ui->btnCOPY_TAXPREPARER_INFO,
        &QPushButton::clicked,
        this,
        &TaxForm_T1159_Page2::OnCopyTaxPreparerAddr);
}

void TaxForm_T1159_Page2::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_T1159>());
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T1159_Page2::OnCopyTaxPreparerAddr()
{
    QWidget *owner = getOwner();
    if (!owner)
        return;
    T1SyncPreparerEvent event;
    QCoreApplication::sendEvent(owner, &event);
}

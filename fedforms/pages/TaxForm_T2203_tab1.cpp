#include "TaxForm_T2203_tab1.h"

#include "TaxData_T2203.h"
#include "ui_TaxForm_T2203_tab1.h"

namespace {
const int kShareDecimals = 4;
}

TaxForm_T2203_tab1::TaxForm_T2203_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T2203_tab1::TaxForm_T2203_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

void TaxForm_T2203_tab1::AssociateFormData()
{
    Q_ASSERT(formAs<TaxData_T2203>());
    // The share of each jurisdiction is a percentage shown to four places.
    for (DoubleLineEdit *share : {m_ui->fld_AlocIncPercent_NL,
             m_ui->fld_AlocIncPercent_PE,
             m_ui->fld_AlocIncPercent_NS,
             m_ui->fld_AlocIncPercent_NB,
             m_ui->fld_AlocIncPercent_QC,
             m_ui->fld_AlocIncPercent_ON,
             m_ui->fld_AlocIncPercent_MB,
             m_ui->fld_AlocIncPercent_SK,
             m_ui->fld_AlocIncPercent_AB,
             m_ui->fld_AlocIncPercent_BC,
             m_ui->fld_AlocIncPercent_YT,
             m_ui->fld_AlocIncPercent_NT,
             m_ui->fld_AlocIncPercent_NU,
             m_ui->fld_AlocIncPercent_OT})
        share->m_nDecimals = kShareDecimals;
    BaseTaxPage::AssociateFormData();
}

#include "TaxForm_T2203_tab1.h"

#include "ChildCountOverwrite.h"
#include "TaxData_T2203.h"
#include "ui_TaxForm_T2203_tab1.h"

namespace {
const int kShareDecimals = 4;
}

std::vector<DoubleLineEdit *> TaxForm_T2203_tab1::allocationColumns() const
{
    std::vector<DoubleLineEdit *> columns;
    for (const char *suffix :
        {"NL", "PE", "NS", "NB", "QC", "ON", "MB", "SK", "AB", "BC", "YT", "NT", "NU", "OT"}) {
        for (const char *stem : {"fld_AlocBusiInc_", "fld_ExcessInc_"}) {
            if (auto *column = findChild<DoubleLineEdit *>(QLatin1String(stem) + suffix))
                columns.push_back(column);
        }
    }
    return columns;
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
    // Columns 2 and 3 are the calculation's allocation; they take typing only over the box.
    for (DoubleLineEdit *column : allocationColumns())
        letCountFollowOverwrite(m_ui->fld_bAllocOverwrite, column);
    BaseTaxPage::AssociateFormData();
}

void TaxForm_T2203_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    for (DoubleLineEdit *column : allocationColumns())
        showCountAsOverwrite(m_ui->fld_bAllocOverwrite, column);
}

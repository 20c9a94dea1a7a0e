#include "TaxForm_BC_Credit_tab2.h"

#include "DoubleLineEdit.h"
#include "TaxData_BC_Credit.h"
#include "ui_TaxForm_BC_Credit_tab2.h"

TaxForm_BC_Credit_tab2::TaxForm_BC_Credit_tab2(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_BC_Credit_tab2::AssociateFormData()
{
    if (!formAs<TaxData_BC_Credit>())
        return;
    // The clean buildings and training lines are the results of their own forms, which a
    // double-click opens.
    const struct
    {
        int line;
        ENUMTYPE_FORM form;
        DoubleLineEdit *editor;
    } links[] = {{60545, Form::T1356, m_ui->fld_60545},
        {60546, Form::T1356, m_ui->fld_60546},
        {60550, Form::T1014, m_ui->fld_6055},
        {60560, Form::T1014_1, m_ui->fld_6056},
        {60570, Form::T1014_2, m_ui->fld_60570}};
    for (const auto &link : links) {
        m_mapForwardInfo.insert({link.line, STRUCT_FORWARD_FORM_INFO_TYPE {0, link.form, 1}});
        link.editor->setToolTip(getTooltip(link.line));
    }
    bindByObjectName(this);
}

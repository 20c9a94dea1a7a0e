#include "TaxForm_SK_Tax_tab3.h"

#include "TaxData_SK_Tax.h"
#include "ui_TaxForm_SK_Tax_tab3.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>

TaxForm_SK_Tax_tab3::TaxForm_SK_Tax_tab3(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_SK_Tax_tab3::AssociateFormData()
{
    if (!formAs<TaxData_SK_Tax>())
        return;
    connect(m_ui->btnCOPY_DEP_INFO,
        &QPushButton::clicked,
        this,
        &TaxForm_SK_Tax_tab3::syncFromDependants,
        Qt::UniqueConnection);
    bindByObjectName(this);
}

void TaxForm_SK_Tax_tab3::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    // While line 58209 counts the children, the calculation fills their names, relationships
    // and birth dates; they are typed only with the count (page 1). Numbers are always typed.
    const TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    const bool typed = sk428 && sk428->fld_6370_overwrite.IsChecked();
    const Ui::TaxForm_SK_Tax_tab3 &ui = *m_ui;
    for (QLineEdit *box : {ui.fld_childname_1,
             ui.fld_relation_1,
             ui.fld_childname_2,
             ui.fld_relation_2,
             ui.fld_childname_3,
             ui.fld_relation_3,
             ui.fld_childname_4,
             ui.fld_relation_4})
        box->setReadOnly(!typed);
    for (QAbstractSpinBox *date : {ui.fld_date_1, ui.fld_date_2, ui.fld_date_3, ui.fld_date_4})
        date->setReadOnly(!typed);
}

void TaxForm_SK_Tax_tab3::syncFromDependants()
{
    TaxData_SK_Tax *sk428 = formAs<TaxData_SK_Tax>();
    if (!sk428)
        return;
    if (sk428->fillChartFromDependants() == 0)
        return;
    GetDataFromDoc();
    // The return changed: it is recalculated and marked to be saved, as after an edit.
    CalcFormData(&sk428->fld_children[0].name);
}

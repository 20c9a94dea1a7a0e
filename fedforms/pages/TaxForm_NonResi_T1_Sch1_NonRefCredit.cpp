#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"

#include "DoubleLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_Sch1_NonRefCredit.h"

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(
    int page, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(page, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_Sch1_NonRefCredit)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_Sch1_NonRefCredit::TaxForm_NonResi_T1_Sch1_NonRefCredit(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_Sch1_NonRefCredit)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_Sch1_NonRefCredit::~TaxForm_NonResi_T1_Sch1_NonRefCredit()
{
    delete m_ui;
}

void TaxForm_NonResi_T1_Sch1_NonRefCredit::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    Ui_TaxForm_NonResi_T1_Sch1_NonRefCredit &ui = *m_ui;

    // Computed amounts are bound like the editable ones so that every reload shows them.
    for (DoubleLineEdit *edit : {ui.fld_T1F260,
             ui.fld_33_1,
             ui.fld_33_2,
             ui.fld_33_3,
             ui.fld_33_4,
             ui.fld_33_5,
             ui.fld_35_1,
             ui.fld_35_2,
             ui.fld_35_3,
             ui.fld_35_4,
             ui.fld_35_5,
             ui.fld_37_1,
             ui.fld_37_2,
             ui.fld_37_3,
             ui.fld_37_4,
             ui.fld_37_5,
             ui.fld_39_1,
             ui.fld_39_2,
             ui.fld_39_3,
             ui.fld_39_4,
             ui.fld_39_5,
             ui.fld_9,
             ui.fld_300,
             ui.fld_301,
             ui.fld_303,
             ui.fld_30400,
             ui.fld_30425,
             ui.fld_30450})
        bindAmount(edit);

    // A count of children, not money.
    ui.fld_30499->m_nDecimals = 0;
    bindAmount(ui.fld_30499);
    bindCheckBox(ui.fld_ws_30499_overwrite);
    bindAmount(ui.fld_30500);
    bindAmount(ui.fld_subtotal);
}

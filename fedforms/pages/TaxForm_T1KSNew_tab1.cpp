#include "TaxForm_T1KSNew_tab1.h"

#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T1KSNew.h"
#include "ui_TaxForm_T1KSNew_tab1.h"

#include <utility>

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(pageNumber, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_tab1>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_tab1>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_tab1::~TaxForm_T1KSNew_tab1() = default;

void TaxForm_T1KSNew_tab1::AssociateFormData()
{
    TaxData_T1KSNew *summary = formAs<TaxData_T1KSNew>();
    if (!summary)
        return;
    Ui::TaxForm_T1KSNew_tab1 &ui = *m_ui;

    // The summary's calculation fills these; they stay connected like any amount.
    for (DoubleLineEdit *edit : {ui.field_101,
             ui.field_104,
             ui.field_126,
             ui.field_selfinc,
             ui.field_130,
             ui.field_150,
             ui.field_420,
             ui.field_428,
             ui.field_totaltax})
        bindAmount(edit);

    const std::pair<StyledCheckBox *, DoubleLineEdit *> benefits[] = {
        {ui.fld_GST_switch, ui.fld_GST_credit},
        {ui.fld_CCTB_switch, ui.fld_CCTB},
        {ui.fld_TrilliumBenefit_switch, ui.fld_TrilliumBenefit},
        {ui.fld_ProvChildBenefit_switch, ui.fld_ProvChildBenefit},
    };
    for (const auto &[box, edit] : benefits) {
        bindCheckBox(box);
        bindAmount(edit);
    }
    bindAmount(ui.fld_RRSP_Limit_NextYear);
    bindString(ui.fld_ws_savePassword);
}

#include "TaxForm_T1KSNew_T1KSNewInvoice.h"

#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "StyledCheckBox.h"
#include "TaxData_T1KSNew.h"
#include "ui_TaxForm_T1KSNew_T1KSNewInvoice.h"

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(
    int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(pageNumber, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_T1KSNewInvoice>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::TaxForm_T1KSNew_T1KSNewInvoice(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1KSNew_T1KSNewInvoice>())
{
    m_ui->setupUi(this);
}

TaxForm_T1KSNew_T1KSNewInvoice::~TaxForm_T1KSNew_T1KSNewInvoice() = default;

void TaxForm_T1KSNew_T1KSNewInvoice::AssociateFormData()
{
    if (!formAs<TaxData_T1KSNew>())
        return;
    Ui::TaxForm_T1KSNew_T1KSNewInvoice &ui = *m_ui;

    bindString(ui.fld_InvNumber);
    bindCheckBox(ui.fld_item_notax_1);
    bindAmount(ui.fld_item_1);

    struct FeeLine
    {
        StringLineEdit *description;
        StyledCheckBox *noTax;
        DoubleLineEdit *amount;
    };
    const FeeLine lines[] = {
        {ui.fld_item_spec_2, ui.fld_item_notax_2, ui.fld_item_2},
        {ui.fld_item_spec_3, ui.fld_item_notax_3, ui.fld_item_3},
        {ui.fld_item_spec_4, ui.fld_item_notax_4, ui.fld_item_4},
        {ui.fld_item_spec_5, ui.fld_item_notax_5, ui.fld_item_5},
        {ui.fld_item_spec_6, ui.fld_item_notax_6, ui.fld_item_6},
        {ui.fld_item_spec_7, ui.fld_item_notax_7, ui.fld_item_7},
        {ui.fld_item_spec_8, ui.fld_item_notax_8, ui.fld_item_8},
    };
    for (const FeeLine &line : lines) {
        bindString(line.description);
        bindCheckBox(line.noTax);
        bindAmount(line.amount);
    }

    // The summary's calculation totals the invoice; the page only shows the result.
    bindAmount(ui.fld_sub_total);
    bindAmount(ui.fld_tax_rate);
    bindAmount(ui.fld_fee_tax);
    bindAmount(ui.fld_fee_total);
}

#include "TaxForm_T1DD_tab1.h"

#include "CT1ComboBox.h"
#include "CTaxData_T1DD.h"
#include "StringLineEdit.h"
#include "ui_TaxForm_T1DD_tab1.h"

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(pageNumber, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1DD_tab1>())
{
    m_ui->setupUi(this);
}

TaxForm_T1DD_tab1::TaxForm_T1DD_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(std::make_unique<Ui::TaxForm_T1DD_tab1>())
{
    m_ui->setupUi(this);
}

TaxForm_T1DD_tab1::~TaxForm_T1DD_tab1() = default;

void TaxForm_T1DD_tab1::AssociateFormData()
{
    if (!formAs<CTaxData_T1DD>())
        return;
    Ui::TaxForm_T1DD_tab1 &ui = *m_ui;

    // Who the request is for comes from the T1 at each calculation; it is only shown here.
    for (StringLineEdit *edit :
        {ui.fld_firstname, ui.fld_lastname, ui.fld_SIN, ui.fld_addr, ui.fld_pobox, ui.fld_city})
        bindStringDisplay(edit);
    ui.fld_prov->LoadProvs();
    ui.fld_prov->setFocusPolicy(Qt::StrongFocus);
    bindComboBox(ui.fld_prov);
    bindStringDisplay(ui.fld_postcode);

    bindString(ui.fld_460);
    bindString(ui.fld_461);
    bindString(ui.fld_462);
}

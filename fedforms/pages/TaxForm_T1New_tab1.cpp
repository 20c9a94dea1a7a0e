#include "TaxForm_T1New_tab1.h"

#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab1.h"

TaxForm_T1New_tab1::TaxForm_T1New_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{
    connect(m_ui->btnCOPY_ADDR_TO_SPOUSE_RETURN,
        &QPushButton::clicked,
        this,
        &TaxForm_T1New_Page1_Base::OnCopyMailAddr);
    connect(m_ui->fld_bUseForeignAddr,
        &QCheckBox::clicked,
        this,
        &TaxForm_T1New_Page1_Base::onUseFrgnAddr);
}

void TaxForm_T1New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    Ui::TaxForm_T1New_tab1 &ui = *m_ui;

    // Filled before binding, so that filling writes no field.
    for (CT1ComboBox *provinces :
        {ui.fld_iProvResidence, ui.fld_iTaxProv, ui.fld_iProvOtherThanMailAddr})
        provinces->LoadProvs();

    bindByObjectName(this);

    m_pSpouseF236 = ui.fld_SpouseF236;
    m_pSpouseDOEntry = ui.fld_SpouseDOEntry;
    m_pSpouseUUCB = ui.fld_SpouseUUCB;
    m_pSpouseUCCBRepayment = ui.fld_SpouseUCCBRepayment;
    m_pSpouseRDSPIncome = ui.fld_spouse_RDSP_income;
    m_pSpouseRDSPRepayment = ui.fld_spouse_RDSP_repayment;
    m_pSpouseSelfEmp = ui.fld_bSpouseSelfEmp;
    m_pMaritalStatus = {ui.fld_nMaritalStatus_0,
        ui.fld_nMaritalStatus_1,
        ui.fld_nMaritalStatus_2,
        ui.fld_nMaritalStatus_3,
        ui.fld_nMaritalStatus_4,
        ui.fld_nMaritalStatus_5};
    m_pMaritalChange = ui.fld_m_bMarritalChange;
    m_pRefileDescription = ui.REFILE_DESCRIPTION;
    m_pTPEmail = ui.fld_TPEmail;
    m_pCountryCodeCaption = ui.Label_CountryCode3;

    TaxForm_T1New_Page1_Base::AssociateFormData();
}

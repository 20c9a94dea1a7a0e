#include "TaxForm_NonResi_T1_tab1.h"

#include "TaxData_T1New.h"
#include "ui_TaxForm_NonResi_T1_tab1.h"

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(
    const char *title, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(title, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_tab1::TaxForm_NonResi_T1_tab1(int page, CTaxData_Form *form, QWidget *owner)
    : BaseTaxPage(page, form, owner)
    , m_ui(new Ui_TaxForm_NonResi_T1_tab1)
{
    m_ui->setupUi(this);
}

TaxForm_NonResi_T1_tab1::~TaxForm_NonResi_T1_tab1()
{
    delete m_ui;
}

void TaxForm_NonResi_T1_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    Ui_TaxForm_NonResi_T1_tab1 &ui = *m_ui;

    // Filled before binding, so that filling writes no field.
    ui.fld_iProvSelfEmp->LoadProvs();

    // Mailing address
    for (StringLineEdit *edit : {ui.fld_FirstName,
             ui.fld_LastName,
             ui.fld_Addr,
             ui.fld_LargerPOBox,
             ui.fld_Addr_RR,
             ui.fld_LargerCity,
             ui.fld_Phone,
             ui.fld_ProvinceResidence,
             ui.fld_PostCode,
             ui.fld_Country})
        bindString(edit);

    // Identification and status
    bindString(ui.fld_SinNum);
    bindDate(ui.fld_DOB);
    bindRadioGroup(ui.fld_nLanguage);
    bindString(ui.fld_TPEmail);
    bindRadioGroup(ui.fld_nMaritalStatus);
    bindCheckBox(ui.fld_m_bMarritalChange);
    bindCheckBox(ui.fld_m_bSepLess90Days);

    // Province related information, date of death
    bindString(ui.fld_iCountryPrint);
    bindComboBox(ui.fld_iProvSelfEmp);
    bindDate(ui.fld_DOD);

    // Spouse
    bindString(ui.fld_SinNumOfSpouse);
    bindString(ui.fld_FirstNameOfSpouse);
    bindDate(ui.fld_DOBSpouse);
    bindAmount(ui.fld_SpouseF236);
    bindAmount(ui.fld_SpouseUUCB);
    bindAmount(ui.fld_SpouseUCCBRepayment);
    bindCheckBox(ui.fld_bSpouseSelfEmp);

    // Elections Canada, residency, deemed-resident questions
    bindRadioGroup(ui.fld_nCitizen);
    bindRadioGroup(ui.fld_nElectoral);
    bindRadioGroup(ui.fld_177);
    bindRadioGroup(ui.fld_nForeignProperty);
    bindRadioGroup(ui.fld_m_iSameNameAddrAsLastYear);
}

PpgWizardPage *TaxForm_NonResi_T1_tab1::getWorksheetEditDlg(int id, long, QString &title)
{
    // The spouse income worksheet page comes with the worksheet work; until then nothing opens.
    if (id == 236)
        title = tr("Spouse Income Worksheet");
    return nullptr;
}

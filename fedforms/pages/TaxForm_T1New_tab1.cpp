#include "TaxForm_T1New_tab1.h"

#include "TaxData_T1New.h"
#include "ui_TaxForm_T1New_tab1.h"

TaxForm_T1New_tab1::TaxForm_T1New_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : TaxForm_T1New_Page1_Base(title, form, owner)
    , m_ui(new Ui_TaxForm_T1New_tab1)
{
    m_ui->setupUi(this);
    connect(m_ui->btnCOPY_ADDR_TO_SPOUSE_RETURN,
        &QPushButton::clicked,
        this,
        &TaxForm_T1New_Page1_Base::OnCopyMailAddr);
    connect(m_ui->fld_bUseForeignAddr,
        &QCheckBox::clicked,
        this,
        &TaxForm_T1New_Page1_Base::onUseFrgnAddr);
}

TaxForm_T1New_tab1::~TaxForm_T1New_tab1()
{
    delete m_ui;
}

void TaxForm_T1New_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1New>())
        return;
    Ui_TaxForm_T1New_tab1 &ui = *m_ui;

    // Filled before binding, so that filling writes no field.
    for (CT1ComboBox *provinces :
        {ui.fld_iProvResidence, ui.fld_iTaxProv, ui.fld_iProvOtherThanMailAddr})
        provinces->LoadProvs();

    // Mailing address
    bindString(ui.fld_FirstName);
    bindString(ui.fld_MiddleName);
    bindString(ui.fld_LastName);
    bindRadioGroup(ui.fld_iFirstTimeFiler);
    bindRadioGroup(ui.fld_iLastnameChanged);
    for (StringLineEdit *edit : {ui.fld_Addr,
             ui.fld_AddrCareOf,
             ui.fld_LargerPOBox,
             ui.fld_Addr_RR,
             ui.fld_LargerCity,
             ui.fld_Phone})
        bindString(edit);
    bindComboBox(ui.fld_iProvResidence);
    bindString(ui.fld_PostCode);
    bindCheckBox(ui.fld_bUseForeignAddr);
    bindString(ui.fld_CountryCode3);
    bindString(ui.fld_USAStateCode2);

    // Identification and status
    bindString(ui.fld_SinNum);
    bindDate(ui.fld_DOB);
    bindRadioGroup(ui.fld_nLanguage);
    bindString(ui.fld_CnctEmail);
    bindString(ui.fld_TPEmail);
    bindRadioGroup(ui.fld_nMaritalStatus);
    bindCheckBox(ui.fld_m_bMarritalChange);
    bindDate(ui.fld_ws_maritalchg_date);
    bindCheckBox(ui.fld_m_bSepLess90Days);

    bindString(ui.fld_nac);

    // Province, immigration, death
    bindComboBox(ui.fld_iTaxProv);
    bindDate(ui.fld_DateOfMove);
    bindRadioGroup(ui.fld_iHomeAddrSameAsMailAddr);
    bindComboBox(ui.fld_iProvOtherThanMailAddr);
    bindDate(ui.fld_DOEntry);
    bindDate(ui.fld_DODepart);
    bindDate(ui.fld_DOD);
    bindCheckBox(ui.fld_ws_bTaxBnfry);
    bindAmount(ui.fld_ws_52080);

    // Spouse and bankruptcy
    bindString(ui.fld_SinNumOfSpouse);
    bindString(ui.fld_FirstNameOfSpouse);
    bindDate(ui.fld_DOBSpouse);
    for (DoubleLineEdit *edit : {ui.fld_SpouseF236,
             ui.fld_SpouseUUCB,
             ui.fld_SpouseUCCBRepayment,
             ui.fld_spouse_RDSP_income,
             ui.fld_spouse_RDSP_repayment})
        bindAmount(edit);
    bindDate(ui.fld_SpouseDOEntry);
    bindCheckBox(ui.fld_bSpouseSelfEmp);
    bindCheckBox(ui.fld_bSpouseNonResident);
    bindCheckBox(ui.fld_bBankrupt);
    bindCheckBox(ui.fld_bPostBankrupt);
    bindDate(ui.fld_BankruptDate);
    bindAmount(ui.fld_PostBankruptNetIncome);
    bindAmount(ui.fld_PostBankruptAdjNetIncome);

    // Elections Canada, Indian Act, foreign property, other questions
    bindRadioGroup(ui.fld_nCitizen);
    bindRadioGroup(ui.fld_nElectoral);
    bindCheckBox(ui.fld_bIndianAct);
    bindRadioGroup(ui.fld_nForeignProperty);
    bindCheckBox(ui.fld_m_bVolunteerProgram);
    bindCheckBox(ui.fld_m_bCommunal);
    bindRadioGroup(ui.fld_m_iSameNameAddrAsLastYear);
    bindCheckBox(ui.fld_m_bRefundTransfer);
    bindCheckBox(ui.fld_bCPPElection);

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

/*
 * Turns a coupled return into a single one by keeping the chosen person in the filer's place and
 * emptying the spouse's. The list is filled in the order filer, spouse, so its index alone tells
 * which person stays.
 */
#include "DlgDeCoupleReturn.h"

#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"
#include "personFullName.h"

#include "ui_DlgDeCoupleReturn.h"

DlgDeCoupleReturn::DlgDeCoupleReturn(CFamilyTaxData *family, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgDeCoupleReturn)
    , m_pData(family)
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This order fixes the meaning of the index in the OK handler: 0 is the filer, 1 the spouse.
    for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex})
        m_ui->comboBox->addItem(personFullName(family->_getIndvTaxData(index)));
    m_ui->comboBox->setCurrentIndex(0);
}

DlgDeCoupleReturn::~DlgDeCoupleReturn()
{
    delete m_ui;
}

void DlgDeCoupleReturn::on_buttonBox_accepted()
{
    IndividualTaxData *filer = m_pData->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = m_pData->_getIndvTaxData(CFamilyTaxData::SpouseIndex);
    // A deep copy into the first place keeps the family's ownership of both persons as it is.
    if (m_ui->comboBox->currentIndex() == 1)
        *filer = *spouse;
    // Must follow the copy, or a chosen spouse would be emptied before being kept. When the filer
    // was chosen, this discards the spouse's data.
    spouse->FreeData();
    // Cleared after the copy, so a coupled flag brought over from the spouse cannot survive.
    filer->SetCoupledReturn(false);
    spouse->SetCoupledReturn(false);
    // The spouse's place is empty now, so the current person must be the filer.
    m_pData->setCurIndv(CFamilyTaxData::FilerIndex);
}

#include "DlgDeCoupleReturn.h"

#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

DlgDeCoupleReturn::DlgDeCoupleReturn(CFamilyTaxData *family, QWidget *parent)
    : QDialog(parent)
    , m_pData(family)
    , m_pKeepFiler(new QRadioButton(this))
    , m_pKeepSpouse(new QRadioButton(this))
{
    CString filerName, spouseName;
    family->getFamilyFullName(filerName, spouseName);
    m_pKeepFiler->setText(filerName.toQString());
    m_pKeepSpouse->setText(spouseName.toQString());
    m_pKeepFiler->setChecked(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Keep the tax return of:"), this));
    layout->addWidget(m_pKeepFiler);
    layout->addWidget(m_pKeepSpouse);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgDeCoupleReturn::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DlgDeCoupleReturn::reject);
}

DlgDeCoupleReturn::~DlgDeCoupleReturn() = default;

void DlgDeCoupleReturn::setKeepSpouse(bool spouse)
{
    (spouse ? m_pKeepSpouse : m_pKeepFiler)->setChecked(true);
}

void DlgDeCoupleReturn::accept()
{
    IndividualTaxData *filer = m_pData->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = m_pData->_getIndvTaxData(CFamilyTaxData::SpouseIndex);
    if (m_pKeepSpouse->isChecked())
        *filer = *spouse;
    spouse->FreeData();
    filer->SetCoupledReturn(false);
    spouse->SetCoupledReturn(false);
    m_pData->setCurIndv(CFamilyTaxData::FilerIndex);
    QDialog::accept();
}

#include "NewReturnBasic_Spouse.h"

#include "CT1ComboBox.h"
#include "DataNewReturnBasic.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

NewReturnBasic_Spouse::NewReturnBasic_Spouse(DataNewReturnBasic *record, QWidget *wizard)
    : QWizardPage(wizard)
    , m_pRecord(record)
    , m_firstName(new QLineEdit(this))
    , m_lastName(new QLineEdit(this))
    , m_sin(new QLineEdit(this))
    , m_dob(new QDateEdit(this))
    , m_coupled(new QCheckBox(tr("Prepare the spouse's return together with this one"), this))
    , m_nonResident(new QCheckBox(tr("The spouse is a non-resident of Canada"), this))
    , m_prov(new CT1ComboBox(this))
{
    setTitle(tr("Spouse or common-law partner"));
    m_firstName->setObjectName(QStringLiteral("fld_FirstNameOfSpouse"));
    m_firstName->setMaxLength(record->fld_FirstNameOfSpouse.GetMaxLength());
    m_firstName->setText(record->fld_FirstNameOfSpouse.value.toQString());
    m_lastName->setObjectName(QStringLiteral("fld_LastNameOfSpouse"));
    m_lastName->setMaxLength(record->fld_LastNameOfSpouse.GetMaxLength());
    m_lastName->setText(record->fld_LastNameOfSpouse.value.toQString());
    m_sin->setObjectName(QStringLiteral("fld_SinNumOfSpouse"));
    m_sin->setInputMask(QStringLiteral("999999999;_"));
    m_sin->setText(record->fld_SinNumOfSpouse.value.toQString());
    m_dob->setObjectName(QStringLiteral("fld_dobSpouse"));
    m_dob->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_dob->setCalendarPopup(true);
    if (record->fld_dobSpouse.value.isValid())
        m_dob->setDate(record->fld_dobSpouse.value);
    m_coupled->setObjectName(QStringLiteral("fld_bCoupled"));
    m_coupled->setChecked(record->fld_bCoupled.value != 0);
    m_nonResident->setObjectName(QStringLiteral("fld_bSpouseNonResident"));
    m_nonResident->setChecked(record->fld_bSpouseNonResident.value != 0);
    m_prov->setObjectName(QStringLiteral("fld_iSpouseProv"));
    m_prov->LoadProvForNonResi();
    m_prov->setCurrentIndex(qMax(0, m_prov->findData(int(record->fld_iSpouseProv.value))));

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("First name"), m_firstName);
    layout->addRow(tr("Last name"), m_lastName);
    layout->addRow(tr("Social insurance number"), m_sin);
    layout->addRow(tr("Date of birth"), m_dob);
    layout->addRow(m_coupled);
    layout->addRow(m_nonResident);
    layout->addRow(tr("Spouse's tax jurisdiction"), m_prov);
}

NewReturnBasic_Spouse::~NewReturnBasic_Spouse() = default;

bool NewReturnBasic_Spouse::validatePage()
{
    m_pRecord->fld_FirstNameOfSpouse = CString(m_firstName->text().trimmed());
    m_pRecord->fld_LastNameOfSpouse = CString(m_lastName->text().trimmed());
    m_pRecord->fld_SinNumOfSpouse = CString(m_sin->text().trimmed());
    m_pRecord->fld_dobSpouse = m_dob->date();
    m_pRecord->fld_bCoupled = m_coupled->isChecked() ? 1 : 0;
    m_pRecord->fld_bSpouseNonResident = m_nonResident->isChecked() ? 1 : 0;
    m_pRecord->fld_iSpouseProv = m_prov->currentData().toInt();
    return true;
}

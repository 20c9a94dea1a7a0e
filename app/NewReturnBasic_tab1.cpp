#include "NewReturnBasic_tab1.h"

#include "CT1ComboBox.h"
#include "DataNewReturnBasic.h"
#include "EnumTypes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>

NewReturnBasic_tab1::NewReturnBasic_tab1(DataNewReturnBasic *record, QWidget *wizard)
    : QWizardPage(wizard)
    , m_pRecord(record)
    , m_firstName(new QLineEdit(this))
    , m_lastName(new QLineEdit(this))
    , m_sin(new QLineEdit(this))
    , m_dob(new QDateEdit(this))
    , m_maritalStatus(new QComboBox(this))
    , m_prov(new CT1ComboBox(this))
{
    setTitle(tr("Taxpayer's basic information"));
    m_firstName->setObjectName(QStringLiteral("fld_FirstName"));
    m_firstName->setMaxLength(record->fld_FirstName.GetMaxLength());
    m_firstName->setText(record->fld_FirstName.value.toQString());
    m_lastName->setObjectName(QStringLiteral("fld_LastName"));
    m_lastName->setMaxLength(record->fld_LastName.GetMaxLength());
    m_lastName->setText(record->fld_LastName.value.toQString());
    m_sin->setObjectName(QStringLiteral("fld_SinNum"));
    m_sin->setInputMask(QStringLiteral("999999999;_"));
    m_sin->setText(record->fld_SinNum.value.toQString());
    m_dob->setObjectName(QStringLiteral("fld_dob"));
    m_dob->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_dob->setCalendarPopup(true);
    if (record->fld_dob.value.isValid())
        m_dob->setDate(record->fld_dob.value);
    m_maritalStatus->setObjectName(QStringLiteral("fld_nMaritalStatus"));
    const struct
    {
        const char *text;
        int code;
    } statuses[] = {{"", MaritalStatus::NotAnswered},
        {QT_TR_NOOP("Married"), MaritalStatus::Married},
        {QT_TR_NOOP("Living common-law"), MaritalStatus::CommonLaw},
        {QT_TR_NOOP("Widowed"), MaritalStatus::Widowed},
        {QT_TR_NOOP("Divorced"), MaritalStatus::Divorced},
        {QT_TR_NOOP("Separated"), MaritalStatus::Separated},
        {QT_TR_NOOP("Single"), MaritalStatus::Single}};
    for (const auto &status : statuses)
        m_maritalStatus->addItem(tr(status.text), status.code);
    m_maritalStatus->setCurrentIndex(
        qMax(0, m_maritalStatus->findData(int(record->fld_nMaritalStatus.value))));
    m_prov->setObjectName(QStringLiteral("fld_iProv"));
    m_prov->LoadProvForNonResi();
    m_prov->setCurrentIndex(qMax(0, m_prov->findData(int(record->fld_iProv.value))));

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("First name"), m_firstName);
    layout->addRow(tr("Last name"), m_lastName);
    layout->addRow(tr("Social insurance number"), m_sin);
    layout->addRow(tr("Date of birth"), m_dob);
    layout->addRow(tr("Marital status on December 31"), m_maritalStatus);
    layout->addRow(tr("Tax jurisdiction"), m_prov);
}

NewReturnBasic_tab1::~NewReturnBasic_tab1() = default;

bool NewReturnBasic_tab1::validatePage()
{
    m_pRecord->fld_FirstName = CString(m_firstName->text().trimmed());
    m_pRecord->fld_LastName = CString(m_lastName->text().trimmed());
    m_pRecord->fld_SinNum = CString(m_sin->text().trimmed());
    m_pRecord->fld_dob = m_dob->date();
    m_pRecord->fld_nMaritalStatus = m_maritalStatus->currentData().toInt();
    m_pRecord->fld_iProv = m_prov->currentData().toInt();
    return true;
}

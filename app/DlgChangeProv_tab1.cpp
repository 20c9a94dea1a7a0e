#include "DlgChangeProv_tab1.h"

#include "DataDlgChangeProv.h"
#include "GlobalTables.h"

#include <QComboBox>
#include <QFormLayout>

DlgChangeProv_tab1::DlgChangeProv_tab1(DataDlgChangeProv *record, QWidget *parent)
    : QWizardPage(parent)
    , m_pData(record)
    , m_pProvince(new QComboBox(this))
    , m_pBoth(new QComboBox(this))
{
    setTitle(tr("Change Tax Province"));
    for (int code = 1; code < Global_Provs_Num; ++code)
        if (Global_Provs_Info[code].name && *Global_Provs_Info[code].name)
            m_pProvince->addItem(QString::fromUtf8(Global_Provs_Info[code].name), code);
    m_pProvince->setCurrentIndex(qMax(0, m_pProvince->findData(record->fld_NewTaxProv.value)));
    m_pBoth->addItem(tr("Yes (change both)"), 0);
    m_pBoth->addItem(tr("No"), 1);
    m_pBoth->setCurrentIndex(record->fld_ChgBoth.value == 0 ? 0 : 1);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("New tax province:"), m_pProvince);
    layout->addRow(tr("Change the spouse's return too:"), m_pBoth);
}

DlgChangeProv_tab1::~DlgChangeProv_tab1() = default;

bool DlgChangeProv_tab1::validatePage()
{
    m_pData->fld_NewTaxProv = m_pProvince->currentData().toInt();
    m_pData->fld_ChgBoth = m_pBoth->currentData().toInt();
    return true;
}

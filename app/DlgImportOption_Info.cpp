#include "DlgImportOption_Info.h"

#include "STRUCT_IMPORT_LASTYEAR_PARAM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

DlgImportOption_Info::DlgImportOption_Info(STRUCT_IMPORT_LASTYEAR_PARAM *options, QWidget *parent)
    : QDialog(parent)
    , m_pOptions(options)
    , m_keepNotes(new QCheckBox(tr("Keep all tax notes"), this))
    , m_selfBusiness(new QCheckBox(tr("Copy self-employment business data"), this))
    , m_keepForms(new QCheckBox(tr("Keep all forms and slips"), this))
    , m_copyData(new QComboBox(this))
    , m_makeCoupled(new QCheckBox(tr("Make a coupled return"), this))
{
    setWindowTitle(tr("Import Prior Year's Return"));
    m_keepNotes->setChecked(options->keepNotes != 0);
    m_selfBusiness->setChecked(options->includeSelfBusiness != 0);
    m_keepForms->setChecked(options->keepForms != 0);
    m_copyData->addItem(tr("Without any data"), 0);
    m_copyData->addItem(tr("Copy all data"), 1);
    m_copyData->setCurrentIndex(options->copyAll ? 1 : 0);
    m_makeCoupled->setChecked(options->makeCoupled != 0);

    auto *form = new QFormLayout;
    form->addRow(m_keepNotes);
    form->addRow(m_selfBusiness);
    form->addRow(m_keepForms);
    form->addRow(tr("Slips and forms"), m_copyData);
    form->addRow(m_makeCoupled);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *import = buttons->addButton(tr("Import Return"), QDialogButtonBox::AcceptRole);
    import->setObjectName(QStringLiteral("importButton"));
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgImportOption_Info::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DlgImportOption_Info::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

DlgImportOption_Info::~DlgImportOption_Info() = default;

void DlgImportOption_Info::accept()
{
    m_pOptions->keepNotes = m_keepNotes->isChecked() ? 1 : 0;
    m_pOptions->includeSelfBusiness = m_selfBusiness->isChecked() ? 1 : 0;
    m_pOptions->keepForms = m_keepForms->isChecked() ? 1 : 0;
    m_pOptions->copyAll = static_cast<unsigned char>(m_copyData->currentData().toInt());
    m_pOptions->makeCoupled = m_makeCoupled->isChecked() ? 1 : 0;
    QDialog::accept();
}

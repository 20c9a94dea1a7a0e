#include "DlgTaxPlanning.h"

#include "CFamilyTaxData.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

DlgTaxPlanning::DlgTaxPlanning(CFamilyTaxData *copy, QWidget *parent)
    : QDialog(parent)
    , m_pCopy(copy)
    , m_pResult(new QLabel(this))
{
    setWindowTitle(tr("Tax Planning"));
    CString filer, spouse, family;
    m_pCopy->getFamilyResult(filer, spouse, family);
    m_pResult->setTextFormat(Qt::PlainText);
    m_pResult->setText(filer.toQString() + QLatin1Char('\n') + spouse.toQString()
        + QLatin1Char('\n') + family.toQString());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pResult);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &DlgTaxPlanning::reject);
}

DlgTaxPlanning::~DlgTaxPlanning() = default;

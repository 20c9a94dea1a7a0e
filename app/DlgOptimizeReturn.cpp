#include "DlgOptimizeReturn.h"

#include "CFamilyTaxData.h"
#include "CFloatField.h"
#include "DataShareAmtDlg.h"
#include "IndividualTaxData.h"
#include "TaxData_T1032_New.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DlgOptimizeReturn::DlgOptimizeReturn(CFamilyTaxData *copy, DataShareAmtDlg *record, QWidget *parent)
    : QDialog(parent)
    , m_pCopy(copy)
    , m_pRecord(record)
{
    setWindowTitle(tr("Optimize Return"));
    // The split the optimisation chose is the copy's elected amount.
    for (int index : {CFamilyTaxData::FilerIndex, CFamilyTaxData::SpouseIndex}) {
        IndividualTaxData *person = copy->_getIndvTaxData(index);
        auto *t1032 = person
            ? recordCast<TaxData_T1032_New>(person->GetFormData(Form::T1032, false))
            : nullptr;
        if (t1032 && t1032->fld_IsPensioner.value == 0)
            m_dPensionSplit = t1032->fld_ElectedSplitAmt.value;
    }
    CString filer, spouse, family;
    copy->getFamilyResult(filer, spouse, family);
    auto *result = new QLabel(this);
    result->setTextFormat(Qt::PlainText);
    result->setText(filer.toQString() + QLatin1Char('\n') + spouse.toQString() + QLatin1Char('\n')
        + family.toQString());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *optimize = buttons->addButton(tr("Optimize"), QDialogButtonBox::AcceptRole);
    optimize->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(result);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgOptimizeReturn::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DlgOptimizeReturn::reject);
}

DlgOptimizeReturn::~DlgOptimizeReturn() = default;

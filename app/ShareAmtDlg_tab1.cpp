#include "ShareAmtDlg_tab1.h"

#include "CField.h"
#include "DataShareAmtDlg.h"

#include <QFormLayout>
#include <QLabel>

ShareAmtDlg_tab1::ShareAmtDlg_tab1(DataShareAmtDlg *record, CFamilyTaxData *family, QWidget *parent)
    : QWizardPage(parent)
    , m_pRecord(record)
    , m_pData(family)
{
    setTitle(tr("Identify Shareable Amounts"));
    auto *layout = new QFormLayout(this);
    const struct
    {
        const char *label;
        const CFloatField &field;
    } rows[] = {
        {QT_TR_NOOP("Bank interest, filer"), record->fld_BankInterest_1},
        {QT_TR_NOOP("Bank interest, spouse"), record->fld_BankInterest_2},
        {QT_TR_NOOP("Bank interest, joint"), record->fld_BankInterest_3},
        {QT_TR_NOOP("Capital gains, filer"), record->fld_CapGain_1},
        {QT_TR_NOOP("Capital gains, spouse"), record->fld_CapGain_2},
        {QT_TR_NOOP("Capital gains, joint"), record->fld_CapGain_3},
        {QT_TR_NOOP("Donations, filer"), record->fld_Donation_1},
        {QT_TR_NOOP("Donations, spouse"), record->fld_Donation_2},
        {QT_TR_NOOP("Donations, joint"), record->fld_Donation_3},
    };
    for (const auto &row : rows)
        layout->addRow(tr(row.label), new QLabel(QString::number(row.field.value, 'f', 2), this));
}

ShareAmtDlg_tab1::~ShareAmtDlg_tab1() = default;

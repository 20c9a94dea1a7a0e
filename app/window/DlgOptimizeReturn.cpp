#include "DlgOptimizeReturn.h"

#include "CFamilyTaxData.h"
#include "CMessageHandler.h"
#include "DataShareAmtDlg.h"
#include "DoubleLineEdit.h"
#include "IndividualTaxData.h"
#include "MathUtils.h"
#include "MyWaitCursor.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "WholeCount.h"
#include "personFullName.h"

#include "ui_DlgOptimizeReturn.h"

#include <QSignalBlocker>

namespace {

QString money(double value)
{
    return formatMoney(value);
}

// Slider positions are whole dollars, cut toward zero.
int dollars(double value)
{
    return wholeCount(value);
}

} // namespace

DlgOptimizeReturn::DlgOptimizeReturn(
    CFamilyTaxData *family, DataShareAmtDlg *record, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgOptimizeReturn)
    , m_pData(family)
    , m_pRecord(record)
    , m_dMaxPension(record->fld_Pension_1.value)
    , m_dTotalDonation(record->fld_Donation_1.value + record->fld_Donation_2.value
          + record->fld_Donation_3.value)
{
    IndividualTaxData *filer = family->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = family->_getIndvTaxData(CFamilyTaxData::SpouseIndex);
    auto *t1032 = dynamic_cast<TaxData_T1032_New *>(filer->GetFormData(Form::T1032, true));
    if (t1032 && spouse->GetFormData(Form::T1032, true))
        m_dBestPension = t1032->fld_ElectedSplitAmt.value;
    auto *sch9 = dynamic_cast<TaxData_Sch9 *>(filer->GetFormData(Form::SCH9, true));
    if (sch9 && spouse->GetFormData(Form::SCH9, true)) {
        m_dBestDonation = record->fld_Donation_1.value + 0.5 * record->fld_Donation_3.value;
        m_dOptimisedDonation = record->fld_Donation_1.value + sch9->donationSplitAdjustment;
    }
    m_dCurPension = m_dBestPension;
    m_dCurDonation = m_dBestDonation;
    // Before any try changes the copy.
    m_best = resultsOf(*family);

    m_ui->setupUi(this);
    setWindowTitle(tr("Optimize Tax Return"));
    connect(m_ui->sldPensionSplit,
        &QSlider::valueChanged,
        this,
        &DlgOptimizeReturn::onSliderPensionChanged);
    connect(m_ui->sldDonation,
        &QSlider::valueChanged,
        this,
        &DlgOptimizeReturn::onSliderDonationChanged);
    connect(m_ui->btnReCalc, &QPushButton::clicked, this, &DlgOptimizeReturn::on_btnReCalc);
}

DlgOptimizeReturn::~DlgOptimizeReturn()
{
    delete m_ui;
}

void DlgOptimizeReturn::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const QString filerName = personFullName(m_pData->_getIndvTaxData(CFamilyTaxData::FilerIndex));
    const QString spouseName
        = personFullName(m_pData->_getIndvTaxData(CFamilyTaxData::SpouseIndex));
    for (QLabel *label : {m_ui->lblName1, m_ui->lblFullName1, m_ui->lblBestFullName1})
        label->setText(filerName);
    for (QLabel *label : {m_ui->lblName2, m_ui->lblFullName2, m_ui->lblBestFullName2})
        label->setText(spouseName);
    {
        const QSignalBlocker pension(m_ui->sldPensionSplit);
        const QSignalBlocker donation(m_ui->sldDonation);
        m_ui->lblMaxPension->setText(money(m_dMaxPension));
        m_ui->sldPensionSplit->setRange(0, dollars(m_dMaxPension));
        m_ui->lblMaxDonation->setText(money(m_dTotalDonation));
        m_ui->sldDonation->setRange(0, dollars(m_dTotalDonation));
    }
    showSplits();
    m_ui->lblBestResultTitle->setText(
        tr("Best Result: pension split = [%1], donations = [%2] and [%3]")
            .arg(money(m_dBestPension),
                money(m_dOptimisedDonation),
                money(m_dTotalDonation - m_dOptimisedDonation)));
    m_ui->lblBestResult1->setText(m_best.filer);
    m_ui->lblBestResult2->setText(m_best.spouse);
    m_ui->lblFamilyBest->setText(m_best.family);
    m_ui->label_3->setText(tr("Current Result"));
    showResults(m_asItStands ? *m_asItStands : m_best);
}

DlgOptimizeReturn::Results DlgOptimizeReturn::resultsOf(CFamilyTaxData &family)
{
    const auto person = [&](int index) {
        return family._getIndvTaxData(index)->GetReturnStatusString(0).toQString();
    };
    return {person(CFamilyTaxData::FilerIndex),
        person(CFamilyTaxData::SpouseIndex),
        family.GetFamilyReturnStatusString().toQString()};
}

void DlgOptimizeReturn::showSplits()
{
    {
        const QSignalBlocker pension(m_ui->sldPensionSplit);
        const QSignalBlocker donation(m_ui->sldDonation);
        m_ui->sldPensionSplit->setValue(dollars(m_dCurPension));
        m_ui->sldDonation->setValue(dollars(m_dCurDonation));
    }
    m_ui->edtPension->setText(money(m_dCurPension));
    m_ui->edtDonation1->setText(money(m_dCurDonation));
    m_ui->edtDonation2->setText(money(m_dTotalDonation - m_dCurDonation));
}

void DlgOptimizeReturn::showResults(const Results &results)
{
    m_ui->lblResult1->setText(results.filer);
    m_ui->lblResult2->setText(results.spouse);
    m_ui->lblFamilyResult->setText(results.family);
}

void DlgOptimizeReturn::updateResult()
{
    showSplits();
    // No longer the return as it stands: the title names the split these figures are for.
    m_ui->label_3->setText(tr("Tried: pension split = [%1], donations = [%2] and [%3]")
                               .arg(money(m_dCurPension),
                                   money(m_dCurDonation),
                                   money(m_dTotalDonation - m_dCurDonation)));
    showResults(resultsOf(*m_pData));
}

void DlgOptimizeReturn::ReCalculate()
{
    IndividualTaxData *filer = m_pData->_getIndvTaxData(CFamilyTaxData::FilerIndex);
    IndividualTaxData *spouse = m_pData->_getIndvTaxData(CFamilyTaxData::SpouseIndex);
    auto *sch9Filer = dynamic_cast<TaxData_Sch9 *>(filer->GetFormData(Form::SCH9, true));
    auto *sch9Spouse = dynamic_cast<TaxData_Sch9 *>(spouse->GetFormData(Form::SCH9, true));
    if (sch9Filer && sch9Spouse) {
        // The two adjustments always add up to the unclaimed donations.
        sch9Filer->donationSplitAdjustment = m_dCurDonation - m_pRecord->fld_Donation_1.value;
        sch9Spouse->donationSplitAdjustment
            = m_dTotalDonation - m_dCurDonation - m_pRecord->fld_Donation_2.value;
    }
    m_pData->Calculate(0, sch9Filer);

    auto *t1032Filer = dynamic_cast<TaxData_T1032_New *>(filer->GetFormData(Form::T1032, true));
    auto *t1032Spouse = dynamic_cast<TaxData_T1032_New *>(spouse->GetFormData(Form::T1032, true));
    if (!t1032Filer || !t1032Spouse)
        return;
    t1032Filer->fld_ElectedSplitAmt = m_dCurPension;
    t1032Spouse->fld_ElectedSplitAmt = m_dCurPension;
    m_pData->Calculate(0, t1032Filer);
}

void DlgOptimizeReturn::onSliderPensionChanged(int position)
{
    MyWaitCursor busy;
    m_dCurPension = position;
    ReCalculate();
    updateResult();
}

void DlgOptimizeReturn::onSliderDonationChanged(int position)
{
    MyWaitCursor busy;
    m_dCurDonation = position;
    ReCalculate();
    updateResult();
}

void DlgOptimizeReturn::on_btnReCalc()
{
    // The split the user set, to the cent when typed; a slider gives whole dollars.
    double pension = m_dCurPension;
    double donation = m_dCurDonation;
    if (!typedSplit(m_ui->edtPension, m_dMaxPension, pension)
        || !typedSplit(m_ui->edtDonation1, m_dTotalDonation, donation)) {
        showSplits();
        return;
    }
    MyWaitCursor busy;
    m_dCurPension = pension;
    m_dCurDonation = donation;
    ReCalculate();
    updateResult();
}

bool DlgOptimizeReturn::typedSplit(QLineEdit *edit, double maximum, double &value)
{
    double typed = 0.0;
    if (!DoubleLineEdit::parseAmount(edit->text(), typed) || typed < 0.0 || typed > maximum) {
        CMessageHandler::current()->information(this,
            windowTitle(),
            tr("\"%1\" is not an amount from 0 to %2.").arg(edit->text(), money(maximum)));
        return false;
    }
    value = typed;
    return true;
}

void DlgOptimizeReturn::on_btnOptimize_clicked()
{
    accept();
}

void DlgOptimizeReturn::on_btnClose_clicked()
{
    reject();
}

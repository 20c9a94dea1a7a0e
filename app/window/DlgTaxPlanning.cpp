#include "DlgTaxPlanning.h"

#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"
#include "MathUtils.h"
#include "MyWaitCursor.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1New.h"
#include "personFullName.h"

#include "ui_DlgTaxPlanning.h"

#include <QSignalBlocker>

#include <algorithm>
#include <climits>

namespace {

QString wholeDollars(double value)
{
    return formatMoney(value, 0);
}

// Slider positions are whole dollars within an int.
int sliderValue(double value)
{
    return int(std::clamp(value, 0.0, double(INT_MAX)));
}

} // namespace

DlgTaxPlanning::DlgTaxPlanning(CFamilyTaxData *copy, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgTaxPlanning)
    , m_pData(copy)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Tax Planning"));
    m_rows[RRSP] = {m_ui->edtRRSPMax, m_ui->lblCurRRSP, m_ui->sldRRSP};
    m_rows[Donation] = {m_ui->edtDonationMax, m_ui->lblCurDonation, m_ui->sldDonation};
    m_rows[Income] = {m_ui->edtIncomeMax, m_ui->lblCurIncome, m_ui->sldIncome};
    m_rows[Deduction] = {m_ui->edtDeductionMax, m_ui->lblCurDeduction, m_ui->sldDeduction};
    for (const Row &row : m_rows)
        connect(
            row.maxEdit, &QLineEdit::editingFinished, this, &DlgTaxPlanning::onLineEditFinished);
    connect(m_ui->sldRRSP, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderRRSPChanged);
    connect(
        m_ui->sldDonation, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderDonationChanged);
    connect(m_ui->sldIncome, &QSlider::valueChanged, this, &DlgTaxPlanning::onSliderIncomeChanged);
    connect(m_ui->sldDeduction,
        &QSlider::valueChanged,
        this,
        &DlgTaxPlanning::onSliderDeductionChanged);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    InitSomeValues();
    {
        // Placing the starting amounts is no plan yet: the copy stays as it came.
        const QSignalBlocker rrsp(m_ui->sldRRSP);
        const QSignalBlocker donation(m_ui->sldDonation);
        const QSignalBlocker income(m_ui->sldIncome);
        const QSignalBlocker deduction(m_ui->sldDeduction);
        onLineEditFinished();
    }
    for (const Row &row : m_rows)
        row.current->setText(wholeDollars(row.amount));
}

DlgTaxPlanning::~DlgTaxPlanning()
{
    delete m_ui;
}

void DlgTaxPlanning::InitSomeValues()
{
    m_bCoupled = m_pData->IsCoupledReturn();
    IndividualTaxData *person = m_pData->getCurIndvTaxData();
    m_strName = CString(personFullName(person));
    if (m_bCoupled)
        m_strSpouseName = CString(personFullName(m_pData->getNonCurIndvTaxData()));
    showResults(m_ui->lblResult1_2, m_ui->lblResult2_2, m_ui->lblResult3_2);

    if (auto *sch7 = dynamic_cast<TaxData_Sch7 *>(person->GetFormData(Form::SCH7, false))) {
        // The contribution as entered on line 2; line 24500 already holds the PRPP and spousal
        // parts, which stay where they are. The limit never cuts what the return has.
        m_rows[RRSP].amount = sch7->fld_2.value;
        m_rows[RRSP].maximum = std::max(sch7->fld_10.value, sch7->fld_2.value);
    }
    if (auto *sch9 = dynamic_cast<TaxData_Sch9 *>(person->GetFormData(Form::SCH9, false))) {
        m_rows[Donation].maximum = sch9->fld_1.value;
        m_rows[Donation].amount = sch9->fld_1.value;
    }
    if (auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false))) {
        m_dOtherIncome = t1->fld_ws_13000.fld_ws_other_130.value;
        m_dOtherDeduction = t1->fld_ws_23200.fld_ws_232_other.value;
    }
    m_ui->edtRRSPMax->setText(wholeDollars(m_rows[RRSP].maximum));
    m_ui->edtDonationMax->setText(wholeDollars(m_rows[Donation].maximum));
    showCurResult();
}

void DlgTaxPlanning::onLineEditFinished()
{
    for (Row &row : m_rows) {
        bool number = false;
        double maximum = row.maxEdit->text().toDouble(&number);
        if (!number || maximum < 0)
            maximum = 0;
        row.maximum = maximum;
        row.maxEdit->setText(wholeDollars(maximum));
        row.amount = std::min(row.amount, maximum);
        row.slider->setRange(0, sliderValue(maximum));
        row.slider->setValue(sliderValue(row.amount));
    }
}

void DlgTaxPlanning::sliderMoved(Row &row, int value)
{
    row.amount = value;
    row.current->setText(QString::number(value));
    calc();
}

void DlgTaxPlanning::onSliderRRSPChanged(int value)
{
    sliderMoved(m_rows[RRSP], value);
}

void DlgTaxPlanning::onSliderDonationChanged(int value)
{
    sliderMoved(m_rows[Donation], value);
}

void DlgTaxPlanning::onSliderIncomeChanged(int value)
{
    sliderMoved(m_rows[Income], value);
}

void DlgTaxPlanning::onSliderDeductionChanged(int value)
{
    sliderMoved(m_rows[Deduction], value);
}

void DlgTaxPlanning::calc()
{
    MyWaitCursor busy;
    IndividualTaxData *person = m_pData->getCurIndvTaxData();
    const bool hasSch7 = person->GetFormData(Form::SCH7, false) != nullptr;
    if (hasSch7 || m_rows[RRSP].amount > 0) {
        if (auto *sch7 = dynamic_cast<TaxData_Sch7 *>(person->GetFormData(Form::SCH7, true))) {
            sch7->fld_2 = m_rows[RRSP].amount;
            m_pData->Calculate(0, sch7);
        }
    }
    if (m_rows[Donation].amount > 0) {
        if (auto *sch9 = dynamic_cast<TaxData_Sch9 *>(person->GetFormData(Form::SCH9, true))) {
            // Line 1 becomes the amount; the slips keep their part of it.
            DataWSSch9Line1 &line1 = sch9->fld_ws_1;
            line1.fld_1_fromother = m_rows[Donation].amount - line1.fld_1_fromslip.value;
            m_pData->Calculate(0, sch9);
        }
    }
    if (auto *t1 = dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false))) {
        t1->fld_ws_13000.fld_ws_other_130 = m_dOtherIncome + m_rows[Income].amount;
        t1->fld_ws_23200.fld_ws_232_other = m_dOtherDeduction + m_rows[Deduction].amount;
        m_pData->Calculate(0, t1);
    }
    showCurResult();
}

void DlgTaxPlanning::showCurResult()
{
    showResults(m_ui->lblResult1_1, m_ui->lblResult2_1, m_ui->lblResult3_1);
}

void DlgTaxPlanning::showResults(QLabel *current, QLabel *spouse, QLabel *family)
{
    const QString line = QStringLiteral("%1 - %2");
    current->setText(line.arg(
        m_strName.toQString(), m_pData->getCurIndvTaxData()->GetReturnStatusString(0).toQString()));
    if (!m_bCoupled) {
        spouse->clear();
        family->clear();
        return;
    }
    spouse->setText(line.arg(m_strSpouseName.toQString(),
        m_pData->getNonCurIndvTaxData()->GetReturnStatusString(0).toQString()));
    family->setText(
        line.arg(tr("Family Result"), m_pData->GetFamilyReturnStatusString().toQString()));
}

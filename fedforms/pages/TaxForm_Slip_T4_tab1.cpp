#include "TaxForm_Slip_T4_tab1.h"

#include "CMessageHandler.h"
#include "CSlipData_T4.h"
#include "DoubleLineEdit.h"
#include "GlobalTables.h"
#include "MathUtils.h"
#include "ui_TaxForm_Slip_T4_tab1.h"

#include <QPointer>
#include <QStringList>

namespace {

// The radio buttons of box 29, by id as stored in the slip.
enum EmploymentCode { Code11, Code12, Code13, NotApplicable };

} // namespace

TaxForm_Slip_T4_tab1::TaxForm_Slip_T4_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

void TaxForm_Slip_T4_tab1::AssociateFormData()
{
    if (!formAs<CSlipData_T4>())
        return;
    // Filled before binding, so that filling writes nothing.
    m_ui->box_prov->LoadProvs();
    bindByObjectName(this);
}

void TaxForm_Slip_T4_tab1::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    const CSlipData_T4 *slip = formAs<CSlipData_T4>();
    if (!slip)
        return;
    // Values it disables keep their values: the slip still holds them.
    const bool quebec = slip->box_prov.value == Province::QC;
    m_ui->box_tax_quebec->setEnabled(quebec);
    m_ui->box_17->setEnabled(quebec);
    m_ui->box_55->setEnabled(quebec);
    m_ui->box_56->setEnabled(quebec);

    m_ui->box_24->setEnabled(slip->box_bOverwrite_box_24.value != 0);
    m_ui->box_26->setEnabled(slip->box_bOverwrite_box_26.value != 0);

    const bool cppExempted = slip->box_cpp_exempted.value != 0;
    m_ui->box_bOverwrite_box_26->setEnabled(!cppExempted);
    if (!cppExempted)
        m_ui->box_16->setEnabled(true);
    m_ui->box_bOverwrite_box_24->setEnabled(slip->box_ei_exempted.value == 0);

    const int code = slip->box_29.value;
    m_ui->box_29_code11_grossincome->setEnabled(code == Code11);
    m_ui->box_29_code12_grossincome->setEnabled(code == Code12);
    m_ui->box_29_code13_grossincome->setEnabled(code == Code13);
}

void TaxForm_Slip_T4_tab1::CalcFormData(CField *field)
{
    auto *slip = formAs<CSlipData_T4>();
    if (!slip || field != &slip->box_prov || slip->box_prov.value == Province::QC) {
        BaseTaxPage::CalcFormData(field);
        return;
    }
    // Read before the calculation empties them.
    const struct
    {
        const CFloatField &box;
        const char *name;
    } quebecBoxes[] = {
        {slip->box_17, "box 17 (QPP contribution)"},
        {slip->box_tax_quebec, "box E (income tax deducted, Quebec)"},
        {slip->box_55, "box 55 (Quebec parental insurance premiums)"},
        {slip->box_56, "box 56 (PPIP insurable earnings)"},
    };
    QStringList emptied;
    for (const auto &quebec : quebecBoxes) {
        if (isNonZeroAmount(quebec.box.value))
            emptied << QStringLiteral("%1 %2").arg(
                QLatin1String(quebec.name), DoubleLineEdit::formatAmount(quebec.box.value, 2));
    }
    const int province = slip->box_prov.value;
    QPointer<TaxForm_Slip_T4_tab1> self(this);
    BaseTaxPage::CalcFormData(field);
    if (emptied.isEmpty() || !self)
        return;
    const QString where = province >= Province::First && province <= Province::Last
        ? QString::fromUtf8(Global_Provs_Info[province].name)
        : tr("a province other than Quebec");
    CMessageHandler::current()->information(window(),
        tr("T4 Slip"),
        tr("The Quebec boxes are for employment in Quebec, and this slip's province of employment "
           "is now %1: the slip no longer holds %2. If the employment was in Quebec, choose "
           "Quebec again and type them again.")
            .arg(where, emptied.join(QStringLiteral(", "))));
}

#include "TaxForm_T1KSNew_tab1.h"

#include "DoubleLineEdit.h"
#include "EnumTypes.h"
#include "FederalYear.h"
#include "TaxData_T1KSNew.h"
#include "TaxYear.h"
#include "ui_TaxForm_T1KSNew_tab1.h"

#include <initializer_list>

namespace {
// The estimates are of the benefit year the return sets, which the year row names; the note on
// why they are not paid names the tax year.
void showYears(Ui::TaxForm_T1KSNew_tab1 &ui)
{
    const FederalYear::BenefitYear &year = CurrentFederalYear.benefitYear;
    ui.labelBenefitYear->setText(ui.labelBenefitYear->text().arg(
        QString::number(year.julyOf), QString::number(year.juneOf)));
    ui.labelBenefitsNotPaid->setText(
        ui.labelBenefitsNotPaid->text().arg(QLatin1String(TaxYear::Text)));
    ui.labelBenefitsNotPaid->hide();
}
} // namespace

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{
    showYears(*m_ui);
}

TaxForm_T1KSNew_tab1::TaxForm_T1KSNew_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{
    showYears(*m_ui);
}

void TaxForm_T1KSNew_tab1::GetDataFromDoc()
{
    DesignedPage::GetDataFromDoc();
    const auto *summary = formAs<TaxData_T1KSNew>();
    m_ui->labelBenefitsNotPaid->setVisible(summary && summary->benefitsNotPaid);
    // Ontario pays these two benefits only to its own residents.
    const bool ontario = summary && summary->fld_iTaxProv.value == Province::ON;
    for (QWidget *row : std::initializer_list<QWidget *> {m_ui->fld_TrilliumBenefit_switch,
             m_ui->fld_TrilliumBenefit,
             m_ui->fld_ProvChildBenefit_switch,
             m_ui->fld_ProvChildBenefit})
        row->setVisible(ontario);
}

void TaxForm_T1KSNew_tab1::AssociateFormData()
{
    if (!formAs<TaxData_T1KSNew>())
        return;
    Ui::TaxForm_T1KSNew_tab1 &ui = *m_ui;

    // The summary's calculation fills these; they stay connected like any amount. Their names
    // are the summary's keys, outside the prefixes bound by name.
    for (DoubleLineEdit *edit : {ui.field_101,
             ui.field_104,
             ui.field_126,
             ui.field_selfinc,
             ui.field_130,
             ui.field_150,
             ui.field_420,
             ui.field_428,
             ui.field_totaltax})
        bindAmount(edit);
    bindByObjectName(this);
}

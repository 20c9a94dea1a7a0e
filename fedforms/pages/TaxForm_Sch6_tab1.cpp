#include "TaxForm_Sch6_tab1.h"

#include "TaxData_Sch6.h"
#include "ui_TaxForm_Sch6_tab1.h"

TaxForm_Sch6_tab1::TaxForm_Sch6_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : CappedClaimPage(pageNumber, form, owner)
{ }

TaxForm_Sch6_tab1::TaxForm_Sch6_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : CappedClaimPage(title, form, owner)
{ }

void TaxForm_Sch6_tab1::prepareBinding()
{
    for (QRadioButton *answer : {m_ui->fld_38101_0,
             m_ui->fld_38101_1,
             m_ui->fld_38105_0,
             m_ui->fld_38105_1,
             m_ui->fld_38105_2})
        connect(answer, &QRadioButton::toggled, this, [this] { showAmountsAsAnswers(); });
    showAmountsAsAnswers();
}

void TaxForm_Sch6_tab1::GetDataFromDoc()
{
    CappedClaimPage::GetDataFromDoc();
    // Loading sets the answers with their signals blocked.
    showAmountsAsAnswers();
    const auto *form = formAs<TaxData_Sch6>();
    const QStringList notes = form ? form->printedNotes() : QStringList();
    m_ui->lblClaimLeftToSpouse->setVisible(
        notes.contains(m_ui->lblClaimLeftToSpouse->objectName()));
}

void TaxForm_Sch6_tab1::showAmountsAsAnswers()
{
    // An unanswered 38101 leaves the spouse's column as typed.
    const bool spouse = !m_ui->fld_38101_1->isChecked();
    const bool taxExempt = m_ui->fld_38105_0->isChecked();
    m_ui->fld_spouse_101and104->setReadOnly(!spouse);
    m_ui->fld_384->setReadOnly(!spouse);
    m_ui->fld_spouse_selfemp_inc->setReadOnly(!spouse);
    m_ui->fld_385->setReadOnly(!taxExempt);
    m_ui->fld_388->setReadOnly(!taxExempt);
    m_ui->fld_386->setReadOnly(!(spouse && taxExempt));
    m_ui->fld_389->setReadOnly(!(spouse && taxExempt));
}

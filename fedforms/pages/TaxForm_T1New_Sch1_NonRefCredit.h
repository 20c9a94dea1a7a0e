#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1New_Sch1_NonRefCredit;
}

// The federal credit page of a resident T1: Part A, the tax on taxable income by bracket, and
// Part B up to the subtotal of its first credits. It calculates nothing itself.
class TaxForm_T1New_Sch1_NonRefCredit
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1New_Sch1_NonRefCredit>
{
    Q_OBJECT

public:
    TaxForm_T1New_Sch1_NonRefCredit(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    void GetDataFromDoc() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages) override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NonResi_T1_Sch1_FedTax;
}

// The federal tax page of a non-resident T1: the rest of Part B of Schedule 1 and Part C with the
// surtax for non-residents and the section 217 adjustment. It calculates nothing itself.
class TaxForm_NonResi_T1_Sch1_FedTax
    : public DesignedPage<BaseTaxPage, Ui::TaxForm_NonResi_T1_Sch1_FedTax>
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_Sch1_FedTax(const char *title, CTaxData_Form *form, QWidget *owner);
    TaxForm_NonResi_T1_Sch1_FedTax(int page, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages) override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T1New_Sch1_FedTax;
}

// The federal tax page of a resident T1: the rest of Part B of Schedule 1 and Part C down to net
// federal tax. It calculates nothing itself.
class TaxForm_T1New_Sch1_FedTax : public DesignedPage<BaseTaxPage, Ui::TaxForm_T1New_Sch1_FedTax>
{
    Q_OBJECT

public:
    TaxForm_T1New_Sch1_FedTax(const char *title, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages) override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_NonResi_T1_tab3;
}

// The net and taxable income page of a non-resident T1.
class TaxForm_NonResi_T1_tab3 : public DesignedPage<BaseTaxPage, Ui::TaxForm_NonResi_T1_tab3>
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_tab3(const char *title, CTaxData_Form *form, QWidget *owner);

    void GetDataFromDoc() override;
    void AssociateFormData() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
    int getWorksheetEditDlg(
        int id, long param, QString &title, std::list<PpgWizardPage *> &pages) override;
};

#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_Sch4_tab1;
}

// Schedule 4: dividends, interest and carrying charges; three lines open their worksheets.
class TaxForm_Sch4_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_Sch4_tab1>
{
    Q_OBJECT

public:
    TaxForm_Sch4_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);

    void AssociateFormData() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
};

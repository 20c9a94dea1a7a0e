#pragma once

#include "BoundFormPage.h"

class TaxData_T1032_New;

namespace Ui {
class TaxForm_T1032_New_tab1;
}

// T1032, page 1: who is who, the eligible pension income and the elected split-pension amount.
class TaxForm_T1032_New_tab1 : public BoundFormPage<TaxData_T1032_New, Ui::TaxForm_T1032_New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T1032_New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T1032_New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    void GetDataFromDoc() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;

protected:
    void prepareBinding() override;
};

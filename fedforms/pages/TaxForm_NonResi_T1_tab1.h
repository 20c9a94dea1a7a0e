#pragma once

#include "BaseTaxPage.h"

class Ui_TaxForm_NonResi_T1_tab1;

// The identification page of a non-resident T1 (return kinds 14 to 16).
class TaxForm_NonResi_T1_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_NonResi_T1_tab1(const char *title, CTaxData_Form *form, QWidget *owner);
    TaxForm_NonResi_T1_tab1(int page, CTaxData_Form *form, QWidget *owner);
    ~TaxForm_NonResi_T1_tab1() override;

    void AssociateFormData() override;
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;

private:
    Ui_TaxForm_NonResi_T1_tab1 *m_ui;
};

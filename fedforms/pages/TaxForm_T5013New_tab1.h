#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

namespace Ui {
class TaxForm_T5013New_tab1;
}

// Partnership form: the four partnerships, each opening its net income worksheet.
class TaxForm_T5013New_tab1 : public DesignedPage<BaseTaxPage, Ui::TaxForm_T5013New_tab1>
{
    Q_OBJECT

public:
    TaxForm_T5013New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner);
    TaxForm_T5013New_tab1(const char *title, CTaxData_Form *form, QWidget *owner);

    // The net income worksheet of partnership id (1 to 4).
    PpgWizardPage *getWorksheetEditDlg(int id, long param, QString &title) override;
};

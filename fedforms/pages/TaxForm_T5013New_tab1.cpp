#include "TaxForm_T5013New_tab1.h"

#include "CTaxData_T5013.h"
#include "WST5013NetInc_tab1.h"
#include "ui_TaxForm_T5013New_tab1.h"

TaxForm_T5013New_tab1::TaxForm_T5013New_tab1(int pageNumber, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(pageNumber, form, owner)
{ }

TaxForm_T5013New_tab1::TaxForm_T5013New_tab1(const char *title, CTaxData_Form *form, QWidget *owner)
    : DesignedPage(title, form, owner)
{ }

PpgWizardPage *TaxForm_T5013New_tab1::getWorksheetEditDlg(int id, long, QString &title)
{
    auto *partnerships = formAs<CTaxData_T5013>();
    if (!partnerships)
        return nullptr;
    // The fifth partnership is stored only; it has no editor and no worksheet page.
    if (id < 1 || id > 4)
        return nullptr;
    title = tr("Partnership Net Income(Loss) Worksheet");
    return new WST5013NetInc_tab1(&partnerships->netIncomeWorksheet(id), partnerships, this);
}

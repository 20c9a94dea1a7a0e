#include "T1RefundWorksheets.h"

#include "BaseTaxPage.h"
#include "T1NetIncomeWorksheets.h"
#include "TaxData_T1New.h"
#include "WST1F43700_tab1.h"
#include "WST1F45200_tab1.h"

#include <QString>

namespace T1RefundWorksheets {

using T1NetIncomeWorksheets::openerText;

PpgWizardPage *openNonResident(int id, TaxData_T1New *t1, BaseTaxPage *opener, QString &title)
{
    if (!t1 || id != 45200)
        return nullptr;
    title = openerText(opener,
        QT_TRANSLATE_NOOP(
            "TaxForm_T1New_tab4", "Line 45200 - Refundable Medical Expense Supplement"));
    auto *page = new WST1F45200_tab1(&t1->fld_ws45200, t1, opener);
    // The worksheet runs to 21 lines.
    page->m_nExtraWidth = 100;
    page->m_nExtraHeight = 100;
    return page;
}

PpgWizardPage *openResident(int id, TaxData_T1New *t1, BaseTaxPage *opener, QString &title)
{
    if (!t1 || id != 43700)
        return openNonResident(id, t1, opener, title);
    title = openerText(opener,
        QT_TRANSLATE_NOOP("TaxForm_T1New_tab4", "Line 43700 - Income Tax Deducted Worksheet"));
    return new WST1F43700_tab1(&t1->fld_ws_43700, t1, opener);
}

} // namespace T1RefundWorksheets

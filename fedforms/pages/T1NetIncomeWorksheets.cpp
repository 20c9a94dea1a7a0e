#include "T1NetIncomeWorksheets.h"

#include "BaseTaxPage.h"
#include "TaxData_T1New.h"
#include "WST1F20700_tab1.h"
#include "WST1F21200_tab1.h"
#include "WST1F21300_tab1.h"
#include "WST1F21700_tab1.h"
#include "WST1F22900_tab1.h"
#include "WST1F23200_tab1.h"

#include <QCoreApplication>

namespace T1NetIncomeWorksheets {

PpgWizardPage *open(int id, TaxData_T1New *t1, BaseTaxPage *opener, QString &title)
{
    if (!t1)
        return nullptr;
    auto titled = [&title, opener](const char *text, PpgWizardPage *page) {
        title = QCoreApplication::translate(opener->metaObject()->className(), text);
        return page;
    };
    switch (id) {
    case 20700:
        return titled(QT_TRANSLATE_NOOP("TaxForm_T1New_tab3",
                          "Field 20700 - Registered Pension Deduction Worksheet"),
            new WST1F20700_tab1(&t1->fld_ws_207, t1, opener));
    case 21200:
        return titled(QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Field 21200 - Union Dues Worksheet"),
            new WST1F21200_tab1(&t1->fld_ws_212, t1, opener));
    case 21300:
        return titled(QT_TRANSLATE_NOOP(
                          "TaxForm_T1New_tab3", "Field 21300 - UCCB Repayment Amount Worksheet"),
            new WST1F21300_tab1(&t1->fld_ws_213, t1, opener));
    case 21700:
        return titled(QT_TRANSLATE_NOOP("TaxForm_T1New_tab3",
                          "Field 21700 - Allowable Business Investment Loss Worksheet"),
            new WST1F21700_tab1(&t1->fld_ws_217, t1, opener));
    case 22900:
        return titled(
            QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Field 22900 - Other Employment Expenses"),
            new WST1F22900_tab1(opener));
    case 23200:
        return titled(
            QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Field 23200 - Other Deduction Worksheet"),
            new WST1F23200_tab1(&t1->fld_ws_23200, t1, opener));
    default:
        return nullptr;
    }
}

} // namespace T1NetIncomeWorksheets

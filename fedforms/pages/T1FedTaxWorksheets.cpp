#include "T1FedTaxWorksheets.h"

#include "BaseTaxPage.h"
#include "CMessageHandler.h"
#include "TaxData_T1New.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "WST1F31400_tab1.h"
#include "WST1F31600_tab1.h"
#include "WST1F32400_tab1.h"
#include "WST1F41300_tab1.h"
#include "WST1Logging_tab1.h"

#include <QCoreApplication>

namespace {
// The worksheet id of the logging tax credit, which has no line code of its own.
const int kLoggingWorksheet = 1000;
const int kPensionExtraSize = 100;
} // namespace

PpgWizardPage *T1FedTaxWorksheets::create(int id, TaxData_T1New *t1, BaseTaxPage *page)
{
    if (!t1)
        return nullptr;
    switch (id) {
    case kLoggingWorksheet:
        return new WST1Logging_tab1(&t1->fld_ws_logging, t1, page);
    case 31300:
        return new WSAdoptionExpense_tab1(&t1->fld_ws58330, t1, page);
    case 31400: {
        // The pension worksheet needs more room than its page asks for.
        auto *pension = new WST1F31400_tab1(&t1->fld_ws_31400, t1, page);
        pension->m_nExtraWidth += kPensionExtraSize;
        pension->m_nExtraHeight += kPensionExtraSize;
        return pension;
    }
    case 31600:
        return new WST1F31600_tab1(&t1->fld_ws_31600, t1, page);
    case 32400:
        return new WST1F32400_tab1(&t1->fld_ws_32400, t1, page);
    case 41300:
        return new WST1F41300_tab1(&t1->fld_ws_41300, t1, page);
    case 33099:
    case 33199:
        // Medical expenses are claimed in the wizard, not on a worksheet of this page.
        CMessageHandler::current()->information(page,
            QCoreApplication::translate("T1FedTaxWorksheets", "Medical Expense"),
            QCoreApplication::translate("T1FedTaxWorksheets",
                "Please go to Medical Expense page in Quillora Wizard section to claim medical "
                "expenses."));
        return nullptr;
    default:
        return nullptr;
    }
}

int T1FedTaxWorksheets::append(
    int id, TaxData_T1New *t1, BaseTaxPage *page, std::list<PpgWizardPage *> &pages)
{
    if (!t1 || id != 31800)
        return static_cast<int>(pages.size());
    for (CWSDisabilityTransferAmtData *dependant : {&t1->fld_318_dep1,
             &t1->fld_318_dep2,
             &t1->fld_318_dep3,
             &t1->fld_318_dep4,
             &t1->fld_318_dep5})
        pages.push_back(new WS58480_DisabilityDepTransfer_tab1(dependant, t1, page));
    return static_cast<int>(pages.size());
}

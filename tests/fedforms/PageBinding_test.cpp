// Every page class, form pages and worksheet pages alike, binds each widget named after a field
// key to that field of its record. A new page gets one row in the table below.

#include "CTaxData_T1DD.h"
#include "CWSAgeAmtData.h"
#include "CWSCaregiverAmtData.h"
#include "CWSDisabilityAmtData.h"
#include "CWSDisabilityTransferAmtData.h"
#include "CWSInfirmDepAmtData.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "DataWS58600.h"
#include "DataWSAdoptionExpense.h"
#include "DataWorksheetMedExp.h"
#include "DoubleLineEdit.h"
#include "PageBindingCheck.h"
#include "TaxData_LastYearAmounts.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"
#include "TaxForm_LastYearAmounts_tab1.h"
#include "TaxForm_MedExpense_tab1.h"
#include "TaxForm_NonResi_T1_Sch1_FedTax.h"
#include "TaxForm_NonResi_T1_Sch1_NonRefCredit.h"
#include "TaxForm_NonResi_T1_tab1.h"
#include "TaxForm_NonResi_T1_tab3.h"
#include "TaxForm_NonResi_T1_tab4.h"
#include "TaxForm_RRSPContrib_tab1.h"
#include "CTaxData_T1223.h"
#include "TaxForm_T1223_tab1.h"
#include "TaxForm_T1223_tab2.h"
#include "CTaxData_GST370.h"
#include "TaxForm_GST370_tab1.h"
#include "TaxForm_GST370_tab2.h"
#include "TaxForm_GST370_tab3.h"
#include "CTaxData_T2222.h"
#include "TaxForm_T2222New_tab1.h"
#include "TaxForm_T2222New_tab2.h"
#include "TaxForm_T1DD_tab1.h"
#include "TaxForm_T1KSNew_T1KSNewInvoice.h"
#include "TaxForm_T1KSNew_tab1.h"
#include "TaxForm_T1New_AB_tab1.h"
#include "TaxForm_T1New_BC_tab1.h"
#include "TaxForm_T1New_NB_tab1.h"
#include "TaxForm_T1New_NL_tab1.h"
#include "TaxForm_T1New_NT_tab1.h"
#include "TaxForm_T1New_NU_tab1.h"
#include "TaxForm_T1New_ON_tab1.h"
#include "TaxForm_T1New_Sch1_FedTax.h"
#include "TaxForm_T1New_Sch1_NonRefCredit.h"
#include "TaxForm_T1New_YT_tab1.h"
#include "TaxForm_T1New_tab1.h"
#include "TaxForm_T1New_tab2.h"
#include "TaxForm_T1New_tab3.h"
#include "TaxForm_T1New_tab4.h"
#include "TaxForm_TaxNote_tab1.h"
#include "TaxForm_Wizard_Dependant_tab1.h"
#include "TaxForm_Wizard_General_tab1.h"
#include "WS58440_DisabilitySelf_tab1.h"
#include "WS58480_DisabilityDepTransfer_tab1.h"
#include "WS58600_tab1.h"
#include "WSAdoptionExpense_tab1.h"
#include "WSAgeAmount_tab1.h"
#include "WSCaregiverAmt_Dep.h"
#include "WSInfirmDepAmt_Dep.h"
#include "WSInfirmDepAmt_SpouseDep.h"
#include "WorksheetMedExp_tab1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Problems = std::vector<std::string>;

// Binds and loads a built page, then lists what the binding check finds.
template <class Page, class Record>
Problems problemsOf(Page &page, Record &record, const std::set<std::string> &unregisteredKeys)
{
    page.syncData();
    return findBindingProblems(
        page,
        page,
        [&record](const std::string &key) { return record.FindField(key); },
        unregisteredKeys);
}

// Keys a page binds to fields of its own, outside its form's list. The disability flag of
// Schedule 1 lives in the T1's line 31600 worksheet, which the T1 does not list under that name.
const std::set<std::string> kPageOwnKeys {"fld_ws_31600_fld_ws316_claim"};

// A form page on a default form, built by title, or by page number when one is given.
template <class Page, class Form, int number = 0>
Problems formPage()
{
    Form form;
    if constexpr (number != 0) {
        Page page(number, &form, nullptr);
        return problemsOf(page, form, kPageOwnKeys);
    } else {
        Page page("Page", &form, nullptr);
        return problemsOf(page, form, kPageOwnKeys);
    }
}

// A worksheet page on a worksheet of its own.
template <class Page, class Worksheet>
Problems worksheetPage()
{
    Worksheet worksheet;
    Page page(&worksheet, nullptr, nullptr);
    return problemsOf(page, worksheet, {});
}

// A page of interview data that registers no keys: every widget is bound straight to a member,
// so each key of the page is one of its own.
template <class Page, class Form>
Problems unregisteredPage()
{
    Form form;
    Page page(1, &form, nullptr);
    std::set<std::string> keys;
    for (const QObject *child : page.template findChildren<QObject *>()) {
        if (isFieldKeyName(child->objectName()))
            keys.insert(child->objectName().toStdString());
    }
    return problemsOf(page, form, keys);
}

struct PageCase
{
    const char *name;
    Problems (*check)();
};

using T1 = TaxData_T1New;
using Summary = TaxData_T1KSNew;

const PageCase kPageCases[] = {
    {"TaxForm_T1New_tab1", formPage<TaxForm_T1New_tab1, T1>},
    {"TaxForm_T1New_AB_tab1", formPage<TaxForm_T1New_AB_tab1, T1>},
    {"TaxForm_T1New_BC_tab1", formPage<TaxForm_T1New_BC_tab1, T1>},
    {"TaxForm_T1New_NB_tab1", formPage<TaxForm_T1New_NB_tab1, T1>},
    {"TaxForm_T1New_NL_tab1", formPage<TaxForm_T1New_NL_tab1, T1>},
    {"TaxForm_T1New_NT_tab1", formPage<TaxForm_T1New_NT_tab1, T1>},
    {"TaxForm_T1New_NU_tab1", formPage<TaxForm_T1New_NU_tab1, T1>},
    {"TaxForm_T1New_ON_tab1", formPage<TaxForm_T1New_ON_tab1, T1>},
    {"TaxForm_T1New_YT_tab1", formPage<TaxForm_T1New_YT_tab1, T1>},
    {"TaxForm_T1New_tab2", formPage<TaxForm_T1New_tab2, T1>},
    {"TaxForm_T1New_tab3", formPage<TaxForm_T1New_tab3, T1>},
    {"TaxForm_T1New_tab3 by number", formPage<TaxForm_T1New_tab3, T1, 3>},
    {"TaxForm_T1New_tab4", formPage<TaxForm_T1New_tab4, T1>},
    {"TaxForm_T1New_Sch1_FedTax", formPage<TaxForm_T1New_Sch1_FedTax, T1>},
    {"TaxForm_T1New_Sch1_NonRefCredit", formPage<TaxForm_T1New_Sch1_NonRefCredit, T1>},
    {"TaxForm_NonResi_T1_tab1", formPage<TaxForm_NonResi_T1_tab1, T1>},
    {"TaxForm_NonResi_T1_tab1 by number", formPage<TaxForm_NonResi_T1_tab1, T1, 1>},
    {"TaxForm_NonResi_T1_tab3", formPage<TaxForm_NonResi_T1_tab3, T1>},
    {"TaxForm_NonResi_T1_tab4", formPage<TaxForm_NonResi_T1_tab4, T1>},
    {"TaxForm_NonResi_T1_Sch1_FedTax", formPage<TaxForm_NonResi_T1_Sch1_FedTax, T1>},
    {"TaxForm_NonResi_T1_Sch1_FedTax by number", formPage<TaxForm_NonResi_T1_Sch1_FedTax, T1, 5>},
    {"TaxForm_NonResi_T1_Sch1_NonRefCredit", formPage<TaxForm_NonResi_T1_Sch1_NonRefCredit, T1>},
    {"TaxForm_NonResi_T1_Sch1_NonRefCredit by number",
        formPage<TaxForm_NonResi_T1_Sch1_NonRefCredit, T1, 4>},
    {"TaxForm_T1KSNew_tab1", formPage<TaxForm_T1KSNew_tab1, Summary>},
    {"TaxForm_T1KSNew_T1KSNewInvoice", formPage<TaxForm_T1KSNew_T1KSNewInvoice, Summary>},
    {"TaxForm_T1DD_tab1", formPage<TaxForm_T1DD_tab1, CTaxData_T1DD>},
    {"WSAgeAmount_tab1", worksheetPage<WSAgeAmount_tab1, CWSAgeAmtData>},
    {"WSAdoptionExpense_tab1", worksheetPage<WSAdoptionExpense_tab1, DataWSAdoptionExpense>},
    {"WSInfirmDepAmt_Dep", worksheetPage<WSInfirmDepAmt_Dep, CWSInfirmDepAmtData>},
    {"WSInfirmDepAmt_SpouseDep", worksheetPage<WSInfirmDepAmt_SpouseDep, CWSInfirmDepAmtData>},
    {"WSCaregiverAmt_Dep", worksheetPage<WSCaregiverAmt_Dep, CWSCaregiverAmtData>},
    {"WS58440_DisabilitySelf_tab1",
        worksheetPage<WS58440_DisabilitySelf_tab1, CWSDisabilityAmtData>},
    {"WS58480_DisabilityDepTransfer_tab1",
        worksheetPage<WS58480_DisabilityDepTransfer_tab1, CWSDisabilityTransferAmtData>},
    {"WS58600_tab1", worksheetPage<WS58600_tab1, DataWS58600>},
    {"TaxForm_TaxNote_tab1", formPage<TaxForm_TaxNote_tab1, TaxData_TaxNote, 1>},
    {"TaxForm_LastYearAmounts_tab1",
        formPage<TaxForm_LastYearAmounts_tab1, TaxData_LastYearAmounts, 1>},
    {"TaxForm_RRSPContrib_tab1", formPage<TaxForm_RRSPContrib_tab1, TaxData_RRSPContrib, 1>},
    {"TaxForm_Wizard_General_tab1",
        formPage<TaxForm_Wizard_General_tab1, TaxData_Wizard_General, 1>},
    {"TaxForm_Wizard_Dependant_tab1",
        unregisteredPage<TaxForm_Wizard_Dependant_tab1, CWizData_Dependant>},
    {"TaxForm_MedExpense_tab1", unregisteredPage<TaxForm_MedExpense_tab1, CWizData_MedExp>},
    {"WorksheetMedExp_tab1", worksheetPage<WorksheetMedExp_tab1, DataWorksheetMedExp>},
    {"TaxForm_T1223_tab1", formPage<TaxForm_T1223_tab1, CTaxData_T1223, 1>},
    {"TaxForm_T1223_tab2", formPage<TaxForm_T1223_tab2, CTaxData_T1223, 2>},
    {"TaxForm_GST370_tab1", formPage<TaxForm_GST370_tab1, CTaxData_GST370, 1>},
    {"TaxForm_GST370_tab2", formPage<TaxForm_GST370_tab2, CTaxData_GST370, 2>},
    {"TaxForm_GST370_tab3", formPage<TaxForm_GST370_tab3, CTaxData_GST370, 3>},
    {"TaxForm_T2222New_tab1", formPage<TaxForm_T2222New_tab1, CTaxData_T2222, 1>},
    {"TaxForm_T2222New_tab2", formPage<TaxForm_T2222New_tab2, CTaxData_T2222, 2>},
};

} // namespace

TEST(PageBinding, every_page_binds_each_widget_named_after_a_key_to_that_field)
{
    for (const PageCase &c : kPageCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.check(), Problems {});
    }
}

TEST(PageBinding, a_widget_whose_name_is_no_field_of_the_form_is_reported_unbound)
{
    // A misspelt line 15000 next to the real one.
    TaxData_T1New t1;
    TaxForm_T1New_tab2 page("Total Income", &t1, nullptr);
    auto *misspelt = new DoubleLineEdit(&page);
    misspelt->setObjectName("fld_15O");

    const Problems problems = problemsOf(page, t1, {});

    EXPECT_EQ(problems, Problems {"fld_15O: widget not bound"});
    EXPECT_FALSE(page.isBound(misspelt));
    EXPECT_EQ(page.unboundKeys(), std::vector<QString> {"fld_15O"});
}

#include "T1NetIncomeWorksheets.h"

#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"
#include "TaxData_T1New.h"
#include "WST1F20700_tab1.h"
#include "WST1F21200_tab1.h"
#include "WST1F21300_tab1.h"
#include "WST1F21700_tab1.h"
#include "WST1F22900_tab1.h"
#include "WST1F23200_tab1.h"
#include "WST1F23500_tab1.h"
#include "WST1F24900_tab1.h"
#include "WST1F25100_tab1.h"
#include "WST1F25200_tab1.h"
#include "WST1F25600_tab1.h"

#include <QCoreApplication>

namespace T1NetIncomeWorksheets {

namespace {

struct ForwardLink
{
    int line;
    const char *key;
    ENUMTYPE_FORM formId;
    unsigned char trailingFlag;
    bool residentOnly;
};

const ForwardLink kForwardLinks[] = {
    {22200, "fld_222", Form::SCH8_14, 0, false},
    {22215, "fld_22215", Form::SCH8_14, 0, false},
    {22100, "fld_221", Form::SCH4, 1, false},
    {20800, "fld_208", Form::SCH7, 1, false},
    {20805, "fld_20805", Form::SCH15, 1, true},
    {21000, "fld_PensionSplitDeduction", Form::T1032, 1, false},
    {21400, "fld_214", Form::T778, 1, false},
    {21500, "fld_215", Form::T929, 1, false},
    {21900, "fld_219", Form::T1M, 1, false},
    {22400, "fld_224", Form::T1229, 1, false},
    {23100, "fld_231", Form::T1223, 1, false},
    {25400, "fld_254", Form::T657, 1, false},
    {25500, "fld_255", Form::T2222, 1, false},
};

} // namespace

void linkLinesToForms(
    BaseTaxPage &page, std::map<int, STRUCT_FORWARD_FORM_INFO_TYPE> &links, bool resident)
{
    for (const ForwardLink &link : kForwardLinks) {
        if (link.residentOnly && !resident)
            continue;
        links.insert(
            {link.line, STRUCT_FORWARD_FORM_INFO_TYPE {0, link.formId, link.trailingFlag}});
        if (auto *edit = page.findChild<DoubleLineEdit *>(QLatin1String(link.key))) {
            edit->setLineNumber(link.line);
            edit->setToolTip(page.getTooltip(link.line));
        }
    }
}

QString openerText(BaseTaxPage *opener, const char *text)
{
    return QCoreApplication::translate(opener->metaObject()->className(), text);
}

PpgWizardPage *open(int id, TaxData_T1New *t1, BaseTaxPage *opener, QString &title)
{
    if (!t1)
        return nullptr;
    auto titled = [&title, opener](const char *text, PpgWizardPage *page) {
        title = openerText(opener, text);
        return page;
    };
    switch (id) {
    case 20700:
        return titled(QT_TRANSLATE_NOOP("TaxForm_T1New_tab3",
                          "Line 20700 - Registered Pension Deduction Worksheet"),
            new WST1F20700_tab1(&t1->fld_ws_207, t1, opener));
    case 21200:
        return titled(QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Line 21200 - Union Dues Worksheet"),
            new WST1F21200_tab1(&t1->fld_ws_212, t1, opener));
    case 21300:
        return titled(
            QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Line 21300 - UCCB Repayment Amount Worksheet"),
            new WST1F21300_tab1(&t1->fld_ws_213, t1, opener));
    case 21700:
        return titled(QT_TRANSLATE_NOOP("TaxForm_T1New_tab3",
                          "Line 21700 - Allowable Business Investment Loss Worksheet"),
            new WST1F21700_tab1(&t1->fld_ws_217, t1, opener));
    case 22900:
        return titled(
            QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Line 22900 - Other Employment Expenses"),
            new WST1F22900_tab1(opener));
    case 23200:
        return titled(
            QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Line 23200 - Other Deduction Worksheet"),
            new WST1F23200_tab1(&t1->fld_ws_23200, t1, opener));
    case 24900:
        return titled(QT_TRANSLATE_NOOP("TaxForm_T1New_tab3",
                          "Line 24900 - Security Options Deduction Worksheet"),
            new WST1F24900_tab1(&t1->fld_ws_24900, t1, opener));
    case 25100:
        return titled(QT_TRANSLATE_NOOP(
                          "TaxForm_T1New_tab3", "Line 25100 - Limited Partnership Loss Worksheet"),
            new WST1F25100_tab1(&t1->fld_ws_25100, t1, opener));
    case 25200:
        return titled(
            QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Line 25200 - Non-capital Loss Worksheet"),
            new WST1F25200_tab1(&t1->fld_ws_25200, t1, opener));
    case 25600:
        return titled(
            QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Line 25600 - Additional Deduction Worksheet"),
            new WST1F25600_tab1(&t1->fld_ws_25600, t1, opener));
    default:
        return nullptr;
    }
}

int append(int id,
    TaxData_T1New *t1,
    BaseTaxPage *opener,
    QString &title,
    std::list<PpgWizardPage *> &pages)
{
    if (!t1 || id != 23500)
        return static_cast<int>(pages.size());
    title = openerText(opener,
        QT_TRANSLATE_NOOP(
            "TaxForm_T1New_tab3", "Line 23500 - Social Benefits Repayment Worksheet"));
    auto *page = new WST1F23500_tab1(&t1->fld_ws_235, t1, opener);
    page->setCaption(openerText(opener, QT_TRANSLATE_NOOP("TaxForm_T1New_tab3", "Page 1")));
    pages.push_back(page);
    return static_cast<int>(pages.size());
}

} // namespace T1NetIncomeWorksheets

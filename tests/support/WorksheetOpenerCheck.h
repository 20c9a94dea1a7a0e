#pragma once

#include "BaseTaxPage.h"
#include "CWSBaseData.h"
#include "PpgWizardPage.h"
#include "TaxData_T1New.h"

#include <QString>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

// What a form page's worksheet opener must give for one id: the page class, built on which
// worksheet record, the dialog title and the page's two size values.
struct OpenedWorksheet
{
    int id;
    const char *pageClass;
    CWSBaseData *worksheet; // null for a page without data
    const char *title;
    int width = 0;
    int height = 0;
};

// The net-income lines, the same on the resident and the non-resident page but for the height
// of the line 23200 page.
inline std::vector<OpenedWorksheet> netIncomeWorksheets(TaxData_T1New &t1, int height23200)
{
    return {
        {20700,
            "WST1F20700_tab1",
            &t1.fld_ws_207,
            "Line 20700 - Registered Pension Deduction Worksheet"},
        {21200, "WST1F21200_tab1", &t1.fld_ws_212, "Line 21200 - Union Dues Worksheet"},
        {21300, "WST1F21300_tab1", &t1.fld_ws_213, "Line 21300 - UCCB Repayment Amount Worksheet"},
        {21700,
            "WST1F21700_tab1",
            &t1.fld_ws_217,
            "Line 21700 - Allowable Business Investment Loss Worksheet"},
        {22900, "WST1F22900_tab1", nullptr, "Line 22900 - Other Employment Expenses"},
        {23200,
            "WST1F23200_tab1",
            &t1.fld_ws_23200,
            "Line 23200 - Other Deduction Worksheet",
            200,
            height23200},
        {24900,
            "WST1F24900_tab1",
            &t1.fld_ws_24900,
            "Line 24900 - Security Options Deduction Worksheet"},
        {25100,
            "WST1F25100_tab1",
            &t1.fld_ws_25100,
            "Line 25100 - Limited Partnership Loss Worksheet"},
        {25200, "WST1F25200_tab1", &t1.fld_ws_25200, "Line 25200 - Non-capital Loss Worksheet"},
        {25600, "WST1F25600_tab1", &t1.fld_ws_25600, "Line 25600 - Additional Deduction Worksheet"},
    };
}

// Opens each id on the page and checks the page it gets; then checks that the other ids open
// nothing and leave the title as it was.
inline void expectOpensWorksheets(BaseTaxPage &opener,
    TaxData_T1New &t1,
    const std::vector<OpenedWorksheet> &expected,
    const std::vector<int> &unknownIds)
{
    for (const OpenedWorksheet &e : expected) {
        SCOPED_TRACE(e.id);
        QString title = "kept";
        std::unique_ptr<PpgWizardPage> page(opener.getWorksheetEditDlg(e.id, 0, title));
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), e.pageClass);
        EXPECT_EQ(title, e.title);
        EXPECT_EQ(page->getData(), e.worksheet);
        EXPECT_EQ(page->getFormData(), e.worksheet ? &t1 : nullptr);
        EXPECT_EQ(page->parentWidget(), &opener);
        EXPECT_EQ(page->m_nExtraWidth, e.width);
        EXPECT_EQ(page->m_nExtraHeight, e.height);
    }
    for (int id : unknownIds) {
        QString title = "kept";
        EXPECT_EQ(opener.getWorksheetEditDlg(id, 0, title), nullptr) << id;
        EXPECT_EQ(title, "kept") << id;
    }
}

// The list form of the net-income pages: line 23500 appends its one page, "Page 1", after what
// the list holds; any other id appends nothing and leaves the title.
inline void expectListsLine23500Worksheet(BaseTaxPage &opener, TaxData_T1New &t1)
{
    std::list<PpgWizardPage *> pages {nullptr};
    QString title = "kept";
    EXPECT_EQ(opener.getWorksheetEditDlg(23500, 0, title, pages), 2);
    ASSERT_EQ(pages.size(), 2u);
    std::unique_ptr<PpgWizardPage> page(pages.back());
    EXPECT_EQ(pages.front(), nullptr);
    EXPECT_STREQ(page->metaObject()->className(), "WST1F23500_tab1");
    EXPECT_EQ(title, "Line 23500 - Social Benefits Repayment Worksheet");
    EXPECT_EQ(page->getCaption(), "Page 1");
    EXPECT_EQ(page->getData(), &t1.fld_ws_235);
    EXPECT_EQ(page->getFormData(), &t1);
    EXPECT_EQ(page->parentWidget(), &opener);

    pages.pop_back();
    for (int id : {0, 23400, 24900}) {
        title = "kept";
        EXPECT_EQ(opener.getWorksheetEditDlg(id, 0, title, pages), 1) << id;
        EXPECT_EQ(title, "kept") << id;
    }
    EXPECT_EQ(pages.size(), 1u);
}

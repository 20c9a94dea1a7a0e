#pragma once

#include "BaseTaxPage.h"
#include "CTaxData_Form.h"
#include "PpgWizardPage.h"

#include <QString>

#include <gtest/gtest.h>

#include <list>
#include <memory>

// What a form page answers for one worksheet line: whether the single-page request gives a page,
// how many pages the list request appends, and the titles each request leaves (both start as
// "kept").
struct SheetAnswer
{
    bool single = false;
    int appended = 0;
    QString title;
    QString listTitle;
};

// Asks a page for the worksheets of one line both ways; the list request starts on a list that
// already holds two entries, so a page that appends counts from what it was given.
inline SheetAnswer askFor(BaseTaxPage &page, int line)
{
    QString title = QStringLiteral("kept");
    std::unique_ptr<PpgWizardPage> single(page.getWorksheetEditDlg(line, 0, title));
    QString listTitle = QStringLiteral("kept");
    std::list<PpgWizardPage *> sheets {nullptr, nullptr};
    const int count = page.getWorksheetEditDlg(line, 0, listTitle, sheets);
    sheets.remove(nullptr);
    for (PpgWizardPage *sheet : sheets)
        delete sheet;
    return {single != nullptr, count - 2, title, listTitle};
}

// Every page of a form, bound and loaded; the caller owns them.
inline std::list<BaseTaxPage *> pagesOf(CTaxData_Form &form)
{
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(form.getUIPages(pages, nullptr), 1);
    for (BaseTaxPage *page : pages)
        page->syncData();
    return pages;
}

#pragma once

// A form page bound to a default form of its kind, with the calculations it asks for recorded and
// a way to type into its editors as a user does.

#include "BaseTaxPage.h"
#include "DoubleLineEdit.h"

#include <QCheckBox>
#include <QTest>

#include <list>
#include <vector>

template <class Page, class Form>
struct PageHarness
{
    explicit PageHarness(int pageNumber = 1)
        : page(pageNumber, &form, nullptr)
    {
        QObject::connect(&page, &BaseTaxPage::signalCalc, [this](CTaxData_Form *, CField *field) {
            calcs.push_back(field);
        });
        page.syncData();
    }

    DoubleLineEdit *amount(const char *key) const
    {
        return page.template findChild<DoubleLineEdit *>(key);
    }

    QCheckBox *check(const char *key) const { return page.template findChild<QCheckBox *>(key); }

    // Replaces the editor's text and leaves it with Return, as the user does.
    void type(const char *key, const QString &text)
    {
        DoubleLineEdit *edit = amount(key);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // What the return window does after an edit: calculate, then reload the page.
    template <class Calculate>
    void recalculate(Calculate calculate)
    {
        calculate(form);
        page.GetDataFromDoc();
    }

    Form form;
    Page page;
    std::vector<CField *> calcs;
};

// Whether the user can type into an editor: enabled and not read-only.
inline bool takesTyping(const QLineEdit *edit)
{
    return edit->isEnabled() && !edit->isReadOnly();
}

// The pages a form offers, freed on destruction.
struct OfferedPages
{
    explicit OfferedPages(CTaxData_Form &form) { count = form.getUIPages(pages, nullptr); }
    ~OfferedPages()
    {
        for (BaseTaxPage *page : pages)
            delete page;
    }
    OfferedPages(const OfferedPages &) = delete;
    OfferedPages &operator=(const OfferedPages &) = delete;

    std::list<BaseTaxPage *> pages;
    int count = 0;
};

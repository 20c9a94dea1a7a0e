#pragma once

#include "BaseTaxPage.h"
#include "CTaxData_Form.h"

// The maker of one page class of a form, under the tab title the page itself would show: a form
// whose pages are costly gives these instead of pages, and each is built when its tab is first
// shown.
class FormPageMaker
{
public:
    // A page built as Page(title, form, owner); title outlives the maker (a literal).
    template <class Page, class Form>
    static CTaxData_Form::PageMaker titled(const char *title, Form *form)
    {
        return {QString::fromUtf8(title), [title, form](QWidget *owner) -> BaseTaxPage * {
                    return new Page(title, form, owner);
                }};
    }

    // A page built as Page(number, form, owner), titled "Page n".
    template <class Page, class Form>
    static CTaxData_Form::PageMaker numbered(int number, Form *form)
    {
        return {
            BaseTaxPage::numberedTitle(number), [number, form](QWidget *owner) -> BaseTaxPage * {
                return new Page(number, form, owner);
            }};
    }
};

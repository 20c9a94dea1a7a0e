#pragma once

#include <utility>

// A page built from a designer form: it creates the designer object, sets the page up from it and
// deletes it with the page. Page is the page base (BaseTaxPage, PpgWizardPage or a page family's
// own base), Ui the designer class.
template <class Page, class Ui>
class DesignedPage : public Page
{
protected:
    // The page's constructor, in its own .cpp where the designer class is complete, calls this.
    template <class... PageArgs>
    explicit DesignedPage(PageArgs &&...pageArgs)
        : Page(std::forward<PageArgs>(pageArgs)...)
        , m_ui(new Ui)
        , m_deleteUi([](Ui *ui) { delete ui; })
    {
        m_ui->setupUi(this);
    }

    ~DesignedPage() override { m_deleteUi(m_ui); }

    DesignedPage(const DesignedPage &) = delete;
    DesignedPage &operator=(const DesignedPage &) = delete;

    Ui *const m_ui;

private:
    // Set where the designer class is complete, so that a page needs no destructor of its own.
    void (*const m_deleteUi)(Ui *);
};

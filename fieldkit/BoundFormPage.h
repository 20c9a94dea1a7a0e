#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

#include <utility>

// A form page of one data class whose widgets bind by object name. On a form of another class it
// binds nothing, so no widget can write into a field it was not made for.
template <class Form, class Ui>
class BoundFormPage : public DesignedPage<BaseTaxPage, Ui>
{
public:
    void AssociateFormData() override
    {
        if (!m_isOwnForm(this->getFormData()))
            return;
        prepareBinding();
        this->bindByObjectName(this);
    }

protected:
    // The page's constructor, in its own .cpp where the form's class is complete, calls this.
    template <class... PageArgs>
    explicit BoundFormPage(PageArgs &&...pageArgs)
        : DesignedPage<BaseTaxPage, Ui>(std::forward<PageArgs>(pageArgs)...)
        , m_isOwnForm([](CTaxData_Form *form) { return dynamic_cast<Form *>(form) != nullptr; })
    { }

    Form *form() const { return this->template formAs<Form>(); }

    // What must precede the binding: decimals shown, widgets bound to fields of other keys.
    virtual void prepareBinding() { }

private:
    // Set where the form's class is complete, so that the page's header needs only its name.
    bool (*const m_isOwnForm)(CTaxData_Form *);
};

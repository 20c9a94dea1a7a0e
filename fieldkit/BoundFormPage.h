#pragma once

#include "BaseTaxPage.h"
#include "DesignedPage.h"

// A form page of one data class whose widgets bind by object name. On a form of another class it
// binds nothing, so no widget can write into a field it was not made for.
template <class Form, class Ui>
class BoundFormPage : public DesignedPage<BaseTaxPage, Ui>
{
public:
    void AssociateFormData() override
    {
        if (!form())
            return;
        prepareBinding();
        this->bindByObjectName(this);
    }

protected:
    using DesignedPage<BaseTaxPage, Ui>::DesignedPage;

    Form *form() const { return this->template formAs<Form>(); }

    // What must precede the binding: decimals shown, widgets bound to fields of other keys.
    virtual void prepareBinding() { }
};

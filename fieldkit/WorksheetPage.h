#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

// A worksheet page of a form line: a designed page that binds its editors to the fields of one
// worksheet record of class Data. Given no record, or one of another class, it binds nothing, so
// that a like-named field of the owner form is never edited by mistake.
template <class Data, class Ui>
class WorksheetPage : public DesignedPage<PpgWizardPage, Ui>
{
public:
    void AssociateFormData() override
    {
        if (m_ownRecord)
            PpgWizardPage::AssociateFormData();
    }

protected:
    // The page's constructor, in its own .cpp where the record's class is complete, calls this.
    WorksheetPage(Data *worksheet, CTaxData_Form *form, QWidget *parent)
        : DesignedPage<PpgWizardPage, Ui>(worksheet, form, parent)
        , m_ownRecord(this->template dataAs<Data>() != nullptr)
    { }

private:
    // Found where the record's class is complete, so that the page's header needs only its name.
    const bool m_ownRecord;
};

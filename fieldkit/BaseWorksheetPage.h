#pragma once

#include "PpgWizardPage.h"

#include <QPointer>

class BaseTaxPage;

// A worksheet page opened by a form page, which it keeps (guarded) as its opener.
class BaseWorksheetPage : public PpgWizardPage
{
    Q_OBJECT

public:
    BaseWorksheetPage(CWSBaseData *worksheet, CTaxData_Form *form, BaseTaxPage *ownerPage);
    ~BaseWorksheetPage() override;

    // Fills the bound widgets like any wizard page; worksheet pages of form pages refine it here.
    void GetDataFromDoc() override;

    BaseTaxPage *getOwnerPage() const { return m_pOwnerPage.data(); }

private:
    QPointer<BaseTaxPage> m_pOwnerPage;
};

#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataNewReturnBasic;

namespace Ui {
class NewReturnBasic_tab1;
}

// New-return wizard, first page: the taxpayer's name, S.I.N., date of birth, jurisdiction and
// marital status.
class NewReturnBasic_tab1 : public DesignedPage<PpgWizardPage, Ui::NewReturnBasic_tab1>
{
    Q_OBJECT

public:
    // The wizard's ids of the two pages.
    enum PageId { TaxpayerPage, FormsPage };

    NewReturnBasic_tab1(DataNewReturnBasic *record, QWidget *wizard);

    // Silently stays on the page without a last name or a jurisdiction.
    bool validatePage() override;
    int nextId() const override;
    void AssociateFormData() override;
};

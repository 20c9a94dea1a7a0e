#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataNewReturnBasic;

namespace Ui {
class NewReturnBasic_FormOption;
}

// New-return wizard, last page: the schedules and forms to start the return with.
class NewReturnBasic_FormOption : public DesignedPage<PpgWizardPage, Ui::NewReturnBasic_FormOption>
{
    Q_OBJECT

public:
    NewReturnBasic_FormOption(DataNewReturnBasic *record, QWidget *wizard);

    bool validatePage() override;
    void AssociateFormData() override;
};

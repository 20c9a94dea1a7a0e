#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataDlgChangeProv;

namespace Ui {
class DlgChangeProv_tab1;
}

// The change-jurisdiction wizard's page: the new jurisdiction and the coupled choice.
class DlgChangeProv_tab1 : public DesignedPage<PpgWizardPage, Ui::DlgChangeProv_tab1>
{
    Q_OBJECT

public:
    DlgChangeProv_tab1(DataDlgChangeProv *record, QWidget *parent);

    // Silently stays on the page until a jurisdiction is chosen.
    bool validatePage() override;
    void AssociateFormData() override;
};

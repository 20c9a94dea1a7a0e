#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class CWSInfirmDepAmtData;

namespace Ui {
class WSInfirmDepAmt_Dep;
}

// One dependant's page of the infirm dependant or caregiver amount (lines 58175, 58185, 58200).
// Choosing the dependant shows the worksheet recalculated at once; the return is recalculated
// when the worksheet dialog closes.
class WSInfirmDepAmt_Dep : public DesignedPage<PpgWizardPage, Ui::WSInfirmDepAmt_Dep>
{
    Q_OBJECT

public:
    WSInfirmDepAmt_Dep(CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent);

    // False when the form chooses the dependant itself: the choice is then only shown.
    void setCanSelDep(bool canSelect);
    bool canSelDep() const { return m_bCanSelDep; }

    void AssociateFormData() override;

private:
    void recalculate();

    bool m_bCanSelDep = true;
};

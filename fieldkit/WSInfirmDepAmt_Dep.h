#pragma once

#include "DependantWorksheetPage.h"
#include "DesignedPage.h"

class CWSInfirmDepAmtData;

namespace Ui {
class WSInfirmDepAmt_Dep;
}

// One dependant's page of the infirm dependant or caregiver amount (lines 58175, 58185, 58200).
class WSInfirmDepAmt_Dep : public DesignedPage<DependantWorksheetPage, Ui::WSInfirmDepAmt_Dep>
{
    Q_OBJECT

public:
    WSInfirmDepAmt_Dep(CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent);

    // False when the form chooses the dependant itself: the choice is then only shown.
    void setCanSelDep(bool canSelect);
    bool canSelDep() const { return m_bCanSelDep; }

private:
    bool m_bCanSelDep = true;
};

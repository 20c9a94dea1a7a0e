#pragma once

#include "DependantWorksheetPage.h"
#include "DesignedPage.h"

class CWSInfirmDepAmtData;

namespace Ui {
class WSInfirmDepAmt_SpouseDep;
}

// The first page of the caregiver amount of the provinces that allow it for the spouse or
// common-law partner (lines 58175, 58185): the person is the spouse or a dependant.
class WSInfirmDepAmt_SpouseDep
    : public DesignedPage<DependantWorksheetPage, Ui::WSInfirmDepAmt_SpouseDep>
{
    Q_OBJECT

public:
    WSInfirmDepAmt_SpouseDep(CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent);

protected:
    void addOtherPersons(StyledComboBox *persons) override;
};

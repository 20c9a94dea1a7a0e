#include "WSInfirmDepAmt_SpouseDep.h"

#include "CWSInfirmDepAmtData.h"
#include "StyledComboBox.h"

#include "ui_WSInfirmDepAmt_SpouseDep.h"

WSInfirmDepAmt_SpouseDep::WSInfirmDepAmt_SpouseDep(
    CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

void WSInfirmDepAmt_SpouseDep::addOtherPersons(StyledComboBox *persons)
{
    persons->insertItem(1, tr("Spouse or common-law partner"), CWSDepCreditData::SpouseChoice);
}

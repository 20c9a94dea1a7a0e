#include "WSInfirmDepAmt_Dep.h"

#include "CWSInfirmDepAmtData.h"
#include "StyledComboBox.h"

#include "ui_WSInfirmDepAmt_Dep.h"

WSInfirmDepAmt_Dep::WSInfirmDepAmt_Dep(
    CWSInfirmDepAmtData *worksheet, CTaxData_Form *form, QWidget *parent)
    : DesignedPage(worksheet, form, parent)
{ }

void WSInfirmDepAmt_Dep::setCanSelDep(bool canSelect)
{
    m_bCanSelDep = canSelect;
    // A disabled list never writes its field.
    m_ui->fld_idxDep->setEnabled(canSelect);
}

#pragma once

#include "PpgWizardPage.h"

class StyledComboBox;

// One person's page of a worksheet on the family's dependants. Its person list (fld_idxDep) is
// filled from the dependants before it is bound, so filling it writes nothing. Choosing the person
// or editing an amount shows the worksheet recalculated at once; the return is recalculated when
// the worksheet dialog closes.
class DependantWorksheetPage : public PpgWizardPage
{
    Q_OBJECT

public:
    DependantWorksheetPage(CWSBaseData *worksheet, CTaxData_Form *form, QWidget *parent);

    void AssociateFormData() override;

protected:
    // The persons besides the dependants, put into the filled list before it is bound.
    virtual void addOtherPersons(StyledComboBox *persons);

private:
    void recalculate();
};

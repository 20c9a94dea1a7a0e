#pragma once

#include "DesignedPage.h"
#include "PpgWizardPage.h"

class DataWorksheetMedExp;

namespace Ui {
class PpgWorksheetMedExp_tab1;
}

// One person's medical expense details: five items and their total, opened from the medical
// expenses page.
class WorksheetMedExp_tab1 : public DesignedPage<PpgWizardPage, Ui::PpgWorksheetMedExp_tab1>
{
    Q_OBJECT

public:
    WorksheetMedExp_tab1(DataWorksheetMedExp *worksheet, CTaxData_Form *form, QWidget *parent);
};

/*
 * The page never holds the wizard back: base validation runs, but the result is always true.
 */
#include "NewReturnBasic_FormOption.h"

#include "DataNewReturnBasic.h"

#include "ui_NewReturnBasic_FormOption.h"

#include <QCheckBox>

NewReturnBasic_FormOption::NewReturnBasic_FormOption(DataNewReturnBasic *record, QWidget *wizard)
    : DesignedPage(record, nullptr, wizard)
{ }

bool NewReturnBasic_FormOption::validatePage()
{
    PpgWizardPage::validatePage();
    return true;
}

void NewReturnBasic_FormOption::AssociateFormData()
{
    // Strong focus lets both Tab and a click reach the boxes.
    for (QCheckBox *box : findChildren<QCheckBox *>())
        box->setFocusPolicy(Qt::StrongFocus);
    PpgWizardPage::AssociateFormData();
}

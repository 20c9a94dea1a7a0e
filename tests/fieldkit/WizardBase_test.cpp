#include "WizardBase.h"

#include "BaseDialog.h"

#include <QAbstractButton>
#include <QWizardPage>

#include <gtest/gtest.h>

TEST(WizardBase, starts_without_back_and_finish_gives_result_one)
{
    WizardBase wizard(nullptr, "Create a new tax return");
    wizard.addPage(new QWizardPage);
    wizard.addPage(new QWizardPage);
    wizard.initUI(700, 470);
    wizard.show();

    EXPECT_EQ(wizard.windowTitle(), "Create a new tax return");
    EXPECT_EQ(wizard.wizardStyle(), QWizard::ModernStyle);
    EXPECT_FALSE(wizard.button(QWizard::BackButton)->isVisible());
    EXPECT_EQ(wizard.size(), QSize(700, 470));

    wizard.next();
    EXPECT_TRUE(wizard.button(QWizard::BackButton)->isVisible());
    wizard.button(QWizard::FinishButton)->click();
    EXPECT_EQ(wizard.result(), 1);
}

TEST(BaseDialog, after_create_ui_gives_back_the_title_a_designer_form_replaced)
{
    class Dialog : public BaseDialog
    {
    public:
        Dialog()
            : BaseDialog("Validation Messages", nullptr)
        {
            setWindowTitle("DlgValidationMsgs");
            afterCreateUI();
        }
    };
    EXPECT_EQ(Dialog().windowTitle(), "Validation Messages");
}

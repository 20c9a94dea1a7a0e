#include "TaxForm_Wizard_General_tab1.h"

#include "DoubleLineEdit.h"
#include "PageInput.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace {

QRadioButton *button(const QWidget &page, const char *name)
{
    return page.findChild<QRadioButton *>(QLatin1String(name));
}

DoubleLineEdit *amount(const QWidget &page, const char *key)
{
    return page.findChild<DoubleLineEdit *>(QLatin1String(key));
}

} // namespace

TEST(TaxForm_Wizard_General_tab1, binds_five_questions_five_amounts_and_two_claims)
{
    TaxData_Wizard_General general;
    std::list<BaseTaxPage *> pages;
    EXPECT_EQ(general.getUIPages(pages, nullptr), 1);
    ASSERT_EQ(pages.size(), 1u);
    std::unique_ptr<BaseTaxPage> page(pages.front());
    page->syncData();

    EXPECT_EQ(boundCount<QButtonGroup>(*page, false), 5);
    EXPECT_EQ(boundCount<DoubleLineEdit>(*page, false), 5);
    EXPECT_EQ(boundCount<QCheckBox>(*page, false), 2);
    // Unanswered questions check neither button.
    for (const char *name : {"fld_language_0", "fld_language_1", "fld_samename_0"}) {
        EXPECT_FALSE(button(*page, name)->isChecked()) << name;
    }
    QStringList codes;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->styleSheet().contains("background: black"))
            codes << label->text();
    }
    EXPECT_EQ(codes, (QStringList {"34200", "21200", "47600", "31900", "31220", "31240"}));
}

TEST(TaxForm_Wizard_General_tab1, the_first_answer_stores_0_and_the_second_1)
{
    struct Case
    {
        const char *button;
        CIntField TaxData_Wizard_General::*field;
        int stored;
    };
    const Case cases[] = {
        {"fld_language_1", &TaxData_Wizard_General::fld_language, 1}, // French
        {"fld_language_0", &TaxData_Wizard_General::fld_language, 0}, // English
        {"fld_citizen_0", &TaxData_Wizard_General::fld_citizen, 0}, // Yes
        {"fld_citizen_1", &TaxData_Wizard_General::fld_citizen, 1}, // No
        {"fld_elector_1", &TaxData_Wizard_General::fld_elector, 1},
        {"fld_foreignprop_0", &TaxData_Wizard_General::fld_foreignprop, 0},
        {"fld_samename_1", &TaxData_Wizard_General::fld_samename, 1},
    };
    TaxData_Wizard_General general;
    TaxForm_Wizard_General_tab1 page(1, &general, nullptr);
    page.syncData();
    CalcRecorder recorder(page);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        button(page, c.button)->click();
        EXPECT_EQ((general.*c.field).value, c.stored);
        ASSERT_FALSE(recorder.calls.empty());
        EXPECT_EQ(recorder.calls.back().second, &(general.*c.field));
    }
}

TEST(TaxForm_Wizard_General_tab1,
    negative_amounts_show_0_after_a_calculation_but_student_loan_interest)
{
    TaxData_Wizard_General general;
    TaxForm_Wizard_General_tab1 page(1, &general, nullptr);
    page.syncData();
    typeAndFinish(amount(page, "fld_taxinstalment"), "-100");
    typeAndFinish(amount(page, "fld_uniondue"), "-25");
    typeAndFinish(amount(page, "fld_StudentLoanInterest"), "-40");
    general.Calculate02();
    page.GetDataFromDoc();
    EXPECT_EQ(amount(page, "fld_taxinstalment")->text(), "0.00");
    EXPECT_EQ(amount(page, "fld_uniondue")->text(), "0.00");
    EXPECT_EQ(general.fld_StudentLoanInterest.value, -40.0);
}

TEST(TaxForm_Wizard_General_tab1, binds_nothing_on_another_kind_of_data)
{
    TaxData_TaxNote note;
    TaxForm_Wizard_General_tab1 page(1, &note, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());
}

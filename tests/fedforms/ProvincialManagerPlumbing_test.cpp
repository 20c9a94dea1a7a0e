#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "ProvincialYear.h"

#include <gtest/gtest.h>

namespace {

constexpr ProvincialYear sampleYear {};

class SampleForm : public CTaxData_Form
{
public:
    explicit SampleForm(ENUMTYPE_FORM id = Form::NB428)
        : CTaxData_Form(id)
    { }
};

class SampleSchedule : public CTaxData_Form
{
public:
    SampleSchedule()
        : CTaxData_Form(Form::NB_S12)
    { }
};

class SampleAnswers : public CTaxData_Form
{
public:
    SampleAnswers()
        : CTaxData_Form(Form::None)
    {
        ++alive;
    }
    ~SampleAnswers() override { --alive; }
    static inline int alive = 0;
};

// A manager that only names its forms and, when asked, its interview.
class PlumbedManager : public CProvincialTaxManager
{
public:
    explicit PlumbedManager(bool withInterview)
        : CProvincialTaxManager(Province::NB)
    {
        setYear(sampleYear);
        m_slots.add(Form::NB428, m_form);
        m_slots.add(Form::NB_S12, m_schedule);
        if (withInterview)
            setInterview(m_answers);
    }

    SampleForm *m_form = nullptr;
    SampleSchedule *m_schedule = nullptr;
    SampleAnswers *m_answers = nullptr;
};

} // namespace

TEST(ProvincialManagerPlumbing, forms_are_made_remembered_and_forgotten_by_their_slot)
{
    PlumbedManager manager(false);
    EXPECT_EQ(manager.NewFormData(Form::NB_S2, true), nullptr);

    CTaxData_Form *kept = manager.NewFormData(Form::NB428, true);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept, manager.m_form);
    CTaxData_Form *copy = manager.NewFormData(Form::NB428, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(manager.m_form, kept);

    // Freeing the temporary copy leaves the live form remembered, whatever forget says.
    EXPECT_TRUE(manager.FreeFormData(copy, true));
    EXPECT_EQ(manager.m_form, kept);
    EXPECT_TRUE(manager.FreeFormData(kept, false));
    EXPECT_EQ(manager.m_form, nullptr);

    // A form of a slot's id but of another class is the caller's to delete.
    SampleForm stranger(Form::NB_S12);
    EXPECT_FALSE(manager.FreeFormData(&stranger, true));
}

TEST(ProvincialManagerPlumbing, the_interview_is_made_freed_and_never_leaked_by_the_base)
{
    {
        PlumbedManager manager(true);
        CTaxData_Form *answers = manager.NewWizardData();
        ASSERT_NE(answers, nullptr);
        EXPECT_EQ(answers, manager.m_answers);
        EXPECT_EQ(SampleAnswers::alive, 1);
        EXPECT_TRUE(manager.FreeWizardData());
        EXPECT_EQ(manager.m_answers, nullptr);
        EXPECT_EQ(SampleAnswers::alive, 0);
        // Freeing twice is harmless.
        EXPECT_TRUE(manager.FreeWizardData());

        // One left behind goes with the manager.
        manager.NewWizardData();
        EXPECT_EQ(SampleAnswers::alive, 1);
    }
    EXPECT_EQ(SampleAnswers::alive, 0);

    // A provincial manager without an interview has nothing to make and nothing left to free.
    PlumbedManager without(false);
    EXPECT_EQ(without.NewWizardData(), nullptr);
    EXPECT_TRUE(without.FreeWizardData());
}

#include "CProvincialTaxManager.h"
#include "CTaxData_Form.h"
#include "CWSDisabilityAmtData.h"
#include "ProvincialYear.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch5.h"
#include "TaxData_T1New.h"

#include <gtest/gtest.h>

namespace {

constexpr ProvincialYear sampleYear {};

class SampleForm : public CTaxData_Form
{
public:
    explicit SampleForm(ENUMTYPE_FORM id = Form::NB428)
        : CTaxData_Form(id)
    { }

    CFloatField fld_taxLeft {this, "fld_taxLeft"};
    CWSDisabilityAmtData fld_5844;
    CBoolField fld_bclaimspouseamount {this, "fld_bclaimspouseamount"};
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
        setTaxForm(Form::NB428, m_form, &SampleForm::fld_taxLeft, &SampleForm::fld_5844);
        startSpouseClaimFromSch5(m_form);
        m_slots.add(Form::NB_S12, m_schedule);
        if (withInterview)
            setInterview(m_answers);
    }

    SampleForm *m_form = nullptr;
    SampleSchedule *m_schedule = nullptr;
    SampleAnswers *m_answers = nullptr;
    CFloatField m_transfer;

protected:
    const CFloatField *tuitionTransferLine() override { return &m_transfer; }
    void ownMessagesBeforeNetfile(TaxData_T1New *, std::list<CString> &messages) override
    {
        messages.push_back(CString("own"));
    }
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

TEST(ProvincialManagerPlumbing, the_disability_claim_follows_the_form_just_edited)
{
    struct Row
    {
        bool fromInterview;
        ENUMTYPE_FORM changed;
        int expectedFederal;
        int expectedProvincial;
    };
    // The T1's box starts checked, the 428's not.
    const Row rows[] = {
        {false, Form::T1, 1, 1},
        {false, Form::NB428, 0, 0},
        {false, Form::NB_S12, 1, 0},
        {true, Form::T1, 1, 0},
        {true, Form::NB428, 1, 0},
    };
    for (const Row &row : rows) {
        PlumbedManager manager(false);
        manager.NewFormData(Form::NB428, true);
        TaxData_T1New t1;
        t1.fld_ws_31600.fld_ws316_claim.value = 1;
        manager.ExchangeDataBeforeCalc(row.fromInterview, row.changed, &t1);
        EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, row.expectedFederal) << row.changed;
        EXPECT_EQ(manager.m_form->fld_5844.fld_ws5844_claim.value, row.expectedProvincial)
            << row.changed;
        manager.FreeFormData(manager.m_form, true);
    }

    // Without the 428 form the T1 is left alone.
    PlumbedManager manager(false);
    TaxData_T1New t1;
    t1.fld_ws_31600.fld_ws316_claim.value = 1;
    manager.ExchangeDataBeforeCalc(false, Form::NB428, &t1);
    EXPECT_EQ(t1.fld_ws_31600.fld_ws316_claim.value, 1);
    manager.ExchangeDataBeforeCalc(false, Form::T1, nullptr);
}

TEST(ProvincialManagerPlumbing, the_428_form_answers_the_credit_and_spouse_questions)
{
    PlumbedManager manager(false);
    // Without the form no tax is left and no box can be set.
    EXPECT_FALSE(manager.IsNonRefTaxCreditAllUsed());
    TaxData_Sch5 sch5;
    manager.SetTaxReturnDefaultValues(nullptr, &sch5);

    manager.NewFormData(Form::NB428, true);
    SampleForm &form = *manager.m_form;
    for (const auto &[taxLeft, used] : {std::pair {0.0, false}, {-5.0, false}, {0.01, true}}) {
        form.fld_taxLeft = taxLeft;
        EXPECT_EQ(manager.IsNonRefTaxCreditAllUsed(), used) << taxLeft;
    }

    sch5.fld_ws_303_apply.value = 1;
    manager.SetTaxReturnDefaultValues(nullptr, &sch5);
    EXPECT_EQ(form.fld_bclaimspouseamount.value, 1);
    manager.SetTaxReturnDefaultValues(nullptr, nullptr);
    EXPECT_EQ(form.fld_bclaimspouseamount.value, 0);
    manager.FreeFormData(&form, true);
}

TEST(ProvincialManagerPlumbing, before_filing_the_transfer_is_checked_before_the_own_messages)
{
    const CString federalAlone("You claimed a transfer amount in field 32700 in federal Schedule "
                               "11, however you didn't claim the relating field 59200 in "
                               "provincial Schedule 11.");
    const CString provincialAlone("You claimed a transfer amount in field 59200 in provincial "
                                  "Schedule 11, however you didn't claim the relating field 32700 "
                                  "in federal Schedule 11.");
    struct Row
    {
        double federal;
        double provincial;
        std::list<CString> expected;
    };
    const Row rows[] = {
        {0.0, 0.0, {"own"}},
        {500.0, 200.0, {"own"}},
        {500.0, 0.0, {federalAlone, "own"}},
        {0.0, 200.0, {provincialAlone, "own"}},
    };
    for (const Row &row : rows) {
        PlumbedManager manager(false);
        TaxData_Sch11 sch11;
        sch11.fld_transferamt = row.federal;
        manager.m_transfer = row.provincial;
        std::list<CString> messages;
        EXPECT_TRUE(manager.AnyMsgBeforeNetfile(nullptr, &sch11, messages));
        EXPECT_EQ(messages, row.expected) << row.federal << " " << row.provincial;
    }

    // Without the federal Schedule 11 there is no transfer to compare.
    PlumbedManager manager(false);
    manager.m_transfer = 200.0;
    std::list<CString> messages;
    EXPECT_TRUE(manager.AnyMsgBeforeNetfile(nullptr, nullptr, messages));
    EXPECT_EQ(messages, (std::list<CString> {"own"}));
}

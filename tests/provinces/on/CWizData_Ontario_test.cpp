#include "CWizData_Ontario.h"

#include "COntarioTaxManager.h"
#include "TaxData_ON_BEN.h"
#include "TaxData_ON_Credit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(OntarioInterview, answers_go_to_ON_BEN_and_ON479_and_come_back)
{
    COntarioTaxManager manager;
    std::unique_ptr<CTaxData_Form> ben(manager.NewFormData(Form::ON_BEN, true));
    std::unique_ptr<CTaxData_Form> credit(manager.NewFormData(Form::ON479, true));
    auto *wiz = static_cast<CWizData_Ontario *>(manager.NewWizardData());
    ASSERT_NE(wiz, nullptr);

    wiz->m_bSeparateResidences.value = 1;
    wiz->m_fRentPaid = -300.0;
    wiz->m_fPoliticalContributions = 250.0;
    wiz->m_bApplyOEPTC.value = 1;
    wiz->Calculate02();
    manager.ReadDataFromWizards();
    // A blank spouse address stays blank, so ON-BEN's own check asks for it.
    EXPECT_EQ(manager.m_pOnBen->fld_6108.value, 1);
    EXPECT_TRUE(manager.m_pOnBen->fld_AddrF6108.value.toQString().isEmpty());
    EXPECT_EQ(manager.m_pOnBen->fld_6110.value, 0.0);
    EXPECT_EQ(manager.m_pOnBen->fld_OEPTC_apply.value, 1);
    EXPECT_EQ(manager.m_pOnCredit->fld_63110.value, 250.0);

    // An address already entered stays; clearing the answer empties it.
    manager.m_pOnBen->fld_AddrF6108 = "12 Elm St";
    manager.ReadDataFromWizards();
    EXPECT_EQ(manager.m_pOnBen->fld_AddrF6108.value, CString("12 Elm St"));
    wiz->m_bSeparateResidences.value = 0;
    manager.ReadDataFromWizards();
    EXPECT_TRUE(manager.m_pOnBen->fld_AddrF6108.value.toQString().isEmpty());

    manager.m_pOnBen->fld_6112 = 2800.0;
    manager.m_pOnCredit->fld_63110 = 75.0;
    manager.WriteDataToWizards();
    EXPECT_EQ(wiz->m_fPropertyTaxPaid.value, 2800.0);
    EXPECT_EQ(wiz->m_fPoliticalContributions.value, 75.0);

    EXPECT_TRUE(manager.FreeWizardData());
    EXPECT_TRUE(manager.FreeWizardData());
    manager.FreeFormData(ben.release(), true);
    manager.FreeFormData(credit.release(), true);
}

} // namespace

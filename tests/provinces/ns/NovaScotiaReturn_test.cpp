#include "CBoolField.h"
#include "CFamilyTaxData.h"
#include "CMultiProvsTaxMgr.h"
#include "IndividualTaxData.h"
#include "LowIncomeReductionReturn.h"
#include "MathUtils.h"
#include "ReturnValidationTexts.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_T1New.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr double tiny = 1e-6;

TaxData_T1New *t1Of(IndividualTaxData *person)
{
    return dynamic_cast<TaxData_T1New *>(person->GetFormData(Form::T1, false));
}

// The libraries a loaded module names as needed, from its dynamic section.
QStringList neededLibraries(void *handle)
{
    link_map *map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map)
        return {};
    const char *strings = nullptr;
    for (const ElfW(Dyn) *entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_STRTAB)
            strings = reinterpret_cast<const char *>(entry->d_un.d_ptr);
    }
    QStringList needed;
    for (const ElfW(Dyn) *entry = map->l_ld; strings && entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_NEEDED)
            needed << QString::fromUtf8(strings + entry->d_un.d_val);
    }
    return needed;
}

// A single person of the jurisdiction whose only income is employment income of 60,000.
void startEarner(IndividualTaxData &filer, ENUMTYPE_PROVINCE province)
{
    startSingleReturn(filer, province);
    STRUCT_SLIPDATA_ITEM_2004 *t4 = filer.NewSlipData(Slip::T4, 0, 0);
    setAmount(t4->data, "box_14", 60000.0);
}

void validate(CFamilyTaxData &family)
{
    std::list<_STRUCT_FORM_VALIDATE_INFO *> records;
    CString name;
    family.ValidateTaxReturn(2, records, name, false);
    for (auto *record : records)
        delete record;
}

bool anyContains(const QStringList &texts, const QString &part)
{
    for (const QString &text : texts) {
        if (text.contains(part))
            return true;
    }
    return false;
}

// The real libprovns.so beside the program, loaded as the program loads it.
TEST(NovaScotiaLibrary, loads_with_immediate_binding_and_needs_no_other_province)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    QString path;
    ASSERT_TRUE(CMultiProvsTaxMgr::getProvLibFilePath(Province::NS, path));
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libprovns.so"));
    ASSERT_TRUE(QFile::exists(path));

    void *handle = dlopen(path.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    EXPECT_NE(dlsym(handle, "GetTaxManager"), nullptr);
    const QStringList needed = neededLibraries(handle);
    EXPECT_TRUE(needed.contains(QStringLiteral("libfedforms.so")))
        << needed.join(' ').toStdString();
    for (const QString &library : needed)
        EXPECT_FALSE(library.startsWith(QStringLiteral("libprov"))) << library.toStdString();
    dlclose(handle);

    DependantInfoStruct deps;
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &deps);
    CProvincialTaxManager *ns = managers.getProvMgr(Province::NS, false);
    ASSERT_NE(ns, nullptr);
    EXPECT_EQ(ns->getProvince(), Province::NS);
    EXPECT_EQ(ns->m_taxStairs.LevelCount(), 5);
    for (ENUMTYPE_FORM id : {Form::NS428, Form::NS479, Form::NS_S2, Form::NS_S11, Form::T1285}) {
        CTaxData_Form *form = ns->NewFormData(id, true);
        ASSERT_NE(form, nullptr) << id;
        EXPECT_EQ(form->formId(), id);
        EXPECT_TRUE(ns->FreeFormData(form, true));
    }
    managers.killAll();
}

// A single resident with taxable and net income of 60,000 and no other credits.
TEST(NovaScotiaReturn, a_single_resident_gets_nova_scotia_tax_and_keeps_it_through_a_reload)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startEarner(*filer, Province::NS);

    family.Calculate(-1, nullptr);

    TaxData_T1New *t1 = t1Of(filer);
    ASSERT_NE(t1, nullptr);
    ASSERT_NEAR(t1->fld_260.value, 60000.0, tiny);
    ASSERT_NEAR(t1->fld_236.value, 60000.0, tiny);
    CTaxData_Form *ns428 = filer->GetFormData(Form::NS428, false);
    ASSERT_NE(ns428, nullptr);
    ASSERT_NE(filer->GetFormData(Form::NS479, false), nullptr);
    // line 6: 820 x 16.67 % = 136.694 -> 136.69; line 8: + 7,024.67 = 7,161.36; basic amount
    // 8,481 + 3,000 - 6 % x 35,000 = 9,381, credits 9,381 x 8.79 % = 824.5899 -> 824.59;
    // tax 7,161.36 - 824.59 = 6,336.77
    EXPECT_NEAR(amountOf(ns428, "fld_tax_inc_tax"), 7161.36, tiny);
    EXPECT_NEAR(amountOf(ns428, "fld_base_amount"), 9381.0, tiny);
    EXPECT_NEAR(amountOf(ns428, "fld_6150"), 824.59, tiny);
    EXPECT_NEAR(amountOf(ns428, "fld_lowincome_tax_reduction"), 0.0, tiny);
    EXPECT_NEAR(amountOf(ns428, "fld_NS_tax"), 6336.77, tiny);
    EXPECT_NEAR(t1->fld_428.value, 6336.77, tiny);
    EXPECT_NEAR(t1->fld_479.value, 0.0, tiny);

    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    IndividualTaxData *again = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex);
    CTaxData_Form *ns428Again = again->GetFormData(Form::NS428, false);
    ASSERT_NE(ns428Again, nullptr);
    EXPECT_NEAR(amountOf(ns428Again, "fld_NS_tax"), 6336.77, tiny);
    reloaded.Calculate(-1, nullptr);
    EXPECT_NEAR(t1Of(again)->fld_428.value, 6336.77, tiny);
}

// T225 takes NS428 line 89 as its limit and gives its claim back to line 90; the tax of the
// second pass is the one that uses it.
TEST(NovaScotiaReturn, the_innovation_equity_credit_lowers_the_tax_of_the_second_pass)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    startEarner(*filer, Province::NS);
    CTaxData_Form *t225 = filer->GetFormData(Form::T225, true);
    ASSERT_NE(t225, nullptr);
    setAmount(t225, "fld_62250", 1000.0);

    family.Calculate(-1, nullptr);

    CTaxData_Form *ns428 = filer->GetFormData(Form::NS428, false);
    ASSERT_NE(ns428, nullptr);
    // Line 89 is 6,336.77 as in the return above; less the 1,000 claimed, 5,336.77.
    EXPECT_NEAR(amountOf(t225, "fld_line2"), 6336.77, tiny);
    EXPECT_NEAR(amountOf(t225, "fld_Claim"), 1000.0, tiny);
    EXPECT_NEAR(amountOf(ns428, "fld_T225Credit"), 1000.0, tiny);
    EXPECT_NEAR(amountOf(ns428, "fld_NS_tax"), 5336.77, tiny);
    EXPECT_NEAR(t1Of(filer)->fld_428.value, 5336.77, tiny);
}

// A non-resident whose return holds only a Nova Scotia side form: the library loads for that
// form, but with no NS428 no stage, line, code or confirmation does anything.
TEST(NovaScotiaReturn, a_non_resident_with_only_a_side_form_calculates_validates_and_reloads)
{
    for (ENUMTYPE_FORM side : {Form::T1285, Form::NS479}) {
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
        startEarner(*filer, Province::NonResident);
        // As a return file holding the form does: its record loads the library on demand.
        ASSERT_NE(filer->getMultiProvsTaxMgr().getProvMgr(Province::NS, false), nullptr);
        CTaxData_Form *form = filer->GetFormData(side, true);
        ASSERT_NE(form, nullptr) << side;
        const char *key = side == Form::T1285 ? "fld_6220" : "fld_ElgblExp_1";
        setAmount(form, key, 500.0);
        EXPECT_EQ(filer->GetFormData(Form::NS428, false), nullptr);

        family.Calculate(-1, nullptr);
        family.Calculate(-1, nullptr);
        EXPECT_EQ(t1Of(filer)->fld_428.value, 0.0);
        EXPECT_EQ(t1Of(filer)->fld_479.value, 0.0);
        validate(family);
        filer->UpdateT1KS(false, nullptr);

        CProvincialTaxManager *ns = filer->getMultiProvsTaxMgr().getProvMgr(Province::NS, false);
        std::list<CString> confirmations;
        EXPECT_TRUE(ns->AnyMsgBeforeNetfile(t1Of(filer), nullptr, confirmations));
        EXPECT_TRUE(confirmations.empty());
        double amount = 5.0;
        EXPECT_FALSE(ns->getProvAmountClaimed(5920, amount));
        EXPECT_EQ(amount, 0.0);

        CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
        ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
        IndividualTaxData *again = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex);
        CTaxData_Form *formAgain = again->GetFormData(side, false);
        ASSERT_NE(formAgain, nullptr) << side;
        EXPECT_EQ(amountOf(formAgain, key), 500.0);
        reloaded.Calculate(-1, nullptr);
        reloaded.Calculate(-1, nullptr);
        validate(reloaded);
    }
}

// The filer of buildReturnFiledAlone (T4s 52,000 and 1,234.56, T5 321.50: taxable income
// 53,556.06), married to a spouse born 1955 whose net and taxable income are both typed.
TaxData_T1New *startWithSpouseOf65(
    CFamilyTaxData &family, double spouseIncome, bool spouseImmigrant = false)
{
    buildReturnFiledAlone(family, Province::NS);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    TaxData_T1New *t1 = t1Of(filer);
    t1->fld_DOBSpouse = QDate(1955, 4, 2);
    t1->fld_ws_spouseinc.fld_SpouseIncomeLine236 = spouseIncome;
    t1->fld_ws_spouseinc.fld_SpouseIncomeLine260 = spouseIncome;
    // A spouse who came to Canada in the year.
    if (spouseImmigrant)
        t1->fld_SpouseDOEntry = QDate(2023, 3, 1);
    return t1;
}

// NS(S2) line 1 on a return filed alone is the spouse's Worksheet NS428 line 58080: the age amount
// and its supplement.
TEST(NovaScotiaReturn, a_spouse_of_65_transfers_the_age_amount_with_its_supplement)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    TaxData_T1New *t1 = startWithSpouseOf65(family, 10000.0);
    family.Calculate(-1, nullptr);
    IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
    CTaxData_Form *s2 = filer->GetFormData(Form::NS_S2, false);
    CTaxData_Form *ns428 = filer->GetFormData(Form::NS428, false);
    ASSERT_NE(s2, nullptr);
    ASSERT_NE(ns428, nullptr);
    // Line 10 as the spouse's NS428 gives it: line 58040 11,481 (10,000 is below 25,000).
    setAmount(s2, "fld_SpF58040", 11481.0);
    family.Calculate(-1, nullptr);
    ASSERT_NEAR(t1->fld_260.value, 53556.06, tiny);
    // Worksheet line 58080 of the spouse: 10,000 is below 30,828, so 4,141; line 14: 10,000 is
    // below 25,000, so the whole 1,465: 5,606.
    EXPECT_NEAR(amountOf(s2, "fld_1"), 5606.0, tiny);
    // Line 59120: 10,000 - 11,481 is below 0, so all 5,606 passes.
    EXPECT_NEAR(amountOf(ns428, "fld_spouse_transfer"), 5606.0, tiny);
    // Line 58040: 8,481 + 3,000 - 6 % x 28,556.06 (1,713.3636) = 9,767.6364; the spouse amount is
    // 0 (9,329 - 10,000 < 0, supplement 1,286.64 - 10,000 < 0). Line 61500: (9,767.6364 +
    // 5,606) x 8.79 % = 1,351.3427 -> 1,351.34.
    EXPECT_NEAR(amountOf(ns428, "fld_6150"), 1351.34, tiny);
    // Part A: (53,556.06 - 29,590) x 14.95 % = 3,582.9260 -> 3,582.93, + 2,600.96 = 6,183.89;
    // less 1,351.34 and the dividend credit on the T5's 321.50 (2.99 %: 9.6129 -> 9.61):
    // line 42800 4,822.94.
    EXPECT_NEAR(amountOf(ns428, "fld_NS_tax"), 4822.94, tiny);
}

// NS(S2) line 1 is the spouse's own line 58080: on a return filed alone a typed amount stands up
// to the worksheet's, and its box stays ticked, whether or not the spouse came to Canada in the
// year.
TEST(NovaScotiaReturn, a_typed_spouse_age_amount_stands_up_to_the_worksheet_amount)
{
    const struct
    {
        const char *name;
        double spouseIncome, typed, line1;
    } cases[] = {
        {"the whole 5,606 stands", 10000.0, 5606.0, 5606.0},
        {"above 5,606 it is lowered", 10000.0, 6000.0, 5606.0},
        // 4,141 - 15 % x (40,000 - 30,828) = 2,765.20; 1,465 - 2.93 % x (40,000 - 25,000) =
        // 1,025.50: 3,790.70
        {"above the reduced amount it is lowered", 40000.0, 4141.0, 3790.70},
        {"below the reduced amount it stands", 40000.0, 3000.0, 3000.0},
    };
    for (const bool immigrant : {true, false}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (immigrant ? ", immigrant" : ", resident"));
            CMultiProvsTaxMgr::setLibraryFolder(QString());
            CFamilyTaxData family {MultiProvsTaxMgrMode_File};
            startWithSpouseOf65(family, c.spouseIncome, immigrant);
            IndividualTaxData *filer = family._getIndvTaxData(CFamilyTaxData::FilerIndex);
            family.Calculate(-1, nullptr);
            CTaxData_Form *s2 = filer->GetFormData(Form::NS_S2, false);
            ASSERT_NE(s2, nullptr);
            auto *typed = dynamic_cast<CBoolField *>(s2->FindField("fld_overwrite_5902"));
            ASSERT_NE(typed, nullptr);
            typed->value = 1;
            setAmount(s2, "fld_1", c.typed);
            family.Calculate(-1, nullptr);
            EXPECT_NEAR(amountOf(s2, "fld_1"), c.line1, tiny);
            EXPECT_TRUE(typed->IsChecked());
        }
    }
}

// A married Nova Scotia resident of the tax year with employment income alone.
IndividualTaxData *startMarriedEarner(
    CFamilyTaxData &family, int index, const char *first, const char *sin, double employment)
{
    return startMarriedEarner(family, index, Province::NS, first, sin, employment);
}

CBoolField *reductionBox(IndividualTaxData *person)
{
    CTaxData_Form *ns428 = person->GetFormData(Form::NS428, false);
    return ns428 ? dynamic_cast<CBoolField *>(ns428->FindField("fld_bClaimLowIncCredit")) : nullptr;
}

// Employment income 14,000 and a spouse's net income of 10,000. Line 60: 14,000 x 8.79 % =
// 1,230.60 less the basic amount 11,481 x 8.79 % = 1,009.1799 -> 1,009.18 (the spouse amount is
// 0: 9,329 and the 3,000 supplement are both below the spouse's 10,000) = 221.42. Reduction:
// 300 + 300 for the spouse = 600, less 5 % of (24,000 - 15,000) = 450: 150; tax 71.42.
constexpr double reductionOf14000 = 150.0;
constexpr double taxOf14000 = 71.42;

// A married filer's new return claims the reduction; a stored return whose box is unticked keeps
// it unticked, and validation names the reduction it leaves.
TEST(NovaScotiaReturn, a_married_filer_alone_claims_the_low_income_reduction_by_default)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *filer
        = startMarriedEarner(family, CFamilyTaxData::FilerIndex, "Ann", "046454286", 14000.0);
    t1Of(filer)->fld_ws_spouseinc.fld_SpouseIncomeLine236 = 10000.0;
    family.Calculate(-1, nullptr);
    CTaxData_Form *ns428 = filer->GetFormData(Form::NS428, false);
    ASSERT_NE(reductionBox(filer), nullptr);
    EXPECT_TRUE(reductionBox(filer)->IsChecked());
    EXPECT_NEAR(amountOf(ns428, "fld_lowincome_tax_reduction"), reductionOf14000, tiny);
    EXPECT_NEAR(amountOf(ns428, "fld_NS_tax"), taxOf14000, tiny);
    EXPECT_FALSE(anyContains(returnValidationTexts(family), "low-income tax reduction of"));

    reductionBox(filer)->value = 0;
    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    IndividualTaxData *again = reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex);
    reloaded.Calculate(-1, nullptr);
    ASSERT_NE(reductionBox(again), nullptr);
    EXPECT_FALSE(reductionBox(again)->IsChecked());
    CTaxData_Form *ns428Again = again->GetFormData(Form::NS428, false);
    EXPECT_NEAR(amountOf(ns428Again, "fld_lowincome_tax_reduction"), 0.0, tiny);
    EXPECT_NEAR(amountOf(ns428Again, "fld_NS_tax"), taxOf14000 + reductionOf14000, tiny);
    EXPECT_TRUE(returnValidationTexts(reloaded).contains(
        "The Nova Scotia low-income tax reduction of 150.00 is not claimed: tick it on NS428 "
        "unless your spouse claims it."))
        << returnValidationTexts(reloaded).join('\n').toStdString();
}

// In a coupled return the spouse with tax to reduce claims, whoever is the filer, and both boxes
// stay ticked; with both cleared validation says the reduction is left.
TEST(NovaScotiaReturn, in_a_couple_the_spouse_with_tax_to_reduce_claims_the_low_income_reduction)
{
    for (const bool filerEarnsMore : {true, false}) {
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData *filer = startMarriedEarner(family,
            CFamilyTaxData::FilerIndex,
            "Ann",
            "046454286",
            filerEarnsMore ? 14000.0 : 10000.0);
        IndividualTaxData *spouse = startMarriedEarner(family,
            CFamilyTaxData::SpouseIndex,
            "Bob",
            "130692544",
            filerEarnsMore ? 10000.0 : 14000.0);
        filer->SetCoupledReturn(true);
        spouse->SetCoupledReturn(true);
        family.Calculate(-1, nullptr);

        // The one earning 10,000 has no tax: 879 is below 1,009.18.
        IndividualTaxData *claimant = filerEarnsMore ? filer : spouse;
        IndividualTaxData *other = filerEarnsMore ? spouse : filer;
        ASSERT_NE(reductionBox(claimant), nullptr);
        ASSERT_NE(reductionBox(other), nullptr);
        EXPECT_TRUE(reductionBox(claimant)->IsChecked()) << filerEarnsMore;
        EXPECT_TRUE(reductionBox(other)->IsChecked()) << filerEarnsMore;
        CTaxData_Form *ns428 = claimant->GetFormData(Form::NS428, false);
        EXPECT_NEAR(amountOf(ns428, "fld_lowincome_tax_reduction"), reductionOf14000, tiny);
        EXPECT_NEAR(amountOf(ns428, "fld_NS_tax"), taxOf14000, tiny);
        EXPECT_FALSE(anyContains(returnValidationTexts(family, !filerEarnsMore), "Neither"));

        reductionBox(claimant)->value = 0;
        reductionBox(other)->value = 0;
        family.Calculate(-1, nullptr);
        EXPECT_FALSE(reductionBox(claimant)->IsChecked());
        EXPECT_FALSE(reductionBox(other)->IsChecked());
        EXPECT_NEAR(amountOf(ns428, "fld_NS_tax"), taxOf14000 + reductionOf14000, tiny);
        const QStringList texts = returnValidationTexts(family, !filerEarnsMore);
        EXPECT_TRUE(texts.contains("Neither you nor your spouse claims the Nova Scotia "
                                   "low-income tax reduction: ticking it on your NS428 lowers "
                                   "your tax by 150.00."))
            << texts.join('\n').toStdString();
    }
}

// A couple who file alone, Ann with employment income 9,000 and Bob with 16,865, neither giving
// the other's net income. Each return then works the reduction of line 71 (300 + 300 for the
// spouse = 600) as if the spouse had no income: Ann 600.00 (9,000 is below 15,000), Bob 600 - 5 %
// x (16,865 - 15,000) = 506.75. The family is owed 600 - 5 % x (25,865 - 15,000) = 56.75. The
// spouse amounts stand in full: line 30300 15,000 - 0, and NS428 line 58120 9,329 - 848 (the
// more of 848 and the spouse's 0) + the supplement 3,000 (taxable income below 25,000) = 11,481.
// Validation asks for the spouse's net income and names what waits for it; once typed, the
// reduction is the family's and nothing is asked.
TEST(NovaScotiaReturn, a_return_filed_alone_asks_for_the_spouses_net_income_and_names_what_waits)
{
    const struct
    {
        const char *first;
        const char *sin;
        double employment, spouseIncome, alone;
    } people[] = {
        {"Ann", "046454286", 9000.0, 16865.0, 600.0},
        {"Bob", "130692544", 16865.0, 9000.0, 506.75},
    };
    for (const auto &person : people) {
        SCOPED_TRACE(person.first);
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData *filer = startMarriedEarner(
            family, CFamilyTaxData::FilerIndex, person.first, person.sin, person.employment);
        family.Calculate(-1, nullptr);
        CTaxData_Form *ns428 = filer->GetFormData(Form::NS428, false);
        EXPECT_NEAR(amountOf(ns428, "fld_lowincome_tax_reduction"), person.alone, tiny);
        EXPECT_NEAR(amountOf(ns428, "fld_spouse_amount"), 11481.0, tiny);
        const QString asked = QStringLiteral(
            "Your spouse's net income (line 23600 of their return) is not entered: type it in the "
            "\"Spouse's net/taxable income\" box on page 1 of the T1. Until it is, the return "
            "claims as if your spouse had no income: the spouse amount on line 30300 (15,000.00), "
            "the Nova Scotia spouse amount on line 58120 (11,481.00), the Nova Scotia low-income "
            "tax reduction (%1).")
                                  .arg(formatMoney(person.alone));
        EXPECT_TRUE(returnValidationTexts(family).contains(asked))
            << returnValidationTexts(family).join('\n').toStdString();

        t1Of(filer)->fld_ws_spouseinc.fld_SpouseIncomeLine236 = person.spouseIncome;
        family.Calculate(-1, nullptr);
        EXPECT_NEAR(amountOf(ns428, "fld_lowincome_tax_reduction"), 56.75, tiny);
        EXPECT_FALSE(anyContains(returnValidationTexts(family), "net income (line 23600"));
    }
}

// Ann earns 14,000 and Bob 10,000, then their T4s change places: the claim follows the tax (line
// 60 221.42 on the 14,000 return, 0.00 on the other, as worked above), as when the T4s are entered
// that way, and neither box is touched. Ann 71.42 and Bob 0.00, then Ann 0.00 and Bob 71.42 (150.00
// less for the family than Ann's claim left on a return with no tax to take it); a reload keeps it.
TEST(NovaScotiaReturn, the_claimant_of_a_couple_follows_the_tax_whatever_the_order_of_entry)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData *ann
        = startMarriedEarner(family, CFamilyTaxData::FilerIndex, "Ann", "046454286", 14000.0);
    IndividualTaxData *bob
        = startMarriedEarner(family, CFamilyTaxData::SpouseIndex, "Bob", "130692544", 10000.0);
    ann->SetCoupledReturn(true);
    bob->SetCoupledReturn(true);
    family.Calculate(-1, nullptr);
    const auto expectTaxes = [](IndividualTaxData *a,
                                 double annTax,
                                 IndividualTaxData *b,
                                 double bobTax,
                                 const char *when) {
        CTaxData_Form *annForm = a->GetFormData(Form::NS428, false);
        CTaxData_Form *bobForm = b->GetFormData(Form::NS428, false);
        ASSERT_NE(annForm, nullptr) << when;
        ASSERT_NE(bobForm, nullptr) << when;
        EXPECT_NEAR(amountOf(annForm, "fld_NS_tax"), annTax, tiny) << when;
        EXPECT_NEAR(amountOf(bobForm, "fld_NS_tax"), bobTax, tiny) << when;
        const bool annClaims = annTax > 0.0;
        EXPECT_NEAR(amountOf(annForm, "fld_lowincome_tax_reduction"),
            annClaims ? reductionOf14000 : 0.0,
            tiny)
            << when;
        EXPECT_NEAR(amountOf(bobForm, "fld_lowincome_tax_reduction"),
            annClaims ? 0.0 : reductionOf14000,
            tiny)
            << when;
        // Both boxes stay the persons' own answers.
        EXPECT_TRUE(reductionBox(a)->IsChecked()) << when;
        EXPECT_TRUE(reductionBox(b)->IsChecked()) << when;
    };
    expectTaxes(ann, taxOf14000, bob, 0.0, "entered");

    setAmount(ann->getSlipList().front()->data, "box_14", 10000.0);
    setAmount(bob->getSlipList().front()->data, "box_14", 14000.0);
    family.Calculate(-1, nullptr);
    expectTaxes(ann, 0.0, bob, taxOf14000, "after the T4s changed places");

    CFamilyTaxData reloaded {MultiProvsTaxMgrMode_File};
    ASSERT_EQ(loadFromBytes(reloaded, saveToBytes(family)), 0);
    reloaded.Calculate(-1, nullptr);
    expectTaxes(reloaded._getIndvTaxData(CFamilyTaxData::FilerIndex),
        0.0,
        reloaded._getIndvTaxData(CFamilyTaxData::SpouseIndex),
        taxOf14000,
        "reloaded");
}

// One calculation after a change of incomes names the claimant by the new incomes, though the
// choice reads line 60 as the pass before left it. Line 60 is 8.79 % of the income less the
// basic amount 11,481 x 8.79 % = 1,009.18, floored at 0 (the spouse amounts are 0: each spouse's
// income is above 9,329 and 3,000): 14,000 -> 221.42, 12,500 -> 89.57, 12,000 -> 45.62, 11,000
// -> 0 (966.90 is below 1,009.18). The reduction is 600 less 5 % of the family's income above
// 15,000: 26,500 -> 25, 24,500 -> 125, 23,500 -> 175, 23,000 -> 200.
TEST(NovaScotiaReturn, one_calculation_after_a_change_of_incomes_names_the_claimant)
{
    const struct
    {
        const char *name;
        double ann, bob, reduction;
        double annAfter, bobAfter, reductionAfter;
        bool annClaimsAfter;
    } rows[] = {
        {"Ann's income falls", 14000.0, 12500.0, 25.0, 11000.0, 12500.0, 175.0, false},
        {"Bob's income falls", 12000.0, 12500.0, 125.0, 12000.0, 11000.0, 200.0, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CFamilyTaxData family {MultiProvsTaxMgrMode_File};
        IndividualTaxData *ann
            = startMarriedEarner(family, CFamilyTaxData::FilerIndex, "Ann", "046454286", row.ann);
        IndividualTaxData *bob
            = startMarriedEarner(family, CFamilyTaxData::SpouseIndex, "Bob", "130692544", row.bob);
        ann->SetCoupledReturn(true);
        bob->SetCoupledReturn(true);
        const auto expectClaimant = [&](bool annClaims, double reduction) {
            CTaxData_Form *annForm = ann->GetFormData(Form::NS428, false);
            CTaxData_Form *bobForm = bob->GetFormData(Form::NS428, false);
            ASSERT_NE(annForm, nullptr);
            ASSERT_NE(bobForm, nullptr);
            EXPECT_NEAR(amountOf(annForm, "fld_lowincome_tax_reduction"),
                annClaims ? reduction : 0.0,
                tiny);
            EXPECT_NEAR(amountOf(bobForm, "fld_lowincome_tax_reduction"),
                annClaims ? 0.0 : reduction,
                tiny);
        };
        family.Calculate(-1, nullptr);
        expectClaimant(row.ann > row.bob, row.reduction);

        setAmount(ann->getSlipList().front()->data, "box_14", row.annAfter);
        setAmount(bob->getSlipList().front()->data, "box_14", row.bobAfter);
        family.Calculate(-1, nullptr);
        expectClaimant(row.annClaimsAfter, row.reductionAfter);
    }
}

} // namespace

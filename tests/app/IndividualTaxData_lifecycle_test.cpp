#include "Clock.h"
#include "IndividualTaxData.h"

#include "CBoolField.h"
#include "CFamilyTaxData.h"
#include "CIntField.h"
#include "CMultiProvsTaxMgr.h"
#include "CPreparerSettings.h"
#include "CSlipData_T4.h"
#include "CStringField.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1ADJ.h"
#include "DataNewReturnBasic.h"
#include "DependantInfoStruct.h"
#include "GlobalTables.h"
#include "PlaceOfBusiness.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "STRUCT_SLIPDATA_ITEM_2004.h"
#include "SamplePreparerSettings.h"
#include "StatementOfBusiness.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T183New.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T776New.h"
#include "TaxData_TL2_New.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

// A person's return with the stand-in provincial libraries of TEST_PROVLIB_DIR: Ontario's
// recording manager makes Ontario's forms as plain form objects.
class IndividualTaxDataLifecycle : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        qApp->setProperty("relatedForms.9", QVariant());
        CPreparerSettings::instance().clear();
    }
    void TearDown() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        CPreparerSettings::instance().clear();
    }

    static std::set<ENUMTYPE_FORM> formIds(IndividualTaxData &person)
    {
        std::set<ENUMTYPE_FORM> ids;
        for (STRUCT_FORMDATA_ITEM_2004 *entry : person.getFormList())
            ids.insert(entry->type);
        return ids;
    }
    void newReturn(IndividualTaxData &person,
        ENUMTYPE_PROVINCE province,
        ENUMTYPE_MARITAL_STATUS status = MaritalStatus::Single)
    {
        person.NewData(province,
            "Mary Ann",
            "Lee",
            "046454286",
            QDate(1980, 4, 2),
            status,
            "John",
            "Lee",
            "130692544",
            QDate(1979, 8, 9));
    }
    static TaxData_T1New *t1Of(IndividualTaxData &person)
    {
        return dynamic_cast<TaxData_T1New *>(person.GetFormData(1, false));
    }

    RecordingMessageHandler messages;
    DependantInfoStruct dependants;
};

TEST_F(IndividualTaxDataLifecycle, a_new_return_holds_the_forms_its_jurisdiction_needs)
{
    struct Case
    {
        ENUMTYPE_PROVINCE province;
        std::set<ENUMTYPE_FORM> expected;
    };
    const Case cases[] = {
        // Ontario: result, T1 and Ontario's four needed forms (ON428-A with them) from its
        // manager; no T2203 with no income from another jurisdiction.
        {9, {1, 24, 25, 93, 140, 169}},
        // Non-resident and section 217 returns: Schedules A and B (and C), no T2203.
        {14, {1, 93, 167}},
        {16, {1, 93, 167, 168}},
    };
    for (const Case &c : cases) {
        IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
        newReturn(person, c.province);
        EXPECT_EQ(formIds(person), c.expected) << c.province;
        EXPECT_EQ(person.getProvince(), c.province);
        EXPECT_EQ(person.getVersion(), 66092u);
        EXPECT_FALSE(person.isCoupledReturn());
        // Every interview kind except the provincial one, which the test manager does not make.
        EXPECT_EQ(person.getWizList().size(), 5u) << c.province;
        EXPECT_EQ(person.getMultiProvsTaxMgr().getMainProvince(), c.province);
    }
    EXPECT_TRUE(messages.calls.isEmpty());
}

namespace {

// The kind of return as its jurisdiction and line 17700 make it.
struct ReturnOf
{
    ENUMTYPE_PROVINCE province;
    int line17700; // 0 a non-resident, 2 a deemed resident, -1 not asked
};
constexpr ReturnOf ontarioReturn {Province::ON, -1};
constexpr ReturnOf nonResidentsReturn {Province::NonResident, 0};
constexpr ReturnOf deemedResidentsReturn {Province::NonResident, 2};
constexpr ReturnOf section217Return {Province::Section217, -1};

// Where the return's one income is earned: a business statement's province box (T1163's
// farmstead) or postal code, or a T4's province of employment.
struct IncomeAt
{
    int statement = -1; // the statement's form, or none
    int place = 0;
    const char *postCode = "";
    int t4Province = -1; // -1: no T4
    int secondT4Province = -1;
};
IncomeAt statementAt(Form::Multiple form, int place)
{
    return {form.id, place, "", -1, -1};
}
IncomeAt statementWithPostCode(Form::Multiple form, const char *postCode)
{
    return {form.id, 0, postCode, -1, -1};
}
IncomeAt t4In(int province, int secondProvince = -1)
{
    return {-1, 0, "", province, secondProvince};
}

} // namespace

// One rule for every kind of return: T2203 is needed where income is earned in a jurisdiction
// other than the return's own. A resident of a province earns elsewhere the income of a business
// carried on in another province or outside Canada (Regulation 2601), whatever statement it is
// on; employment is earned where its duties were done only by a person not resident in Canada
// (Regulation 2602), so not by a resident nor a deemed resident, who is resident in no province
// (s. 250(1)) and earns elsewhere only a business carried on in a province.
TEST_F(IndividualTaxDataLifecycle, t2203_is_needed_only_for_income_earned_in_another_jurisdiction)
{
    constexpr int outsideCanada = PlaceOfBusiness::kOutsideCanada;
    struct Case
    {
        const char *name;
        ReturnOf kind;
        IncomeAt income;
        bool needed;
    };
    const Case cases[] = {
        {"an Ontario T4 alone", ontarioReturn, t4In(Province::ON), false},
        {"an Ontario business in Ontario",
            ontarioReturn,
            statementWithPostCode(Form::T2125, "M5V 2T6"),
            false},
        {"an Ontario resident's business in Manitoba",
            ontarioReturn,
            statementWithPostCode(Form::T2125, "R3C 4T3"),
            true},
        {"an Ontario resident's commissions earned in Manitoba",
            ontarioReturn,
            statementAt(Form::T2125_COMMISSION, Province::MB),
            true},
        {"an Ontario resident's farm in Manitoba",
            ontarioReturn,
            statementAt(Form::T2042, Province::MB),
            true},
        {"an Ontario resident's fishing in Nova Scotia",
            ontarioReturn,
            statementAt(Form::T2121, Province::NS),
            true},
        {"an Ontario resident's AgriStability farm in Saskatchewan",
            ontarioReturn,
            statementAt(Form::T1163, Province::SK),
            true},
        {"an Ontario resident's business outside Canada",
            ontarioReturn,
            statementAt(Form::T2125, outsideCanada),
            true},
        // A resident's employment income is taxed by the province of residence wherever earned.
        {"an Ontario resident employed in British Columbia",
            ontarioReturn,
            t4In(Province::BC),
            false},
        // Income earned in one province alone is taxed on that province's own form.
        {"a non-resident employed in Ontario", nonResidentsReturn, t4In(Province::ON), false},
        {"a non-resident employed in Ontario and Manitoba",
            nonResidentsReturn,
            t4In(Province::ON, Province::MB),
            true},
        {"a non-resident's T4 without a province", nonResidentsReturn, t4In(0), false},
        {"a non-resident's business in Manitoba",
            nonResidentsReturn,
            statementWithPostCode(Form::T2125, "R3C 4T3"),
            true},
        {"a non-resident's commissions from an office in Toronto",
            nonResidentsReturn,
            statementAt(Form::T2125_COMMISSION, Province::ON),
            true},
        {"a non-resident's business outside Canada",
            nonResidentsReturn,
            statementAt(Form::T2125, outsideCanada),
            false},
        {"a deemed resident employed in Ontario", deemedResidentsReturn, t4In(Province::ON), false},
        {"a deemed resident's business in Ontario",
            deemedResidentsReturn,
            statementAt(Form::T2125, Province::ON),
            true},
        {"a deemed resident's business outside Canada",
            deemedResidentsReturn,
            statementAt(Form::T2125, outsideCanada),
            false},
        {"a section 217 return's T4s in Ontario and Manitoba",
            section217Return,
            t4In(Province::ON, Province::MB),
            true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
        newReturn(person, c.kind.province);
        t1Of(person)->fld_177 = c.kind.line17700;
        const IncomeAt &at = c.income;
        if (at.statement >= 0) {
            CTaxData_Form *statement = person.firstForm(ENUMTYPE_FORM(at.statement), true);
            ASSERT_NE(statement, nullptr);
            auto *place = dynamic_cast<CIntField *>(statement->FindField(
                at.statement == Form::T1163.id ? "fld_farmsteadprov" : "fld_iProv"));
            auto *postCode = dynamic_cast<CStringField *>(statement->FindField("fld_postcode"));
            ASSERT_TRUE(place && postCode);
            place->value = at.place;
            postCode->value = at.postCode;
        }
        for (const int province : {at.t4Province, at.secondT4Province}) {
            if (province < 0)
                continue;
            STRUCT_SLIPDATA_ITEM_2004 *t4 = person.NewSlipData(Slip::T4, 0, 0);
            auto *slip = dynamic_cast<CSlipData_T4 *>(t4->data);
            ASSERT_NE(slip, nullptr);
            slip->box_prov = province;
            slip->box_14 = 40000.0;
        }
        const int formsBefore = person.GetCountOfForm(0);
        EXPECT_EQ(person.IsFormNeeded(Form::T2203), c.needed);
        // A question: nothing is made.
        EXPECT_EQ(person.GetCountOfForm(0), formsBefore);
        // The calculation adds it as soon as the income arrives, and only then.
        person.callForFirstStepForms(nullptr);
        EXPECT_EQ(person.HasForm(Form::T2203), c.needed);
    }
}

// The rule walks the statements of a business kind by kind: every federal form whose object is
// one is of a listed kind, so no statement falls out of it.
TEST_F(IndividualTaxDataLifecycle, every_statement_of_a_business_is_of_a_kind_the_rule_walks)
{
    const auto listed = [](ENUMTYPE_FORM formId) {
        return std::any_of(std::begin(StatementOfBusiness::kinds),
            std::end(StatementOfBusiness::kinds),
            [formId](const StatementOfBusiness::Kind &kind) { return kind.form.id == formId; });
    };
    int statements = 0;
    for (const STRUCT_FORM_INFO &info : Global_Forms_Info) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::AllocFedFormData(info.formId));
        const bool statement = dynamic_cast<StatementOfBusiness *>(form.get()) != nullptr;
        EXPECT_EQ(statement, listed(info.formId)) << info.formId;
        statements += statement ? 1 : 0;
    }
    EXPECT_EQ(statements, int(std::size(StatementOfBusiness::kinds)));
}

TEST_F(IndividualTaxDataLifecycle, a_new_section_216_return_holds_only_its_own_form)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 15);
    EXPECT_EQ(formIds(person), (std::set<ENUMTYPE_FORM> {161}));
    EXPECT_TRUE(person.getWizList().empty());
    auto *t1159 = dynamic_cast<TaxData_T1159 *>(person.GetFormData(161, false));
    ASSERT_NE(t1159, nullptr);
    EXPECT_EQ(t1159->fld_FirstName.value, "Mary Ann");
    EXPECT_EQ(t1159->fld_LastName.value, "Lee");
    EXPECT_EQ(t1159->fld_SinNum.value, "046454286");
    EXPECT_EQ(t1159->fld_DOB.value, QDate(1980, 4, 2));
}

TEST_F(IndividualTaxDataLifecycle, a_new_return_copies_identity_and_spouse_only_when_partnered)
{
    IndividualTaxData widowed(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(widowed, 9, MaritalStatus::Widowed);
    TaxData_T1New *t1 = t1Of(widowed);
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->fld_FirstName.value, "Mary Ann");
    EXPECT_EQ(t1->fld_LastName.value, "Lee");
    EXPECT_EQ(t1->fld_SinNum.value, "046454286");
    EXPECT_EQ(t1->fld_DOB.value, QDate(1980, 4, 2));
    EXPECT_EQ(t1->fld_Province.value, "ON");
    EXPECT_EQ(t1->fld_nMaritalStatus.value, MaritalStatus::Widowed);
    EXPECT_TRUE(t1->fld_FirstNameOfSpouse.value.IsEmpty());
    EXPECT_TRUE(t1->fld_SinNumOfSpouse.value.IsEmpty());
    EXPECT_FALSE(t1->fld_DOBSpouse.value.isValid());

    IndividualTaxData married(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(married, 9, MaritalStatus::Married);
    t1 = t1Of(married);
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->fld_FirstNameOfSpouse.value, "John");
    EXPECT_EQ(t1->fld_LastNameOfSpouse.value, "Lee");
    EXPECT_EQ(t1->fld_SinNumOfSpouse.value, "130692544");
    EXPECT_EQ(t1->fld_DOBSpouse.value, QDate(1979, 8, 9));
}

TEST_F(IndividualTaxDataLifecycle, reading_a_refiled_return_adds_the_original_result_once)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 9);
    auto *result = dynamic_cast<TaxData_T1KSNew *>(person.GetFormData(93, false));
    ASSERT_NE(result, nullptr);
    result->fld_unused_RRSP = 1234.0;
    t1Of(person)->fld_ReFile = 1;

    person.DoSthAfterReading(0);
    CTaxData_Form *original = person.GetFormData(159, false);
    ASSERT_NE(original, nullptr);

    auto *copy = dynamic_cast<TaxData_T1KSNew *>(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->fld_unused_RRSP.value, 1234.0);

    // An existing original result stays as it is.
    result->fld_unused_RRSP = 99.0;
    person.DoSthAfterReading(0);
    EXPECT_EQ(person.GetCountOfForm(159), 1);
    EXPECT_EQ(copy->fld_unused_RRSP.value, 1234.0);
}

TEST_F(IndividualTaxDataLifecycle, reading_a_return_without_t1_changes_nothing)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 15);
    person.DoSthAfterReading(1);
    EXPECT_EQ(formIds(person), (std::set<ENUMTYPE_FORM> {161}));
}

TEST_F(
    IndividualTaxDataLifecycle, the_section_216_and_refiled_forms_are_needed_only_by_their_returns)
{
    IndividualTaxData ontario(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(ontario, 9);
    EXPECT_FALSE(ontario.IsFormNeeded(161));

    IndividualTaxData nonResident(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(nonResident, 14);
    EXPECT_FALSE(nonResident.IsFormNeeded(156));
    EXPECT_FALSE(nonResident.IsFormNeeded(159));
    t1Of(nonResident)->fld_ReFile = 1;
    EXPECT_TRUE(nonResident.IsFormNeeded(159));
}

TEST_F(IndividualTaxDataLifecycle, a_foreign_slip_needs_one_foreign_tax_credit_form)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 9);
    auto *t5 = dynamic_cast<TaxData_Slip_T5 *>(person.GetSlipData(Slip::T5, 0, true));
    ASSERT_NE(t5, nullptr);
    t5->box_16 = 250.0;
    // As the calculation after the edit brings the slip up to date.
    t5->Calculate02();

    ASSERT_NE(person.GetFormData(35, true), nullptr);
    EXPECT_TRUE(person.IsFormNeeded(35));
    person.NewFormDataItem(35, 0, true, 0, true);
    ASSERT_EQ(person.GetCountOfForm(35), 2);
    EXPECT_FALSE(person.IsFormNeeded(35));
}

TEST_F(IndividualTaxDataLifecycle, new_statements_get_the_persons_name_and_sin)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 9);

    TaxData_T2125_New commission(131);
    person.InitNewFormData(&commission);
    EXPECT_EQ(commission.fld_name.value, "Mary Ann Lee");
    EXPECT_EQ(commission.fld_SIN.value, "046454286");
    EXPECT_EQ(commission.fld_IsBusiOrProf.value, 0);

    TaxData_T2125_New business(125);
    const int defaultKind = business.fld_IsBusiOrProf.value;
    person.InitNewFormData(&business);
    EXPECT_EQ(business.fld_name.value, "Mary Ann Lee");
    EXPECT_EQ(business.fld_IsBusiOrProf.value, defaultKind);

    TaxData_T776New rental;
    person.InitNewFormData(&rental);
    EXPECT_EQ(rental.fld_name.value, "Mary Ann Lee");
    EXPECT_EQ(rental.fld_SIN.value, "046454286");

    TaxData_T1163New farming;
    person.InitNewFormData(&farming);
    EXPECT_EQ(farming.fld_your_firstname.value, "Mary Ann");
    EXPECT_EQ(farming.fld_your_lastname.value, "Lee");
    EXPECT_EQ(farming.fld_SIN.value, "046454286");

    TaxData_TL2_New meals;
    person.InitNewFormData(&meals);
    EXPECT_EQ(meals.fld_SIN.value, "046454286");

    // A form of another class under a known id is left alone.
    CTaxData_Form plain(12);
    person.InitNewFormData(&plain);
    EXPECT_TRUE(plain.fields().empty());
}

TEST_F(
    IndividualTaxDataLifecycle, the_foreign_property_form_splits_the_first_name_at_its_last_blank)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 9);
    TaxData_T1New *t1 = t1Of(person);
    t1->fld_Addr = "12 Elm St";
    t1->fld_LargerCity = "Ottawa";
    t1->fld_PostCode = "K1A0B1";
    t1->fld_Phone = "(613)-5551234";

    const struct
    {
        const char *t1FirstName;
        const char *first;
        const char *second;
    } cases[] = {
        {"Mary Ann", "Mary", "Ann"},
        {"Mary Ann Jo", "Mary Ann", "Jo"},
        {"Mary", "Mary", ""},
        {"  Mary Ann  ", "Mary", "Ann"},
    };
    for (const auto &c : cases) {
        t1->fld_FirstName = c.t1FirstName;
        TaxData_T1135New t1135;
        person.InitNewFormData(&t1135);
        EXPECT_EQ(t1135.fld_FirstName.value, c.first) << c.t1FirstName;
        EXPECT_EQ(t1135.fld_SecondName.value, c.second) << c.t1FirstName;
        EXPECT_EQ(t1135.fld_LastName.value, "Lee");
        EXPECT_EQ(t1135.fld_SIN.value, "046454286");
        EXPECT_EQ(t1135.fld_Address.value, "12 Elm St");
        EXPECT_EQ(t1135.fld_City.value, "Ottawa");
        EXPECT_EQ(t1135.fld_PostalCode.value, "K1A0B1");
        EXPECT_EQ(t1135.fld_Phone.value, "(613)-5551234");
        EXPECT_EQ(t1135.fld_Country.value, "CAN");
        EXPECT_EQ(t1135.fld_TaxYearStart.value, QDate(2023, 1, 1));
    }

    // A mailing address abroad gives its country.
    t1->fld_CountryCode3 = "FRA";
    TaxData_T1135New abroad;
    person.InitNewFormData(&abroad);
    EXPECT_EQ(abroad.fld_Country.value, "FRA");
}

TEST_F(IndividualTaxDataLifecycle, new_filing_forms_get_the_preparer_settings)
{
    giveSamplePreparerSettings();

    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 9);
    t1Of(person)->fld_Phone = "(613)-5559876";

    CTaxData_RC71 rc71;
    person.InitNewFormData(&rc71);
    EXPECT_EQ(rc71.fld_DiscounterName.value, "Lee Tax");
    EXPECT_EQ(rc71.fld_DiscounterCode.value, "D77");
    EXPECT_EQ(rc71.fld_DiscounterAddress.value, "1 Main St, Ottawa, ON, K1A 0B1");
    EXPECT_EQ(rc71.fld_DiscounterPhone.value, "613-555-0100");

    TaxData_T183New t183;
    t183.fld_ESignedTime = Clock::now();
    person.InitNewFormData(&t183);
    EXPECT_EQ(t183.fld_filer.preparerName.value, "Lee Tax");
    EXPECT_EQ(t183.fld_filer.eFileNum.value, "E1234");
    EXPECT_EQ(t183.fld_iPreAssessment.value, 1);
    EXPECT_EQ(t183.fld_iPostAssessment.value, 2);
    EXPECT_FALSE(t183.fld_ESignedTime.IsValid());

    CTaxData_T1153 t1153;
    person.InitNewFormData(&t1153);
    EXPECT_EQ(t1153.fld_busi_name.value, "Lee Tax");
    EXPECT_EQ(t1153.fld_discountercode.value, "D77");
    EXPECT_EQ(t1153.fld_busi_addr.value, "1 Main St");
    EXPECT_EQ(t1153.fld_efilenum.value, "E1234");
    EXPECT_EQ(t1153.fld_busi_city.value, "Ottawa");
    EXPECT_EQ(t1153.fld_busi_prov.value, "ON");
    EXPECT_EQ(t1153.fld_busi_postcode.value, "K1A 0B1");

    TaxData_T1013New t1013;
    person.InitNewFormData(&t1013);
    EXPECT_EQ(t1013.fld_Date.value, Clock::today());
    EXPECT_EQ(t1013.fld_Phone.value, "(613)-5559876");

    CTaxData_T1ADJ t1adj;
    person.InitNewFormData(&t1adj);
    EXPECT_TRUE(t1adj.fld_Date.IsValid());
}

TEST_F(IndividualTaxDataLifecycle, spouse_schedules_follow_whether_the_spouse_amount_can_be_claimed)
{
    for (ENUMTYPE_MARITAL_STATUS status : {MaritalStatus::Married, MaritalStatus::Single}) {
        IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
        newReturn(person, 9, status);
        const bool canClaim = t1Of(person)->CanClaimSpouse();

        TaxData_Sch6 sch6;
        person.InitNewFormData(&sch6);
        EXPECT_EQ(sch6.fld_38101.value, canClaim ? 0 : 1) << status;

        TaxData_Sch5 sch5;
        person.InitNewFormData(&sch5);
        EXPECT_EQ(sch5.fld_ws_303_apply.value != 0, canClaim) << status;
    }
}

// Box 61020 of ON-BEN is ticked for a person without a spouse whenever the form is made: with the
// new return (whose forms exist before its marital status is set), when it is added again, and
// when the return moves to Ontario.
TEST_F(
    IndividualTaxDataLifecycle, ontario_benefit_form_applies_for_the_energy_credit_without_spouse)
{
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    const auto applies = [](IndividualTaxData &person) {
        CTaxData_Form *ben = person.GetFormData(Form::ON_BEN, false);
        auto *box = ben ? dynamic_cast<CBoolField *>(ben->FindField("fld_OEPTC_apply")) : nullptr;
        return box ? box->value : -1;
    };
    const struct
    {
        ENUMTYPE_MARITAL_STATUS status;
        int applies;
    } rows[] = {
        {MaritalStatus::Single, 1},
        {MaritalStatus::Divorced, 1},
        {MaritalStatus::Married, 0},
        {MaritalStatus::CommonLaw, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.status);
        // Made from the wizard's record and calculated, as the main window does.
        DataNewReturnBasic record;
        record.fld_LastName = "Lee";
        record.fld_dob = QDate(1980, 1, 1);
        record.fld_dobSpouse = QDate(1980, 1, 1);
        record.fld_iProv = Province::ON;
        record.fld_nMaritalStatus = row.status;
        CFamilyTaxData family(MultiProvsTaxMgrMode_Interview);
        family.NewData(&record);
        family.Calculate(-1, nullptr);
        IndividualTaxData &person = *family.getCurIndvTaxData();
        EXPECT_EQ(applies(person), row.applies);

        // Removed, then added again through Add a Tax Form.
        person.RemoveFormData(person.GetFormData(Form::ON_BEN, false), true);
        ASSERT_EQ(applies(person), -1);
        ASSERT_NE(family.NewFormDataItem(Form::ON_BEN, 0, true, 0, true), nullptr);
        family.Calculate(-1, nullptr);
        EXPECT_EQ(applies(person), row.applies);

        // A non-resident's return whose jurisdiction becomes Ontario.
        IndividualTaxData moved(MultiProvsTaxMgrMode_File, &dependants);
        newReturn(moved, Province::NonResident, row.status);
        ASSERT_EQ(applies(moved), -1);
        moved.ChangeProvince(Province::NonResident, Province::ON);
        EXPECT_EQ(applies(moved), row.applies);
    }
}

TEST_F(IndividualTaxDataLifecycle, a_form_goes_with_the_provincial_form_its_manager_names)
{
    qApp->setProperty("relatedForms.9", QVariantMap {{"12", 26}});
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(person, 9);
    CTaxData_Form *rental = person.GetFormData(12, true);
    ASSERT_NE(rental, nullptr);
    EXPECT_EQ(person._FindExtraFormToBeRemoved(rental), nullptr);

    CTaxData_Form *ontarioS2 = person.GetFormData(26, true);
    ASSERT_NE(ontarioS2, nullptr);
    EXPECT_EQ(person._FindExtraFormToBeRemoved(rental), ontarioS2);

    // A form the manager names nothing for.
    EXPECT_EQ(person._FindExtraFormToBeRemoved(person.GetFormData(1, false)), nullptr);
    EXPECT_EQ(person._FindExtraFormToBeRemoved(nullptr), nullptr);
}

TEST_F(IndividualTaxDataLifecycle, copying_the_preparer_keeps_what_an_empty_preference_would_wipe)
{
    CPreparerSettings::instance().setText("BusinessPhone", "613-555-0100");

    IndividualTaxData resident(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(resident, Province::ON);
    TaxData_T1New *t1 = t1Of(resident);
    t1->fld_profname = "Typed Preparer";
    t1->fld_profaddr2 = "Ottawa, ON K1A 0B1";
    resident.CopyTaxPreparerInfo();
    EXPECT_EQ(t1->fld_profname.value, "Typed Preparer");
    EXPECT_EQ(t1->fld_profaddr2.value, "Ottawa, ON K1A 0B1");
    EXPECT_EQ(t1->fld_profphone.value, "613-555-0100");

    IndividualTaxData section216(MultiProvsTaxMgrMode_File, &dependants);
    newReturn(section216, Province::Section216);
    auto *t1159 = dynamic_cast<TaxData_T1159 *>(section216.GetFormData(Form::T1159, false));
    ASSERT_NE(t1159, nullptr);
    t1159->fld_profname = "Typed Preparer";
    section216.CopyTaxPreparerInfo();
    EXPECT_EQ(t1159->fld_profname.value, "Typed Preparer");
    EXPECT_EQ(t1159->fld_profphone.value, "613-555-0100");
}

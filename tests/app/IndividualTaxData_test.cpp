// The person's return: lists, unique ids, factories, look-ups, visitors, removal, copying and
// moving to another jurisdiction.
#include "IndividualTaxData.h"

#include "CEnumTaxFormObj.h"
#include "CMultiProvsTaxMgr.h"
#include "CSetCoupledFlagObj.h"
#include "GlobalTables.h"
#include "RecordingMessageHandler.h"
#include "STRUCT_WIZDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_T2091.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2209_2036.h"
#include "WrongFormLookups.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList recordingLog()
{
    return qApp->property("recordingLog").toStringList();
}

std::list<unsigned> activeProvinces(IndividualTaxData &person)
{
    std::list<unsigned> provinces;
    person.getMultiProvsTaxMgr().GetActiveProvinces(provinces);
    return provinces;
}

// Counts entries and stops after a given number.
class StopAfter : public CEnumTaxFormObj
{
public:
    explicit StopAfter(int limit)
        : m_nLimit(limit)
    { }
    bool doWork(STRUCT_FORMDATA_ITEM_2004 *entry, void *context) override
    {
        CEnumTaxFormObj::doWork(entry, context);
        return m_nCount < m_nLimit;
    }
    bool begin(void *) override
    {
        ++begun;
        return true;
    }
    bool end(void *) override
    {
        ++ended;
        return true;
    }
    int begun = 0;
    int ended = 0;

private:
    int m_nLimit;
};

} // namespace

class IndividualTaxDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        qApp->setProperty("recordingLog", QStringList());
        qApp->setProperty("relatedForms.9", QVariant());
    }
    void TearDown() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QString());
        qApp->setProperty("relatedForms.9", QVariant());
    }

    DependantInfoStruct deps;
};

TEST_F(IndividualTaxDataTest, unique_ids_start_at_100_and_forms_and_slips_share_the_counter)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    EXPECT_EQ(person.NewFormDataItem(102, 0, true, 0, false)->uniqueId, 100);
    EXPECT_EQ(person.NewSlipData(1, 0, 0)->uniqueId, 101);
    // Ids given explicitly do not move the counter.
    EXPECT_EQ(person.NewFormDataItem(35, 500, true, 0, false)->uniqueId, 500);
    EXPECT_EQ(person.NewSlipData(8, 600, 3)->uniqueId, 600);
    EXPECT_EQ(person.NewFormDataItem(35, -4, true, 0, false)->uniqueId, 102);
    EXPECT_EQ(person.GetNextUniqueID(), 103);
    EXPECT_EQ(person.getSlipList().back()->sharedId, 3);
}

TEST_F(IndividualTaxDataTest, a_single_form_is_created_once_and_found_again)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    CTaxData_Form *t1 = person.GetFormData(1, true);
    ASSERT_NE(t1, nullptr);
    EXPECT_NE(dynamic_cast<TaxData_T1New *>(t1), nullptr);
    EXPECT_EQ(person.GetFormData(1, true), t1);
    EXPECT_EQ(person.GetCountOfForm(1), 1);
    EXPECT_EQ(person.GetFormData(7, false), nullptr);
    EXPECT_FALSE(person.HasForm(7));
}

TEST_F(IndividualTaxDataTest, a_multiple_form_is_found_by_unique_id_only)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    person.GetFormData(102, true);
    STRUCT_FORMDATA_ITEM_2004 *a = person.NewFormDataItem(35, 0, true, 0, false);
    STRUCT_FORMDATA_ITEM_2004 *b = person.NewFormDataItem(35, 0, true, 0, false);
    // The one of two is none, none is made, and each asking fails the test that asks.
    CTaxData_Form *one = a->data;
    STRUCT_FORMDATA_ITEM_2004 *item = a;
    const auto wrong = wrongFormLookupsWhile([&] {
        one = person.GetFormData(35, true);
        item = person.GetFormDataItem(35, false);
    });
    EXPECT_EQ(one, nullptr);
    EXPECT_EQ(item, nullptr);
    EXPECT_EQ(wrong.size(), 2U);
    EXPECT_EQ(person.GetCountOfForm(35), 2);
    EXPECT_EQ(person.GetCountOfForm(0), 3);
    EXPECT_EQ(person.formById(Form::T2209, Form::UniqueId(a->uniqueId)), a->data);
    EXPECT_EQ(person.formById(Form::T2209, Form::UniqueId(b->uniqueId)), b->data);
    std::list<STRUCT_FORMDATA_ITEM_2004 *> list;
    person.GetFormDataList(35, list);
    EXPECT_EQ(list, (std::list<STRUCT_FORMDATA_ITEM_2004 *> {a, b}));
    EXPECT_EQ(person.foreignTaxCreditForms().size(), 2u);

    EXPECT_EQ(person.GetFormID(b->data), b->uniqueId);
    EXPECT_TRUE(person.SetSharedForm(b->data, 777));
    EXPECT_EQ(person.GetSharedFormID(b->data), 777);
    CTaxData_Form stranger(35);
    EXPECT_EQ(person.GetFormID(&stranger), 0);
    EXPECT_FALSE(person.SetSharedForm(&stranger, 1));
}

// The list is kept from one ask to the next: each ask gives the forms the return holds then.
TEST_F(IndividualTaxDataTest, the_foreign_tax_credit_forms_are_those_the_return_holds_at_each_ask)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    EXPECT_TRUE(person.foreignTaxCreditForms().empty());
    const auto t2209 = [](STRUCT_FORMDATA_ITEM_2004 *entry) {
        return dynamic_cast<TaxData_T2209_2036 *>(entry->data);
    };
    using Forms = std::list<TaxData_T2209_2036 *>;
    STRUCT_FORMDATA_ITEM_2004 *a = person.NewFormDataItem(Form::T2209.id, 0, true, 0, false);
    STRUCT_FORMDATA_ITEM_2004 *b = person.NewFormDataItem(Form::T2209.id, 0, true, 0, false);
    EXPECT_EQ(person.foreignTaxCreditForms(), (Forms {t2209(a), t2209(b)}));
    person.RemoveFormData(a->data, true);
    EXPECT_EQ(person.foreignTaxCreditForms(), (Forms {t2209(b)}));
    STRUCT_FORMDATA_ITEM_2004 *c = person.NewFormDataItem(Form::T2209.id, 0, true, 0, false);
    STRUCT_FORMDATA_ITEM_2004 *d = person.NewFormDataItem(Form::T2209.id, 0, true, 0, false);
    EXPECT_EQ(person.foreignTaxCreditForms(), (Forms {t2209(b), t2209(c), t2209(d)}));
    for (STRUCT_FORMDATA_ITEM_2004 *entry : {b, c, d})
        person.RemoveFormData(entry->data, true);
    EXPECT_TRUE(person.foreignTaxCreditForms().empty());
}

TEST_F(IndividualTaxDataTest, every_federal_form_slip_and_interview_id_has_its_class)
{
    const ENUMTYPE_FORM federal[] = {1,
        2,
        3,
        4,
        5,
        6,
        7,
        8,
        9,
        11,
        12,
        13,
        14,
        15,
        17,
        18,
        20,
        21,
        23,
        28,
        29,
        30,
        31,
        32,
        35,
        37,
        38,
        39,
        40,
        49,
        51,
        52,
        53,
        55,
        57,
        59,
        89,
        92,
        93,
        96,
        97,
        101,
        102,
        103,
        105,
        107,
        113,
        116,
        117,
        118,
        119,
        124,
        125,
        131,
        133,
        136,
        137,
        138,
        139,
        145,
        147,
        148,
        149,
        150,
        151,
        156,
        157,
        159,
        160,
        161,
        165,
        166,
        167,
        168,
        171,
        173,
        174,
        179,
        181,
        184,
        185,
        186,
        193,
        198,
        199,
        205,
        207};
    ASSERT_EQ(std::size(federal), 87u);
    for (ENUMTYPE_FORM id : federal) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::AllocFedFormData(id));
        EXPECT_NE(form, nullptr) << id;
    }
    for (ENUMTYPE_FORM id : {-1, 0, 10, 16, 24, 26, 100, 120, 134, 208, 209, 100000})
        EXPECT_EQ(std::unique_ptr<CTaxData_Form>(IndividualTaxData::AllocFedFormData(id)), nullptr)
            << id;
    // One class serves two ids and is told which.
    for (ENUMTYPE_FORM id : {125, 131}) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::AllocFedFormData(id));
        ASSERT_NE(dynamic_cast<TaxData_T2125_New *>(form.get()), nullptr);
        EXPECT_EQ(form->GetFormType(), id);
    }
    for (ENUMTYPE_FORM id : {147, 160}) {
        std::unique_ptr<CTaxData_Form> form(IndividualTaxData::AllocFedFormData(id));
        ASSERT_NE(dynamic_cast<TaxData_T2091 *>(form.get()), nullptr);
        EXPECT_EQ(form->GetFormType(), id);
    }

    for (ENUMTYPE_SLIP id = -1; id <= 28; ++id) {
        std::unique_ptr<CTaxData_Form> slip(IndividualTaxData::AllocSlipData(id));
        const bool expected = id >= 1 && id <= 26 && id != 12 && id != 19 && id != 20;
        EXPECT_EQ(slip != nullptr, expected) << id;
    }
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    for (ENUMTYPE_SLIP id : {12, 19, 20})
        EXPECT_EQ(person.NewSlipData(id, 0, 0), nullptr);
    EXPECT_TRUE(person.getSlipList().empty());
    EXPECT_EQ(person.peekNextUniqueID(), 100);

    person.SetCoupledReturn(true);
    for (ENUMTYPE_TAXWIZARD id = 1; id <= 5; ++id) {
        STRUCT_WIZDATA_ITEM_2004 *entry = person.NewWizData(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_TRUE(entry->data->isCoupledReturn());
        EXPECT_EQ(entry->data->getObjectKind(), CTaxData_Form::KindInterview);
    }
    // Provincial interview data comes from a manager, and none is loaded.
    for (ENUMTYPE_TAXWIZARD id : {0, 6, 7})
        EXPECT_EQ(person.NewWizData(id), nullptr) << id;
    EXPECT_EQ(person.getWizList().size(), 5u);
    EXPECT_EQ(person.GetWizData(2, true), person.GetWizData(2, false));
    EXPECT_EQ(person.getWizList().size(), 5u);
}

TEST_F(IndividualTaxDataTest, visitors_walk_in_order_and_stop_when_asked)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    for (ENUMTYPE_FORM id : {102, 7, 9, 11})
        person.GetFormData(id, true);
    StopAfter visitor(2);
    person.EnumTaxForms(&visitor, nullptr);
    EXPECT_EQ(visitor.m_nCount, 2);
    EXPECT_EQ(visitor.begun, 1);
    EXPECT_EQ(visitor.ended, 1);

    bool coupled = true;
    CSetCoupledFlagObj setter;
    person.EnumTaxForms(&setter, &coupled);
    EXPECT_EQ(setter.m_nCount, 4);
    for (auto *entry : person.getFormList())
        EXPECT_TRUE(entry->data->isCoupledReturn());
    person.SetCoupledReturn(false);
    for (auto *entry : person.getFormList())
        EXPECT_FALSE(entry->data->isCoupledReturn());
}

TEST_F(IndividualTaxDataTest, a_copy_is_deep_and_compares_equal_until_a_value_changes)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    fillPerson(person, Province::ON, "Ann", "Lee", "046454286", 52000);
    IndividualTaxData copy(MultiProvsTaxMgrMode_File, &deps);
    copy = person;
    EXPECT_TRUE(copy == person);
    EXPECT_EQ(copy.getProvince(), Province::ON);
    EXPECT_EQ(copy.peekNextUniqueID(), person.peekNextUniqueID());
    EXPECT_EQ(activeProvinces(copy), (std::list<unsigned> {9}));
    ASSERT_EQ(copy.getSlipList().size(), person.getSlipList().size());
    EXPECT_NE(copy.getSlipList().front()->data, person.getSlipList().front()->data);
    EXPECT_EQ(copy.getSlipList().front()->uniqueId, person.getSlipList().front()->uniqueId);

    setAmount(copy.getSlipList().front()->data, "box_14", 1);
    EXPECT_TRUE(copy != person);
    // A value copy into the same shape brings it back.
    EXPECT_TRUE(copy.softCopy(person));
    EXPECT_TRUE(copy == person);

    // A copy of another shape copies only version and counter.
    IndividualTaxData other(MultiProvsTaxMgrMode_File, &deps);
    other.setProvince(Province::ON);
    other.GetFormData(7, true);
    EXPECT_FALSE(other.softCopy(person));
    EXPECT_EQ(other.peekNextUniqueID(), person.peekNextUniqueID());
    EXPECT_EQ(other.GetCountOfForm(0), 1);
}

TEST_F(IndividualTaxDataTest, removing_a_form_removes_its_related_provincial_form)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    person.NewData(
        Province::ON, "Ann", "Lee", "046454286", QDate(1980, 1, 1), 5, "", "", "", QDate());
    person.GetS2FormData();
    ASSERT_TRUE(person.HasForm(3));
    ASSERT_TRUE(person.HasForm(26));
    qApp->setProperty("relatedForms.9", QVariantMap {{QStringLiteral("3"), 26}});
    const int before = person.GetCountOfForm(0);
    person.RemoveFormData(person.GetFormData(3, false), true);
    EXPECT_FALSE(person.HasForm(3));
    EXPECT_FALSE(person.HasForm(26));
    EXPECT_EQ(person.GetCountOfForm(0), before - 2);
    // The provincial form went back to the manager that made it.
    EXPECT_TRUE(recordingLog().contains(QStringLiteral("FreeFormData(26):9")));

    // An object that no entry holds removes nothing.
    CTaxData_Form stranger(7);
    person.RemoveFormData(&stranger, true);
    EXPECT_EQ(person.GetCountOfForm(0), before - 2);
}

TEST_F(IndividualTaxDataTest, provincial_forms_are_released_before_their_library_goes)
{
    {
        IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
        person.NewData(
            Province::ON, "Ann", "Lee", "046454286", QDate(1980, 1, 1), 5, "", "", "", QDate());
        ASSERT_TRUE(person.HasForm(24));
        qApp->setProperty("recordingLog", QStringList());
    }
    const QStringList log = recordingLog();
    const int freed = log.indexOf(QStringLiteral("FreeFormData(24):9"));
    const int deleted = log.indexOf(QStringLiteral("deleted:9"));
    ASSERT_GE(freed, 0);
    ASSERT_GE(deleted, 0);
    EXPECT_LT(freed, deleted);
}

TEST_F(IndividualTaxDataTest, schedule_2_and_11_come_with_the_jurisdictions_counterpart)
{
    const struct
    {
        ENUMTYPE_PROVINCE province;
        std::vector<ENUMTYPE_FORM> forms;
    } rows[] = {
        {Province::ON, {3, 26, 11, 27}},
        {Province::NonResident, {3, 11}},
        {Province::None, {3, 11}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.province);
        IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
        person.setProvince(row.province);
        person.getMultiProvsTaxMgr().getProvMgr(row.province, true);
        person.GetS2FormData();
        person.GetS11FormData();
        std::vector<ENUMTYPE_FORM> types;
        for (auto *entry : person.getFormList())
            types.push_back(entry->type);
        EXPECT_EQ(types, row.forms);
    }
}

TEST_F(IndividualTaxDataTest, changing_province_loads_the_new_manager_and_its_needed_forms)
{
    IndividualTaxData person(MultiProvsTaxMgrMode_File, &deps);
    person.NewData(
        Province::ON, "Ann", "Lee", "046454286", QDate(1980, 1, 1), 5, "", "", "", QDate());
    setAmount(person.GetFormData(7, true), "fld_245", 300);
    ASSERT_TRUE(person.HasForm(24));
    ASSERT_EQ(activeProvinces(person), (std::list<unsigned> {9}));

    RecordingMessageHandler handler;
    person.ChangeProvince(Province::ON, Province::PE);
    EXPECT_EQ(person.getProvince(), Province::PE);
    // Only Prince Edward Island's manager adds provincial tax from now on.
    EXPECT_EQ(activeProvinces(person), (std::list<unsigned> {10}));
    EXPECT_TRUE(person.HasForm(78));
    for (auto *entry : person.getFormList())
        EXPECT_NE(getFormProv(entry->type), Province::ON) << entry->type;
    // Federal forms and their values stay.
    EXPECT_TRUE(person.HasForm(1));
    EXPECT_NEAR(amountOf(person.GetFormData(7, false), "fld_245"), 300, 0.001);
    // The user is told which forms went.
    ASSERT_EQ(handler.calls.size(), 1);
    EXPECT_TRUE(handler.calls[0].text.contains(QStringLiteral("ON-BEN")));

    // To a non-resident return: no provincial manager at all.
    person.ChangeProvince(Province::PE, Province::NonResident);
    EXPECT_TRUE(activeProvinces(person).empty());
    EXPECT_FALSE(person.HasForm(78));
    EXPECT_TRUE(person._isNonResidentReturn());
}

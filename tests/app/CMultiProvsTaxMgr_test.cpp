#include "CMultiProvsTaxMgr.h"

#include "CFieldRegistry.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "DependantInfoStruct.h"
#include "RecordingMessageHandler.h"
#include "TaxData_T1New.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

// The stand-in libraries in TEST_PROVLIB_DIR: libprovon.so (9) and libprovpe.so (10) hold
// recording managers, libprovab.so (1) has no entry, libprovbc.so (2) does not exist.
class CMultiProvsTaxMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CMultiProvsTaxMgr::setLibraryFolder(QStringLiteral(TEST_PROVLIB_DIR));
        qApp->setProperty("recordingLog", QStringList());
        qApp->setProperty("netfileMessages.9", QVariant());
        qApp->setProperty("netfileMessages.10", QVariant());
        qApp->setProperty("relatedForms.9", QVariant());
    }
    void TearDown() override { CMultiProvsTaxMgr::setLibraryFolder(QString()); }

    static QStringList log() { return qApp->property("recordingLog").toStringList(); }
    static QString libPath(const char *name)
    {
        return QStringLiteral(TEST_PROVLIB_DIR "/lib%1.so").arg(QLatin1String(name));
    }
    // Whether the file is mapped into this process right now.
    static bool isMapped(const char *name)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return false;
        return maps.readAll().contains(libPath(name).toUtf8());
    }
    static std::list<unsigned int> active(const CMultiProvsTaxMgr &manager)
    {
        std::list<unsigned int> provinces;
        manager.GetActiveProvinces(provinces);
        return provinces;
    }

    RecordingMessageHandler messages;
    DependantInfoStruct dependants;
};

TEST_F(CMultiProvsTaxMgrTest, library_paths_are_absolute_in_the_library_folder)
{
    QString path = QStringLiteral("untouched");
    EXPECT_TRUE(CMultiProvsTaxMgr::getProvLibFilePath(9, path));
    EXPECT_EQ(path, libPath("provon"));
    EXPECT_TRUE(CMultiProvsTaxMgr::getProvLibFilePath(13, path));
    EXPECT_EQ(path, libPath("provyt"));

    for (int code : {-1, 0, 11, 14, 15, 16, 17, 1000}) {
        path = QStringLiteral("untouched");
        EXPECT_FALSE(CMultiProvsTaxMgr::getProvLibFilePath(code, path)) << code;
        EXPECT_EQ(path, QStringLiteral("untouched")) << code;
    }

    // The default is the program's own folder, never a bare name for the search path.
    CMultiProvsTaxMgr::setLibraryFolder(QString());
    EXPECT_TRUE(CMultiProvsTaxMgr::getProvLibFilePath(12, path));
    EXPECT_EQ(path, QCoreApplication::applicationDirPath() + QStringLiteral("/libprovsk.so"));
}

TEST_F(CMultiProvsTaxMgrTest, loads_a_manager_once_and_hands_it_the_dependants)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
    CProvincialTaxManager *ontario = managers.getProvMgr(9, false);
    ASSERT_NE(ontario, nullptr);
    EXPECT_EQ(ontario->getProvince(), 9);
    EXPECT_EQ(ontario->m_pDepInfo, &dependants);
    EXPECT_EQ(log(), (QStringList {"created:9", "initTaxStairs:9"}));
    EXPECT_TRUE(isMapped("provon"));

    // A loaded jurisdiction gives the same object and loads nothing more.
    EXPECT_EQ(managers.getProvMgr(9, false), ontario);
    EXPECT_EQ(log().size(), 2);
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(CMultiProvsTaxMgrTest, a_missing_library_shows_its_path_and_gives_no_manager)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
    EXPECT_EQ(managers.getProvMgr(2, false), nullptr);
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].kind, QStringLiteral("information"));
    EXPECT_EQ(messages.calls[0].title, QStringLiteral("file path"));
    EXPECT_EQ(messages.calls[0].text, libPath("provbc"));
    EXPECT_TRUE(active(managers).empty());
}

TEST_F(CMultiProvsTaxMgrTest, a_library_without_the_entry_is_unloaded_silently)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
    EXPECT_EQ(managers.getProvMgr(1, false), nullptr);
    EXPECT_TRUE(messages.calls.isEmpty());
    EXPECT_TRUE(active(managers).empty());
    EXPECT_FALSE(isMapped("provab"));
}

TEST_F(CMultiProvsTaxMgrTest, jurisdictions_without_a_library_give_null_and_unload_nothing)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
    ASSERT_NE(managers.getProvMgr(9, false), nullptr);
    for (int code : {-1, 0, 11, 14, 15, 16, 99})
        EXPECT_EQ(managers.getProvMgr(code, true), nullptr) << code;
    EXPECT_EQ(active(managers), (std::list<unsigned int> {9}));
    EXPECT_TRUE(messages.calls.isEmpty());
}

TEST_F(CMultiProvsTaxMgrTest, killAll_deletes_each_manager_before_its_library_is_unloaded)
{
    {
        CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_Interview, &dependants);
        ASSERT_NE(managers.getProvMgr(10, false), nullptr);
        ASSERT_NE(managers.getProvMgr(9, false), nullptr);
        qApp->setProperty("recordingLog", QStringList());
        managers.killAll();
        EXPECT_EQ(log(), (QStringList {"deleted:9", "unloaded:9", "deleted:10", "unloaded:10"}));
        EXPECT_TRUE(active(managers).empty());
        EXPECT_EQ(managers.getModeOneProvMgr(), nullptr);
        EXPECT_FALSE(isMapped("provon"));
        EXPECT_FALSE(isMapped("provpe"));

        // The destructor does the same for what is loaded again.
        ASSERT_NE(managers.getProvMgr(9, false), nullptr);
        qApp->setProperty("recordingLog", QStringList());
    }
    EXPECT_EQ(log(), (QStringList {"deleted:9", "unloaded:9"}));
}

namespace {

// A record whose second key stands for a literal of a provincial library, at an address that
// later holds another text, as when another library is loaded where an unloaded one was.
char s_keptLiteral[16];
char s_goneLiteral[16];
struct LiteralRecord
{
    CFieldRegistry registry;
    CFloatField head;
    CFloatField keyed;

    explicit LiteralRecord(const char *literal)
    {
        registry.registerStaticKeyField(head, "mgr_head");
        registry.registerStaticKeyField(keyed, literal);
    }
};

} // namespace

// The field tables forget the addresses of a library's literals when its manager's unload takes
// the library's code, but not while another handle keeps it loaded (a program that keeps every
// library, as the fuzz targets do): its literals still stand where they were.
TEST_F(CMultiProvsTaxMgrTest, literals_are_forgotten_only_when_the_librarys_code_goes)
{
    const struct
    {
        bool keptLoaded;
        char *literal;
        const char *keyAfter;
    } rows[] = {{true, s_keptLiteral, "mgr_before"}, {false, s_goneLiteral, "mgr_after"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.keptLoaded ? "kept loaded" : "unloaded");
        std::strcpy(row.literal, "mgr_before");
        const LiteralRecord before(row.literal);
        ASSERT_EQ(before.keyed.GetKey(), "mgr_before");
        QLibrary keeper(libPath("provon"));
        if (row.keptLoaded) {
            ASSERT_TRUE(keeper.load());
        }
        {
            CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
            ASSERT_NE(managers.getProvMgr(9, false), nullptr);
        }
        EXPECT_EQ(isMapped("provon"), row.keptLoaded);

        std::strcpy(row.literal, "mgr_after");
        const LiteralRecord after(row.literal);
        EXPECT_EQ(after.keyed.GetKey(), row.keyAfter);
        if (row.keptLoaded)
            keeper.unload();
    }
}

// A run of many returns loads each library once: while a LibrariesKept lives, a library a
// return loaded stays mapped when that return goes, and goes with the last of them.
TEST_F(CMultiProvsTaxMgrTest, a_run_keeps_each_library_it_loaded_until_it_ends)
{
    {
        const CMultiProvsTaxMgr::LibrariesKept run;
        for (int returnOfTheRun = 0; returnOfTheRun < 2; ++returnOfTheRun) {
            {
                CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
                ASSERT_NE(managers.getProvMgr(9, false), nullptr);
            }
            EXPECT_TRUE(isMapped("provon")) << "after return " << returnOfTheRun;
        }
        {
            const CMultiProvsTaxMgr::LibrariesKept inner;
        }
        EXPECT_TRUE(isMapped("provon")) << "an inner holder ends the run's hold";
        EXPECT_FALSE(isMapped("provpe")) << "a library no return loaded";
    }
    EXPECT_FALSE(isMapped("provon"));
    // Without a run, a return's library goes with it.
    {
        CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
        ASSERT_NE(managers.getProvMgr(9, false), nullptr);
    }
    EXPECT_FALSE(isMapped("provon"));
}

TEST_F(CMultiProvsTaxMgrTest, unload_first_replaces_every_loaded_manager)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_Interview, &dependants);
    ASSERT_NE(managers.getProvMgr(10, false), nullptr);
    ASSERT_NE(managers.getProvMgr(9, false), nullptr);
    qApp->setProperty("recordingLog", QStringList());

    CProvincialTaxManager *ontario = managers.getProvMgr(9, true);
    ASSERT_NE(ontario, nullptr);
    EXPECT_EQ(log(),
        (QStringList {"deleted:9",
            "unloaded:9",
            "deleted:10",
            "unloaded:10",
            "created:9",
            "initTaxStairs:9"}));
    EXPECT_EQ(active(managers), (std::list<unsigned int> {9}));
}

TEST_F(CMultiProvsTaxMgrTest, active_provinces_are_appended_in_code_order)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_Interview, &dependants);
    managers.setMainProvince(9);
    ASSERT_NE(managers.getProvMgr(9, true), nullptr);
    std::list<unsigned int> provinces;
    managers.GetActiveProvinces(provinces);
    EXPECT_EQ(provinces, (std::list<unsigned int> {9}));

    ASSERT_NE(managers.getProvMgr(10, false), nullptr);
    provinces = {42};
    managers.GetActiveProvinces(provinces);
    EXPECT_EQ(provinces, (std::list<unsigned int> {42, 9, 10}));
}

TEST_F(CMultiProvsTaxMgrTest, with_no_manager_every_operation_has_its_empty_answer)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
    CTaxData_Form form(24);
    TaxData_T1New t1;
    double amount = 7.5;
    std::list<double> thresholds {1.0};
    std::list<CString> checks;

    EXPECT_FALSE(managers.FreeFormData(&form, true));
    EXPECT_TRUE(managers.FreeWizardData());
    EXPECT_FALSE(managers.IsNonRefTaxCreditAllUsed());
    EXPECT_FALSE(managers.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 7.5);
    EXPECT_FALSE(managers.setProvAmountClaimed(11001, 1.0));
    EXPECT_EQ(managers.NewFormData(24, true), nullptr);
    EXPECT_EQ(managers.NewWizardData(), nullptr);
    EXPECT_EQ(managers.FindRelatedForm1(12), 0);
    managers.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double> {1.0}));
    managers.Validate(checks, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(checks.empty());
    EXPECT_TRUE(managers.AnyMsgBeforeNetfile(&t1, nullptr));
    EXPECT_TRUE(messages.calls.isEmpty());
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(CMultiProvsTaxMgrTest, operations_for_all_managers_reach_each_in_code_order)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_Interview, &dependants);
    ASSERT_NE(managers.getProvMgr(10, false), nullptr);
    ASSERT_NE(managers.getProvMgr(9, false), nullptr);
    TaxData_T1New t1;

    // Lines 47900 and 42800 start again from zero; each manager adds its own part.
    t1.fld_479 = 555.0;
    managers.CalcProvCredit(&t1, nullptr, nullptr, {});
    EXPECT_DOUBLE_EQ(t1.fld_479.value, 200.0);
    t1.fld_428 = 1000.0;
    managers.CalcProvTax_AfterExchData(
        &t1, nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(t1.fld_428.value, 19.0);

    std::list<CString> checks;
    managers.Validate(checks, &t1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(checks, (std::list<CString> {"check of 9", "check of 10"}));

    // Interview data count as freed only when every manager freed its own.
    EXPECT_FALSE(managers.FreeWizardData());
    EXPECT_EQ(managers.beforeCalcFormData(24, nullptr), 0);
}

TEST_F(CMultiProvsTaxMgrTest, first_and_main_operations_pick_their_manager)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_Interview, &dependants);
    ASSERT_NE(managers.getProvMgr(10, false), nullptr);
    ASSERT_NE(managers.getProvMgr(9, false), nullptr);
    qApp->setProperty("relatedForms.9", QVariantMap {{"12", 26}});

    // first: the lowest occupied slot, Ontario.
    EXPECT_EQ(managers.getModeOneProvMgr()->getProvince(), 9);
    EXPECT_EQ(managers.FindRelatedForm1(12), 26);
    EXPECT_TRUE(managers.IsNonRefTaxCreditAllUsed());
    std::list<double> thresholds;
    managers.GetIncomeThresholds(thresholds);
    EXPECT_EQ(thresholds, (std::list<double> {90000.0}));

    // main: the manager of the main jurisdiction, and nothing when that one is not loaded.
    managers.setMainProvince(10);
    EXPECT_TRUE(managers.setProvAmountClaimed(11001, 1234.0));
    double amount = 0.0;
    EXPECT_TRUE(managers.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 1234.0);
    managers.setMainProvince(9);
    EXPECT_TRUE(managers.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 0.0);
    managers.setMainProvince(13);
    amount = 5.0;
    EXPECT_FALSE(managers.getProvAmountClaimed(11001, amount));
    EXPECT_EQ(amount, 5.0);
    EXPECT_TRUE(log().contains("setProvAmountClaimed(11001):10"));
    EXPECT_FALSE(log().contains("setProvAmountClaimed(11001):9"));
}

TEST_F(CMultiProvsTaxMgrTest, interview_mode_loads_the_forms_jurisdiction_on_demand)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_Interview, &dependants);
    ASSERT_NE(managers.getProvMgr(9, true), nullptr);

    // Form 78 is Prince Edward Island's: its manager is loaded beside Ontario's.
    CTaxData_Form *form = managers.NewFormData(78, true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->formId(), 78);
    EXPECT_EQ(active(managers), (std::list<unsigned int> {9, 10}));
    EXPECT_TRUE(managers.FreeFormData(form, true));
    EXPECT_TRUE(log().contains("FreeFormData(78):10"));

    // A federal form has no provincial manager.
    EXPECT_EQ(managers.NewFormData(1, true), nullptr);
}

TEST_F(CMultiProvsTaxMgrTest, file_mode_asks_only_the_first_manager_for_forms)
{
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_File, &dependants);
    ASSERT_NE(managers.getProvMgr(9, true), nullptr);

    EXPECT_EQ(managers.NewFormData(78, true), nullptr);
    EXPECT_EQ(active(managers), (std::list<unsigned int> {9}));
    CTaxData_Form *form = managers.NewFormData(24, true);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(managers.FreeFormData(form, true));

    // A form no manager made stays the caller's.
    CTaxData_Form own(24);
    EXPECT_FALSE(managers.FreeFormData(&own, true));
}

TEST_F(CMultiProvsTaxMgrTest, coupled_exchanges_run_only_for_returns_read_from_a_file)
{
    CMultiProvsTaxMgr filer(MultiProvsTaxMgrMode_File, &dependants);
    CMultiProvsTaxMgr spouse(MultiProvsTaxMgrMode_File, &dependants);
    ASSERT_NE(filer.getProvMgr(9, true), nullptr);
    ASSERT_NE(spouse.getProvMgr(10, true), nullptr);
    filer.ExchangeCoupledInfoAfterCalcTaxableIncome(&spouse);
    EXPECT_TRUE(log().contains("ExchangeCoupledInfoAfterCalcTaxableIncome(10):9"));

    qApp->setProperty("recordingLog", QStringList());
    CMultiProvsTaxMgr interviewFiler(MultiProvsTaxMgrMode_Interview, &dependants);
    CMultiProvsTaxMgr interviewSpouse(MultiProvsTaxMgrMode_Interview, &dependants);
    ASSERT_NE(interviewFiler.getProvMgr(9, true), nullptr);
    ASSERT_NE(interviewSpouse.getProvMgr(10, true), nullptr);
    interviewFiler.ExchangeCoupledInfoAfterCalcTaxableIncome(&interviewSpouse);
    EXPECT_FALSE(log().join(' ').contains("ExchangeCoupledInfo"));

    // Nothing to exchange with a person who has no manager.
    CMultiProvsTaxMgr nobody(MultiProvsTaxMgrMode_File, &dependants);
    filer.ExchangeCoupledInfoAfterCalcTaxableIncome(&nobody);
    EXPECT_FALSE(log().join(' ').contains("ExchangeCoupledInfo"));
}

TEST_F(CMultiProvsTaxMgrTest, prefiling_warnings_are_asked_in_order_until_one_is_declined)
{
    qApp->setProperty("netfileMessages.9", QStringList {"Ontario one", "Ontario two"});
    qApp->setProperty("netfileMessages.10", QStringList {"Island one"});
    CMultiProvsTaxMgr managers(MultiProvsTaxMgrMode_Interview, &dependants);
    ASSERT_NE(managers.getProvMgr(10, false), nullptr);
    ASSERT_NE(managers.getProvMgr(9, false), nullptr);
    TaxData_T1New t1;

    EXPECT_TRUE(managers.AnyMsgBeforeNetfile(&t1, nullptr));
    ASSERT_EQ(messages.calls.size(), 3);
    const QStringList texts {"Ontario one", "Ontario two", "Island one"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messages.calls[i].kind, QStringLiteral("yesNoContinue"));
        EXPECT_EQ(messages.calls[i].title, QStringLiteral("Quillora Warning Message"));
        EXPECT_EQ(messages.calls[i].text, texts[i]);
    }

    // Declining the first warning stops everything, the later manager is not even asked.
    messages.calls.clear();
    messages.goOn = false;
    qApp->setProperty("recordingLog", QStringList());
    EXPECT_FALSE(managers.AnyMsgBeforeNetfile(&t1, nullptr));
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].text, QStringLiteral("Ontario one"));
    EXPECT_FALSE(log().contains("AnyMsgBeforeNetfile:10"));
}

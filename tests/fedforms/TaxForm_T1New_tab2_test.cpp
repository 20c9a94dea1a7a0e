#include "TaxForm_T1New_tab2.h"

#include "DoubleLineEdit.h"
#include "RecordingMessageHandler.h"
#include "StringLineEdit.h"
#include "TaxData_T1New.h"
#include "WorksheetOpenerCheck.h"

#include <QCheckBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

class Page : public TaxForm_T1New_tab2
{
public:
    explicit Page(TaxData_T1New &t1)
        : TaxForm_T1New_tab2("Total Income", &t1, nullptr)
    { }
    using BaseTaxPage::m_mapForwardInfo;

    DoubleLineEdit *amount(const char *key) const
    {
        return findChild<DoubleLineEdit *>(QLatin1String(key));
    }
    QCheckBox *check(const char *key) const { return findChild<QCheckBox *>(QLatin1String(key)); }
};

struct CalcRecorder
{
    explicit CalcRecorder(BaseTaxPage &page)
    {
        QObject::connect(&page,
            &BaseTaxPage::signalCalc,
            [this](CTaxData_Form *form, CField *field) { calls.emplace_back(form, field); });
    }
    std::vector<std::pair<CTaxData_Form *, CField *>> calls;
};

void typeAndFinish(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(TaxForm_T1New_tab2, binds_every_widget_to_the_t1_field_of_its_name)
{
    TaxData_T1New t1;
    Page page(t1);
    EXPECT_EQ(page.getTitle(), "Total Income");
    page.syncData();

    int amounts = 0;
    for (const FieldBinder::Binding &binding : page.bindings())
        amounts += qobject_cast<DoubleLineEdit *>(binding.widget) != nullptr;
    EXPECT_EQ(amounts, 49) << "every amount widget of the form bound";

    // The second showings of lines 27 and 32 are disabled copies; the subtotals are read-only.
    for (const char *key : {"fld_net_selfinc_1", "fld_147_1"}) {
        EXPECT_FALSE(page.amount(key)->isEnabled()) << key;
    }
    // Lines the calculation fills (subtotals, slips, statements, the total) are read-only.
    for (const char *key : {"fld_185",
             "fld_after_13010",
             "fld_net_selfinc",
             "fld_after_selfinc",
             "fld_147",
             "fld_135",
             "fld_150"}) {
        EXPECT_TRUE(page.amount(key)->isReadOnly()) << key;
    }
    EXPECT_FALSE(page.amount("fld_10105")->isReadOnly());
}

TEST(TaxForm_T1New_tab2, marks_forward_links_slip_lines_and_worksheet_lines)
{
    TaxData_T1New t1;
    Page page(t1);
    page.syncData();

    const std::vector<std::tuple<int, const char *, int>> forwards = {
        {11600, "fld_PensionSplitInc", 118},
        {12000, "fld_12000", 5},
        {12010, "fld_12010", 5},
        {12100, "fld_121", 5},
        {12700, "fld_127", 4},
        {16000, "fld_160", 12},
        {15999, "fld_126", 12},
        {16200, "fld_162", 125},
        {16199, "fld_135", 125},
        {16400, "fld_164", 125},
        {16399, "fld_137", 125},
        {16600, "fld_166", 131},
        {16599, "fld_139", 131},
        {17000, "fld_170", 51},
        {16999, "fld_143", 51},
    };
    EXPECT_EQ(page.m_mapForwardInfo.size(), forwards.size());
    for (const auto &[line, key, form] : forwards) {
        SCOPED_TRACE(key);
        ASSERT_EQ(page.m_mapForwardInfo.count(line), 1u);
        const STRUCT_FORWARD_FORM_INFO_TYPE &link = page.m_mapForwardInfo.at(line);
        EXPECT_EQ(link.m_nFlag1, 0);
        EXPECT_EQ(link.m_nFormId, form);
        EXPECT_EQ(link.m_nFlag2, 1);
        EXPECT_EQ(page.amount(key)->getLineNumber(), line);
        EXPECT_EQ(page.amount(key)->toolTip(), page.getTooltip(line));
    }

    const std::vector<std::pair<const char *, int>> lineIds = {{"fld_101", 10100},
        {"fld_113", 11300},
        {"fld_114", 11400},
        {"fld_104", 10400},
        {"fld_115", 11500},
        {"fld_UUCB", 11700},
        {"fld_122", 12200},
        {"fld_129", 12900},
        {"fld_130", 13000},
        {"fld_144", 14400},
        {"fld_145", 14500},
        {"fld_150", 15000}};
    for (const auto &[key, line] : lineIds)
        EXPECT_EQ(page.amount(key)->getLineNumber(), line) << key;

    const std::vector<std::pair<const char *, QString>> tips = {
        {"fld_101", "Please add T4 slip, line 10100 is from box 14 of your T4 slips."},
        {"fld_113", "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips."},
        {"fld_114", "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips."},
        {"fld_11410", "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips."},
        {"fld_119", "Please add T4E slip, line 11900 is from your T4E slips."},
        {"fld_125", "From box 131 of T4A slip"},
        {"fld_146", "Please add T4A(OAS) slip, line 14600 is from your T4A(OAS) slips."}};
    for (const auto &[key, tip] : tips)
        EXPECT_EQ(page.amount(key)->toolTip(), tip) << key;
}

TEST(TaxForm_T1New_tab2, loading_shows_the_values_without_recalculating)
{
    TaxData_T1New t1;
    t1.fld_101 = 52000.0;
    t1.fld_specify_130 = "Prize";
    t1.fld_net_selfinc = 1234.5;
    t1.fld_147 = 300.25;
    t1.fld_185_apply = 1;
    Page page(t1);
    CalcRecorder recorder(page);

    page.syncData();

    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(page.amount("fld_101")->text(), "52000.00");
    EXPECT_EQ(page.findChild<StringLineEdit *>("fld_specify_130")->text(), "Prize");
    EXPECT_TRUE(page.check("fld_185_apply")->isChecked());
    // Lines 27 and 32 show the same value in both their widgets.
    EXPECT_EQ(page.amount("fld_net_selfinc")->text(), "1234.50");
    EXPECT_EQ(page.amount("fld_net_selfinc_1")->text(), "1234.50");
    EXPECT_EQ(page.amount("fld_147")->text(), "300.25");
    EXPECT_EQ(page.amount("fld_147_1")->text(), "300.25");
    EXPECT_EQ(t1.fld_101.value, 52000.0);
}

TEST(TaxForm_T1New_tab2, one_edit_writes_its_field_and_recalculates_once)
{
    struct Edit
    {
        const char *what;
        std::function<void(Page &)> act;
        std::function<CField *(TaxData_T1New &)> field;
        std::function<bool(TaxData_T1New &)> stored;
    };
    const std::vector<Edit> edits = {
        {"amount",
            [](Page &p) { typeAndFinish(p.amount("fld_10105"), "1,250.75"); },
            [](TaxData_T1New &t) { return &t.fld_10105; },
            [](TaxData_T1New &t) {
                return t.fld_10105.value == 1250.75;
            }},
        {"wage loss replacement contributions",
            [](Page &p) { typeAndFinish(p.amount("fld_103"), "300"); },
            [](TaxData_T1New &t) { return &t.fld_103; },
            [](TaxData_T1New &t) {
                return t.fld_103.value == 300.0;
            }},
        {"other income text",
            [](Page &p) {
                typeAndFinish(p.findChild<StringLineEdit *>("fld_specify_130"), "Prize");
            },
            [](TaxData_T1New &t) { return &t.fld_specify_130; },
            [](TaxData_T1New &t) {
                return t.fld_specify_130.value == "Prize";
            }},
        {"UCCB designation",
            [](Page &p) { p.check("fld_185_apply")->click(); },
            [](TaxData_T1New &t) { return &t.fld_185_apply; },
            [](TaxData_T1New &t) {
                return t.fld_185_apply.value == 1;
            }},
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.what);
        TaxData_T1New t1;
        Page page(t1);
        page.syncData();
        CalcRecorder recorder(page);

        edit.act(page);

        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].first, &t1);
        EXPECT_EQ(recorder.calls[0].second, edit.field(t1));
        EXPECT_TRUE(edit.stored(t1));
    }
}

TEST(TaxForm_T1New_tab2, section_31_choice_only_with_a_farming_loss)
{
    const std::vector<std::pair<double, bool>> cases = {
        {0.0, false},
        {5000.0, false},
        {-0.0089, false},
        {-0.009, true},
        {-12000.0, true},
    };
    for (const auto &[farming, enabled] : cases) {
        SCOPED_TRACE(farming);
        TaxData_T1New t1;
        t1.fld_ws141_farmincome_section31 = 1;
        Page page(t1);
        CalcRecorder recorder(page);
        t1.m_dFarmingIncomeTotal = farming;

        page.syncData();

        QCheckBox *box = page.check("fld_ws141_farmincome_section31");
        EXPECT_EQ(box->isEnabled(), enabled);
        EXPECT_EQ(t1.fld_ws141_farmincome_section31.value, enabled ? 1 : 0);
        EXPECT_EQ(box->isChecked(), enabled);
        EXPECT_TRUE(recorder.calls.empty());
    }

    // The rule holds on every reload: a loss that goes away clears a choice made before.
    TaxData_T1New t1;
    t1.m_dFarmingIncomeTotal = -4000.0;
    Page page(t1);
    page.syncData();
    page.check("fld_ws141_farmincome_section31")->click();
    ASSERT_EQ(t1.fld_ws141_farmincome_section31.value, 1);
    t1.m_dFarmingIncomeTotal = 0.0;
    page.GetDataFromDoc();
    EXPECT_EQ(t1.fld_ws141_farmincome_section31.value, 0);
    EXPECT_FALSE(page.check("fld_ws141_farmincome_section31")->isEnabled());
}

TEST(TaxForm_T1New_tab2, slip_lines_show_their_notice_and_other_lines_open_nothing)
{
    struct Notice
    {
        int id;
        const char *title;
        const char *text;
    };
    const std::vector<Notice> notices = {
        {10100,
            "Employment Income",
            "Please add T4 slip, line 10100 is from box 14 of your T4 slips."},
        {11300,
            "OAS Income",
            "Please add T4A(OAS) slip, line 11300 is from box 18 of your T4A(OAS) slips."},
        {11400,
            "CPP/QPP Income",
            "Please add T4A(P) slip, line 11400/11410 are from your T4A(P) slips."},
    };
    TaxData_T1New t1;
    Page page(t1);
    page.syncData();
    for (const Notice &notice : notices) {
        SCOPED_TRACE(notice.id);
        RecordingMessageHandler messages;
        QString title = "unchanged";
        EXPECT_EQ(page.getWorksheetEditDlg(notice.id, 0, title), nullptr);
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].kind, "information");
        EXPECT_EQ(messages.calls[0].title, notice.title);
        EXPECT_EQ(messages.calls[0].text, notice.text);
        EXPECT_EQ(title, "unchanged");
    }

    // A forward line or an unknown id: nothing at all.
    for (int id : {11600, 15999, 10105, 0}) {
        RecordingMessageHandler messages;
        QString title = "unchanged";
        EXPECT_EQ(page.getWorksheetEditDlg(id, 0, title), nullptr) << id;
        EXPECT_TRUE(messages.calls.isEmpty()) << id;
        EXPECT_EQ(title, "unchanged") << id;
    }
}

TEST(TaxForm_T1New_tab2, worksheet_lines_open_their_page_on_the_t1_worksheet)
{
    TaxData_T1New t1;
    Page page(t1);
    RecordingMessageHandler messages;
    const std::vector<OpenedWorksheet> lines = {
        {10400,
            "WST1F10400_tab1",
            &t1.fld_ws_10400,
            "Line 10400 - Other Employment Income Worksheet"},
        {11500,
            "WST1F11500_tab1",
            &t1.fld_ws_11500,
            "Line 11500 - Other Pension Income Worksheet",
            50,
            100},
        {11700, "WST1F11700_tab1", &t1.fld_ws_11700, "Line 11700 - UCCB Worksheet"},
        {12200,
            "WST1F12200_tab1",
            &t1.fld_ws_12200,
            "Line 12200 - Partnership Income Worksheet",
            100,
            100},
        {12900, "WST1F12900_tab1", &t1.fld_ws_129, "Line 12900 - RRSP Income Worksheet"},
        {13000, "WST1F13000_tab1", &t1.fld_ws_13000, "Line 13000 - Other Income Worksheet"},
        {14400,
            "WST1F14400_tab1",
            &t1.fld_ws_14400,
            "Line 14400 - Workers' Compensation Worksheet"},
        {14500, "WST1F14500_tab1", &t1.fld_ws_14500, "Line 14500 - Social Assistance Worksheet"},
        {15000,
            "WST1F15000_tab1",
            &t1.fld_ws_15000,
            "Line 15000 - Foreign Income Details Worksheet"},
    };
    expectOpensWorksheets(page, t1, lines, {0, 11600, 99999});
    EXPECT_TRUE(messages.calls.isEmpty());

    // Line 10100 still tells which slip to add and opens nothing.
    QString title = "kept";
    EXPECT_EQ(page.getWorksheetEditDlg(10100, 0, title), nullptr);
    EXPECT_EQ(title, "kept");
    ASSERT_EQ(messages.calls.size(), 1);
    EXPECT_EQ(messages.calls[0].title, "Employment Income");
}

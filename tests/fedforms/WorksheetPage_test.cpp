// The worksheet pages of the T1 lines, Schedule 4, Schedule 9 and T1032: each binds its editors
// to the worksheet record it is opened on, shows the amounts that come from slips and totals
// disabled and unconnected, and lets each entered value reach its field once per finished edit.

#include "WorksheetPage.h"

#include "BaseTaxPage.h"
#include "CBoolField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_T5013.h"
#include "DoubleLineEdit.h"
#include "StringLineEdit.h"
#include "TaxData_Sch4.h"
#include "TaxData_Sch9.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1New.h"
#include "WSF22100_tab1.h"
#include "WSForeignSource_tab1.h"
#include "WSOtherInterest_tab1.h"
#include "WSSch9Fld32900_tab1.h"
#include "WSSch9Line1_tab1.h"
#include "WST1032F68020_tab1.h"
#include "WST1F10400_tab1.h"
#include "WST1F11500_tab1.h"
#include "WST1F11700_tab1.h"
#include "WST1F12200_tab1.h"
#include "WST1F12900_tab1.h"
#include "WST1F13000_tab1.h"
#include "WST1F14400_tab1.h"
#include "WST1F14500_tab1.h"
#include "WST1F15000_tab1.h"
#include "WST1F20700_tab1.h"
#include "WST1F21200_tab1.h"
#include "WST1F21300_tab1.h"
#include "WST1F21700_tab1.h"
#include "WST1F22900_tab1.h"
#include "WST1F23200_tab1.h"
#include "WST1F23500_tab1.h"
#include "WST1F24900_tab1.h"
#include "WST1F25100_tab1.h"
#include "WST1F25200_tab1.h"
#include "WST1F25600_tab1.h"
#include "WST1F31400_tab1.h"
#include "WST1F31600_tab1.h"
#include "WST1F32400_tab1.h"
#include "WST1F41300_tab1.h"
#include "WST1F43700_tab1.h"
#include "WST1F45200_tab1.h"
#include "WST1Logging_tab1.h"
#include "WST1SpouseInc_tab1.h"
#include "WST5013NetInc_tab1.h"
#include "WSTpEmail_tab1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The owner forms the pages are opened on, as their form pages open them.
struct Owners
{
    TaxData_T1New t1;
    TaxData_Sch4 sch4;
    TaxData_Sch9 sch9;
    TaxData_T1032_New t1032;
    CTaxData_T5013 t5013;
};

struct PageCase
{
    const char *name;
    std::function<PpgWizardPage *(Owners &)> open;
    // The keys shown only: amounts from slips and forms, totals, the slip row of a list.
    std::set<QString> shown;
    // Keys the page leaves off: nothing on it shows or edits them.
    std::set<QString> absent = {};
};

template <class Page, auto form, auto worksheet>
std::function<PpgWizardPage *(Owners &)> onMember()
{
    return [](Owners &o) {
        auto &owner = o.*form;
        return new Page(&(owner.*worksheet), &owner, nullptr);
    };
}

using T1 = TaxData_T1New;
using Sch4 = TaxData_Sch4;
using Sch9 = TaxData_Sch9;
using T1032 = TaxData_T1032_New;
using T5013 = CTaxData_T5013;

// The tuition transfer page takes its opener as a form page.
std::function<PpgWizardPage *(Owners &)> tuitionTransfer()
{
    return [](Owners &o) {
        return new WST1F32400_tab1(&o.t1.fld_ws_32400, &o.t1, nullptr);
    };
}

const std::vector<PageCase> &pageCases()
{
    static const std::vector<PageCase> cases = {
        {"WSOtherInterest_tab1",
            onMember<WSOtherInterest_tab1, &Owners::sch4, &Sch4::m_wsInterest2>(),
            {"fld_total"}},
        {"WSForeignSource_tab1",
            onMember<WSForeignSource_tab1, &Owners::sch4, &Sch4::m_wsForeignSource>(),
            {"fld_foreginsource_fromslip", "fld_total"}},
        {"WSF22100_tab1",
            onMember<WSF22100_tab1, &Owners::sch4, &Sch4::m_wsCharge1>(),
            {"fld_carrycharge_slip", "fld_total"}},
        {"WSSch9Line1_tab1",
            onMember<WSSch9Line1_tab1, &Owners::sch9, &Sch9::fld_ws_1>(),
            {"fld_1_fromslip", "fld_total"}},
        {"WSSch9Fld32900_tab1",
            onMember<WSSch9Fld32900_tab1, &Owners::sch9, &Sch9::fld_ws_32900>(),
            {"fld_329_fromslip", "fld_total"}},
        {"WST1032F68020_tab1",
            onMember<WST1032F68020_tab1, &Owners::t1032, &T1032::m_ws68020>(),
            {}},
        {"WST1F10400_tab1",
            onMember<WST1F10400_tab1, &Owners::t1, &T1::fld_ws_10400>(),
            {"fld_ws_104_fromslip_wagelossrep",
                "fld_ws_104_fromslip_other",
                "fld_ws_104_box30_t4",
                "fld_ws_104_total"},
            {"fld_ws_9916"}},
        {"WST1F11500_tab1",
            onMember<WST1F11500_tab1, &Owners::t1, &T1::fld_ws_11500>(),
            {"fld_115_box16_t4a",
                "fld_ws_9907",
                "fld_ws_115_fromOtherSlip",
                "fld_ws_115_T2205",
                "fld_ws_115_total"}},
        // The RC62 amount is replaced by the slips' total at every calculation.
        {"WST1F11700_tab1",
            onMember<WST1F11700_tab1, &Owners::t1, &T1::fld_ws_11700>(),
            {"fld_UCCB_FromRC62", "fld_ws_11700"}},
        {"WST1F12200_tab1",
            onMember<WST1F12200_tab1, &Owners::t1, &T1::fld_ws_12200>(),
            {"fld_partnership_specify_1",
                "fld_partnership_1",
                "fld_partnership_foreign",
                "fld_ws_12200"}},
        {"WST1F12900_tab1",
            onMember<WST1F12900_tab1, &Owners::t1, &T1::fld_ws_129>(),
            {"fld_ws_9908", "fld_ws_129_otherslip", "fld_ws_129_fromT2205", "fld_ws_12900"},
            {"fld_ws_5344_from129", "fld_ws_129_fromslip"}},
        {"WST1F13000_tab1",
            onMember<WST1F13000_tab1, &Owners::t1, &T1::fld_ws_13000>(),
            {"fld_ws_fromslip_130", "fld_ws_130_T2205", "fld_ws_130_total"},
            {"fld_ws_fromslip_130_crb", "fld_ws_fromslip_130_crsb", "fld_ws_fromslip_130_crcb"}},
        {"WST1F14400_tab1",
            onMember<WST1F14400_tab1, &Owners::t1, &T1::fld_ws_14400>(),
            {"fld_ws_144_slip", "fld_ws_144_total"}},
        {"WST1F14500_tab1",
            onMember<WST1F14500_tab1, &Owners::t1, &T1::fld_ws_14500>(),
            {"fld_ws_145_slip", "fld_ws_145_total"}},
        {"WST1F15000_tab1", onMember<WST1F15000_tab1, &Owners::t1, &T1::fld_ws_15000>(), {}},
        {"WST1F20700_tab1",
            onMember<WST1F20700_tab1, &Owners::t1, &T1::fld_ws_207>(),
            {"fld_ws_207_fromslip",
                "fld_ws_207_RC267",
                "fld_ws_207_RC268",
                "fld_ws_207_RC269",
                "fld_ws_207"}},
        {"WST1F21200_tab1",
            onMember<WST1F21200_tab1, &Owners::t1, &T1::fld_ws_212>(),
            {"fld_ws_212fromT4", "fld_ws_212"}},
        {"WST1F21300_tab1",
            onMember<WST1F21300_tab1, &Owners::t1, &T1::fld_ws_213>(),
            {"fld_ws_213_rc62", "fld_ws_213"}},
        {"WST1F21700_tab1",
            onMember<WST1F21700_tab1, &Owners::t1, &T1::fld_ws_217>(),
            {"fld_228", "fld_ws_217_3", "fld_217"}},
        {"WST1F23200_tab1",
            onMember<WST1F23200_tab1, &Owners::t1, &T1::fld_ws_23200>(),
            {"fld_ws_232_5351",
                "fld_ws_232_5351_total",
                "fld_ws_232_5479",
                "fld_ws_232_5479_total",
                "fld_ws_232_6836",
                "fld_ws_232_unusedForeignNonBusiTax",
                "fld_ws_232_otherslips_forms",
                "fld_ws_23200"}},
        // Every amount of the line 23500 worksheet comes from the return or its calculation: the
        // lines are read-only, their second views disabled.
        {"WST1F23500_tab1",
            onMember<WST1F23500_tab1, &Owners::t1, &T1::fld_ws_235>(),
            {"fld_ws235_UUCB_after_1",
                "fld_ws235_RDSP_income_repayment_after_1",
                "fld_ws235_8_T4E_1"}},
        {"WST1F24900_tab1",
            onMember<WST1F24900_tab1, &Owners::t1, &T1::fld_ws_24900>(),
            {"fld_ws_249_from_slip",
                "fld_ws_249_from_T1212",
                "fld_ws_249_from5570",
                "fld_ws_249_total"}},
        {"WST1F25100_tab1",
            onMember<WST1F25100_tab1, &Owners::t1, &T1::fld_ws_25100>(),
            {"fld_251_fromslip", "fld_ws_251"}},
        {"WST1F25200_tab1",
            onMember<WST1F25200_tab1, &Owners::t1, &T1::fld_ws_25200>(),
            {"fld_ws_25200"}},
        {"WST1F25600_tab1",
            onMember<WST1F25600_tab1, &Owners::t1, &T1::fld_ws_25600>(),
            {"fld_ws256_from_slipT4Ebox21", "fld_ws256_15percentUSSecurity", "fld_ws256_total"},
            {"fld_5285_ws256", "fld_5344_ws256", "fld_5507_ws256"}},
        {"WST1F31400_tab1",
            onMember<WST1F31400_tab1, &Owners::t1, &T1::fld_ws_31400>(),
            {"fld_ws314_1",
                "fld_ws314_2",
                "fld_ws314_3",
                "fld_ws314_5",
                "fld_ws314_5_1",
                "fld_ws314_6",
                "fld_ws314_7",
                "fld_ws314_A"}},
        {"WST1F31600_tab1",
            onMember<WST1F31600_tab1, &Owners::t1, &T1::fld_ws_31600>(),
            {"fld_ws316_1", "fld_ws316_3", "fld_ws316_4", "fld_ws316_4_1", "fld_ws316_5"}},
        {"WST1F32400_tab1", tuitionTransfer(), {"fld_claim"}},
        {"WST1F41300_tab1",
            onMember<WST1F41300_tab1, &Owners::t1, &T1::fld_ws_41300>(),
            {"fld_413_fromT5006", "fld_total"}},
        {"WST1Logging_tab1", onMember<WST1Logging_tab1, &Owners::t1, &T1::fld_ws_logging>(), {}},
        {"WST1F43700_tab1",
            onMember<WST1F43700_tab1, &Owners::t1, &T1::fld_ws_43700>(),
            {"fld_ws437_otherthan_quebec",
                "fld_ws_5349",
                "fld_ws_5350",
                "fld_ws437_T1032",
                "fld_ws437"}},
        {"WST1F45200_tab1",
            onMember<WST1F45200_tab1, &Owners::t1, &T1::fld_ws45200>(),
            {"fld_ws452_3_1",
                "fld_ws452_RDSP_income_after_1",
                "fld_ws452_RDP_repayment_after_1",
                "fld_ws452_Line20A"}},
        {"WST1SpouseInc_tab1",
            onMember<WST1SpouseInc_tab1, &Owners::t1, &T1::fld_ws_spouseinc>(),
            {"fld_SpouseIncomeLine236_1"}},
        {"WSTpEmail_tab1", onMember<WSTpEmail_tab1, &Owners::t1, &T1::fld_ws_TPEmail>(), {}},
        {"WST5013NetInc_tab1",
            onMember<WST5013NetInc_tab1, &Owners::t5013, &T5013::fld_ws_netincome_2>(),
            {}},
    };
    return cases;
}

// The field a binding of key should show: its own, or for a second view "<key>_1" that of <key>.
CField *fieldShownAs(CWSBaseData &record, const QString &key, bool display)
{
    if (CField *field = record.FindField(key.toStdString()))
        return field;
    if (display && key.endsWith(QLatin1String("_1")))
        return record.FindField(key.chopped(2).toStdString());
    return nullptr;
}

bool isFieldKey(const QObject *object)
{
    return object->objectName().startsWith(QLatin1String("fld_"));
}

// Counts what the page reports as edited, the way the worksheet dialog hears of edits.
struct EditCounter
{
    explicit EditCounter(PpgWizardPage &page)
    {
        QObject::connect(&page, &PpgWizardPage::signalCalc, [this](CTaxData_Form *, CField *f) {
            fields.push_back(f);
        });
    }
    std::vector<CField *> fields;
};

// Finishes an edit the way the user does: types the text, then presses Return.
void typeAndFinish(QLineEdit &edit, const QString &text)
{
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, text);
    QTest::keyClick(&edit, Qt::Key_Return);
}

} // namespace

TEST(WorksheetPage, each_editor_is_bound_once_to_the_record_field_of_its_name)
{
    for (const PageCase &c : pageCases()) {
        SCOPED_TRACE(c.name);
        Owners owners;
        std::unique_ptr<PpgWizardPage> page(c.open(owners));
        page->syncData();
        CWSBaseData *record = page->getData();
        ASSERT_NE(record, nullptr);

        std::map<const QObject *, int> timesBound;
        for (const FieldBinder::Binding &b : page->bindings()) {
            ++timesBound[b.widget];
            ASSERT_NE(b.field, nullptr) << b.key.toStdString();
            EXPECT_EQ(b.field, fieldShownAs(*record, b.key, b.display)) << b.key.toStdString();
            EXPECT_EQ(b.display, c.shown.count(b.key) == 1) << b.key.toStdString();
        }
        std::set<QString> named;
        for (QObject *child : page->findChildren<QObject *>()) {
            if (!isFieldKey(child) || qobject_cast<QRadioButton *>(child))
                continue;
            named.insert(child->objectName());
            EXPECT_EQ(timesBound[child], 1) << child->objectName().toStdString();
        }
        for (const QString &key : c.shown)
            EXPECT_EQ(named.count(key), 1) << "no editor shows " << key.toStdString();
        for (const QString &key : c.absent)
            EXPECT_EQ(named.count(key), 0) << key.toStdString() << " is on the page";
    }
}

TEST(WorksheetPage, shown_amounts_are_disabled_and_entered_ones_reach_their_field_once_per_edit)
{
    for (const PageCase &c : pageCases()) {
        SCOPED_TRACE(c.name);
        Owners owners;
        std::unique_ptr<PpgWizardPage> page(c.open(owners));
        page->syncData();
        page->show();
        EditCounter edits(*page);
        CWSBaseData *record = page->getData();

        for (StringLineEdit *edit : page->findChildren<StringLineEdit *>()) {
            if (!isFieldKey(edit))
                continue;
            const std::string key = edit->objectName().toStdString();
            SCOPED_TRACE(key);
            if (c.shown.count(edit->objectName())) {
                EXPECT_FALSE(edit->isEnabled());
                // Unconnected: nothing is there to take away.
                EXPECT_FALSE(QObject::disconnect(edit,
                    &QLineEdit::editingFinished,
                    page.get(),
                    &PpgWizardPage::onFloatEditFinished));
                EXPECT_FALSE(QObject::disconnect(edit,
                    &QLineEdit::editingFinished,
                    page.get(),
                    &PpgWizardPage::onStringEditFinished));
                continue;
            }
            ASSERT_TRUE(edit->isEnabled());
            edits.fields.clear();
            CField *field = record->FindField(key);
            if (edit->isReadOnly()) {
                // Connected like an entry, yet typing and leaving it change nothing.
                ASSERT_NE(qobject_cast<DoubleLineEdit *>(edit), nullptr);
                typeAndFinish(*edit, "-125");
                EXPECT_DOUBLE_EQ(static_cast<CFloatField *>(field)->value, 0);
                EXPECT_TRUE(edits.fields.empty());
                continue;
            }
            if (auto *amount = qobject_cast<DoubleLineEdit *>(edit)) {
                typeAndFinish(*amount, "-125");
                // Negative amounts are the worksheet's to correct, not the page's.
                EXPECT_DOUBLE_EQ(static_cast<CFloatField *>(field)->value, -125);
            } else {
                typeAndFinish(*edit, "Maple Partners");
                EXPECT_EQ(static_cast<CStringField *>(field)->value, "Maple Partners");
            }
            EXPECT_EQ(edits.fields, std::vector<CField *> {field});
        }
        EXPECT_TRUE(page->validatePage());
    }
}

TEST(WorksheetPage, partnership_choice_and_flags_store_what_the_user_picks)
{
    TaxData_T1New t1;
    DataWST1F12200 &ws = t1.fld_ws_12200;
    WST1F12200_tab1 page(&ws, &t1, nullptr);
    page.syncData();
    page.show();

    // A new return answers neither.
    auto *yes = page.findChild<QRadioButton *>("fld_5330_0");
    auto *no = page.findChild<QRadioButton *>("fld_5330_1");
    ASSERT_TRUE(yes && no);
    EXPECT_FALSE(yes->isChecked() || no->isChecked());
    EXPECT_EQ(ws.fld_5330.value, -1);

    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_EQ(ws.fld_5330.value, 1);
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(ws.fld_5330.value, 0);

    auto *review = page.findChild<QCheckBox *>("fld_review_122");
    ASSERT_TRUE(review);
    EXPECT_EQ(review->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(review, Qt::LeftButton);
    EXPECT_TRUE(ws.fld_review_122.IsChecked());
}

TEST(WorksheetPage, a_page_without_its_record_binds_nothing_even_on_a_form_with_those_keys)
{
    // The T1 itself holds fld_217 and fld_228: without its worksheet the page must not edit them.
    TaxData_T1New t1;
    WST1F21700_tab1 page(nullptr, &t1, nullptr);
    page.syncData();
    EXPECT_TRUE(page.bindings().empty());

    WST1F22900_tab1 information(nullptr);
    information.syncData();
    EXPECT_TRUE(information.bindings().empty());
    EXPECT_TRUE(information.validatePage());
}

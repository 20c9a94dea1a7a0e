// The T4 page enables what applies to the slip each time it reloads, and never clears a value.
#include "TaxForm_Slip_T4_tab1.h"

#include "CSlipData_T4.h"
#include "CT1ComboBox.h"
#include "DoubleLineEdit.h"
#include "EnumTypes.h"
#include "MathUtils.h"
#include "PageInput.h"
#include "RecordingMessageHandler.h"

#include <QAbstractButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

struct EnablingCase
{
    const char *name;
    std::function<void(CSlipData_T4 &)> set;
    std::set<std::string> disabled;
};

const std::set<std::string> kNewSlipDisabled = {"box_tax_quebec",
    "box_17",
    "box_55",
    "box_56",
    "box_24",
    "box_26",
    "box_29_code11_grossincome",
    "box_29_code12_grossincome",
    "box_29_code13_grossincome"};

std::set<std::string> newSlipDisabledBut(
    std::set<std::string> enabled, std::set<std::string> more = {})
{
    std::set<std::string> disabled = kNewSlipDisabled;
    for (const std::string &key : enabled)
        disabled.erase(key);
    disabled.insert(more.begin(), more.end());
    return disabled;
}

} // namespace

TEST(TaxForm_Slip_T4_tab1, each_reload_enables_the_boxes_that_apply_to_the_slip)
{
    const EnablingCase cases[] = {
        {"new slip", [](CSlipData_T4 &) {}, kNewSlipDisabled},
        {"Quebec",
            [](CSlipData_T4 &s) { s.box_prov = Province::QC; },
            newSlipDisabledBut({"box_tax_quebec", "box_17", "box_55", "box_56"})},
        {"box 24 overwritten",
            [](CSlipData_T4 &s) { s.box_bOverwrite_box_24 = 1; },
            newSlipDisabledBut({"box_24"})},
        {"box 26 overwritten",
            [](CSlipData_T4 &s) { s.box_bOverwrite_box_26 = 1; },
            newSlipDisabledBut({"box_26"})},
        {"EI exempted",
            [](CSlipData_T4 &s) { s.box_ei_exempted = 1; },
            newSlipDisabledBut({}, {"box_bOverwrite_box_24"})},
        {"EI exempted after box 24 was overwritten",
            [](CSlipData_T4 &s) {
                s.box_bOverwrite_box_24 = 1;
                s.box_ei_exempted = 1;
            },
            newSlipDisabledBut({"box_24"}, {"box_bOverwrite_box_24"})},
        {"CPP exempted outside Quebec",
            [](CSlipData_T4 &s) { s.box_cpp_exempted = 1; },
            newSlipDisabledBut({}, {"box_bOverwrite_box_26"})},
        {"CPP exempted in Quebec",
            [](CSlipData_T4 &s) {
                s.box_cpp_exempted = 1;
                s.box_prov = Province::QC;
            },
            newSlipDisabledBut(
                {"box_tax_quebec", "box_17", "box_55", "box_56"}, {"box_bOverwrite_box_26"})},
        {"code 11",
            [](CSlipData_T4 &s) { s.box_29 = 0; },
            newSlipDisabledBut({"box_29_code11_grossincome"})},
        {"code 12",
            [](CSlipData_T4 &s) { s.box_29 = 1; },
            newSlipDisabledBut({"box_29_code12_grossincome"})},
        {"code 13",
            [](CSlipData_T4 &s) { s.box_29 = 2; },
            newSlipDisabledBut({"box_29_code13_grossincome"})},
        {"not applicable", [](CSlipData_T4 &s) { s.box_29 = 3; }, kNewSlipDisabled},
    };
    for (const EnablingCase &c : cases) {
        SCOPED_TRACE(c.name);
        CSlipData_T4 slip;
        TaxForm_Slip_T4_tab1 page(1, &slip, nullptr);
        page.syncData();
        // From the new slip's states to the case's, as after an edit and its recalculation.
        c.set(slip);
        page.GetDataFromDoc();
        for (QWidget *widget : page.findChildren<QWidget *>()) {
            const std::string key = widget->objectName().toStdString();
            if (key.rfind("box_", 0) != 0)
                continue;
            EXPECT_EQ(widget->isEnabled(), c.disabled.count(key) == 0) << key;
        }
    }
}

TEST(TaxForm_Slip_T4_tab1, a_box_it_disables_keeps_its_value)
{
    CSlipData_T4 slip;
    slip.box_prov = Province::QC;
    slip.box_17 = 812.5;
    slip.box_29 = 1;
    slip.box_29_code12_grossincome = 4000.0;
    TaxForm_Slip_T4_tab1 page(1, &slip, nullptr);
    page.syncData();
    slip.box_prov = Province::ON;
    slip.box_29 = 3;
    page.GetDataFromDoc();

    auto *box17 = page.findChild<QWidget *>("box_17");
    EXPECT_FALSE(box17->isEnabled());
    EXPECT_EQ(box17->property("text").toString(), "812.50");
    EXPECT_DOUBLE_EQ(slip.box_17.value, 812.5);
    EXPECT_DOUBLE_EQ(slip.box_29_code12_grossincome.value, 4000.0);
}

TEST(TaxForm_Slip_T4_tab1, the_province_list_is_filled_before_binding_and_shows_the_stored_code)
{
    CSlipData_T4 slip;
    slip.box_prov = Province::QC;
    TaxForm_Slip_T4_tab1 page(1, &slip, nullptr);
    page.syncData();
    auto *provinces = page.findChild<CT1ComboBox *>("box_prov");
    EXPECT_EQ(provinces->currentIndex(), Province::QC);
    EXPECT_EQ(slip.box_prov.value, Province::QC);

    // A new slip keeps "not chosen": filling the list wrote nothing.
    CSlipData_T4 fresh;
    TaxForm_Slip_T4_tab1 freshPage(1, &fresh, nullptr);
    freshPage.syncData();
    EXPECT_EQ(fresh.box_prov.value, 0);
}

TEST(TaxForm_Slip_T4_tab1, box_14_refuses_an_amount_out_of_range_and_keeps_its_value)
{
    const struct
    {
        const char *typed;
        QString message;
    } rows[] = {
        {"12345678901234567890", QString::fromLatin1(kAmountRangeText)},
        {"1000000000000", QString::fromLatin1(kAmountRangeText)},
        // Not typed as an amount at all.
        {"1e308",
            QStringLiteral("\"1e308\" is not an amount: type digits with at most one decimal "
                           "point, for example 62000 or 62,000.50. The box \"14 Employment "
                           "income\" keeps 52000.00.")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.typed);
        RecordingMessageHandler messages;
        CSlipData_T4 slip;
        slip.box_14 = 52000.0;
        TaxForm_Slip_T4_tab1 page(1, &slip, nullptr);
        page.syncData();
        auto *box14 = page.findChild<DoubleLineEdit *>("box_14");
        ASSERT_NE(box14, nullptr);

        typeAndFinish(box14, QString::fromLatin1(row.typed));

        EXPECT_DOUBLE_EQ(slip.box_14.value, 52000.0);
        EXPECT_EQ(box14->text(), "52000.00");
        ASSERT_EQ(messages.calls.size(), 1);
        EXPECT_EQ(messages.calls[0].text, row.message);
    }
    // The largest amount in range is taken.
    CSlipData_T4 slip;
    TaxForm_Slip_T4_tab1 page(1, &slip, nullptr);
    page.syncData();
    typeAndFinish(page.findChild<DoubleLineEdit *>("box_14"), "999999999999.99");
    EXPECT_DOUBLE_EQ(slip.box_14.value, 999999999999.99);
}

// The validation result: one tab per person, section rows, red record titles, numbered messages.
#include "DlgValidationMsgs.h"

#include "DialogShot.h"
#include "EnumTypes.h"
#include "GlobalTables.h"
#include "TaxData_T1New.h"
#include "ValidationTexts.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString noErrors = QStringLiteral(
    "There are no validation errors found in this return, Please check spouse's side.");

struct Records
{
    _STRUCT_FORM_VALIDATE_INFO *add(int kind, int id, int messages)
    {
        owned.push_back(std::make_unique<_STRUCT_FORM_VALIDATE_INFO>());
        _STRUCT_FORM_VALIDATE_INFO *record = owned.back().get();
        record->kind = kind;
        record->id = id;
        for (int i = 1; i <= messages; ++i)
            record->messages.push_back(CString(QStringLiteral("message %1").arg(i)));
        list.push_back(record);
        return record;
    }
    std::vector<std::unique_ptr<_STRUCT_FORM_VALIDATE_INFO>> owned;
    std::list<_STRUCT_FORM_VALIDATE_INFO *> list;
};

QListWidget *rowsOf(DlgValidationMsgs &dialog, int tab)
{
    auto *scroll = qobject_cast<QScrollArea *>(dialog.tabs()->widget(tab));
    return scroll ? qobject_cast<QListWidget *>(scroll->widget()) : nullptr;
}

QStringList texts(QListWidget *rows)
{
    QStringList out;
    for (int i = 0; i < rows->count(); ++i)
        out << rows->item(i)->text();
    return out;
}

TEST(DlgValidationMsgs, sections_titles_and_numbers_in_the_validators_order)
{
    Records filer;
    filer.add(_STRUCT_FORM_VALIDATE_INFO::KindSlip, 1, 1);
    filer.add(_STRUCT_FORM_VALIDATE_INFO::KindForm, Form::SCH9, 2);
    filer.add(_STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T776.id, 0); // nothing to show
    filer.add(_STRUCT_FORM_VALIDATE_INFO::KindCrossForm, 0, 1);
    Records spouse;
    DlgValidationMsgs dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Validation Result"));
    dialog.loadValErrors(
        QStringLiteral("Ann Lee"), filer.list, true, QStringLiteral("Bob Lee"), spouse.list);
    dialog.show();
    saveDialogShot(dialog, QStringLiteral("DlgValidationMsgs"));

    ASSERT_EQ(dialog.tabs()->count(), 2);
    EXPECT_EQ(dialog.tabs()->tabText(0), QStringLiteral("Ann Lee"));
    EXPECT_EQ(dialog.tabs()->tabText(1), QStringLiteral("Bob Lee"));
    const QString slip = QString::fromUtf8(Global_Slips_Info[1].displayName);
    const QString sch9 = QString::fromUtf8(Global_Forms_Info[Form::SCH9].name);
    QListWidget *rows = rowsOf(dialog, 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(texts(rows),
        QStringList({"------- Tax Slips -------",
            "[" + slip + "] - 1 errors found",
            " 1 - message 1",
            "",
            "------- Tax Forms -------",
            "[" + sch9 + "] - 2 errors found",
            " 1 - message 1",
            " 2 - message 2",
            "",
            "------- Cross Tax Forms Validation -------",
            " 1 - message 1",
            ""}));
    EXPECT_EQ(rows->item(1)->foreground().color(), QColor(QStringLiteral("#ff3566")));
    EXPECT_EQ(texts(rowsOf(dialog, 1)), QStringList({noErrors}));
}

// Records of a form the return holds several of are headed by the name each was given (its
// entry's, as the form tree shows it); the others by their form's or slip's name.
TEST(DlgValidationMsgs, several_statements_of_a_kind_are_headed_each_by_its_own_name)
{
    Records records;
    for (const char *name : {"T776 - 12 Elm Street (3)", "T776 - 40 Oak Avenue (4)"})
        records.add(_STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T776.id, 2)->name = name;
    DlgValidationMsgs dialog(nullptr);
    dialog.loadValErrors(QStringLiteral("Mary Lee"), records.list, false, QString(), {});
    const QStringList rows = texts(rowsOf(dialog, 0));
    EXPECT_TRUE(rows.contains("[T776 - 12 Elm Street (3)] - 2 errors found"));
    EXPECT_TRUE(rows.contains("[T776 - 40 Oak Avenue (4)] - 2 errors found"));
}

TEST(DlgValidationMsgs, numbers_line_up_to_99_and_widen_from_100)
{
    Records records;
    records.add(_STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T1135, 100);
    DlgValidationMsgs dialog(nullptr);
    dialog.loadValErrors(QStringLiteral("T1135"), records.list, false, QString(), {});
    ASSERT_EQ(dialog.tabs()->count(), 1);
    EXPECT_EQ(dialog.tabs()->tabText(0), QStringLiteral("T1135"));
    const QStringList rows = texts(rowsOf(dialog, 0));
    // Section row and title first.
    EXPECT_EQ(rows.at(2 + 8), QStringLiteral(" 9 - message 9"));
    EXPECT_EQ(rows.at(2 + 9), QStringLiteral("10 - message 10"));
    EXPECT_EQ(rows.at(2 + 99), QStringLiteral("100 - message 100"));
}

} // namespace

TEST(DlgValidationMsgs, a_long_message_shows_whole_and_a_double_click_names_its_form_and_field)
{
    Records filer;
    _STRUCT_FORM_VALIDATE_INFO *t1 = filer.add(_STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T1, 0);
    const QString phone = QStringLiteral(
        "Phone number on page 1 is invalid: a number outside Canada and the United States begins "
        "with + and the country code, 8 to 15 digits in all.");
    t1->messages.push_back(CString(phone));
    t1->messages.push_back(CString("Something no field answers for."));
    DlgValidationMsgs dialog(nullptr);
    dialog.loadValErrors(QStringLiteral("Ann Lee"), filer.list, false, QString(), {});
    QListWidget *rows = rowsOf(dialog, 0);
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->wordWrap());
    EXPECT_EQ(rows->textElideMode(), Qt::ElideNone);

    QListWidgetItem *message = rows->findItems(phone, Qt::MatchEndsWith).value(0);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->toolTip(), phone);

    QList<QStringList> chosen;
    QObject::connect(&dialog,
        &DlgValidationMsgs::messageChosen,
        [&](int person, int kind, int id, const QString &field) {
            chosen.append(
                {QString::number(person), QString::number(kind), QString::number(id), field});
        });
    emit rows->itemDoubleClicked(message);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(),
        QStringList({QStringLiteral("0"),
            QString::number(_STRUCT_FORM_VALIDATE_INFO::KindForm),
            QString::number(Form::T1),
            QStringLiteral("fld_Phone")}));
    // A heading row goes nowhere.
    emit rows->itemDoubleClicked(rows->item(1));
    EXPECT_EQ(chosen.size(), 1);
}

// A cross-form message that names a slip's box opens the slip there and closes the list; one
// about the return as a whole leads nowhere and leaves the list open.
TEST(DlgValidationMsgs, a_cross_form_message_about_a_slips_box_opens_the_slip)
{
    Records filer;
    _STRUCT_FORM_VALIDATE_INFO *cross = filer.add(_STRUCT_FORM_VALIDATE_INFO::KindCrossForm, 0, 0);
    const QString partnership
        = QStringLiteral("Please complete partnership ID and/or tax shelter ID in T5013 slip.");
    const QString whole
        = QStringLiteral("Tax beneficiary for deceased person requires a T3 slip in the return.");
    cross->messages.push_back(CString(partnership));
    cross->messages.push_back(CString(whole));
    DlgValidationMsgs dialog(nullptr);
    dialog.loadValErrors(QStringLiteral("Ann Lee"), filer.list, false, QString(), {});
    dialog.show();
    QListWidget *rows = rowsOf(dialog, 0);
    ASSERT_NE(rows, nullptr);
    QList<QStringList> chosen;
    QObject::connect(&dialog,
        &DlgValidationMsgs::messageChosen,
        [&](int person, int kind, int id, const QString &field, int entry) {
            chosen.append({QString::number(person),
                QString::number(kind),
                QString::number(id),
                field,
                QString::number(entry)});
        });

    QListWidgetItem *nowhere = rows->findItems(whole, Qt::MatchEndsWith).value(0);
    ASSERT_NE(nowhere, nullptr);
    emit rows->itemDoubleClicked(nowhere);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(dialog.isVisible());

    QListWidgetItem *slip = rows->findItems(partnership, Qt::MatchEndsWith).value(0);
    ASSERT_NE(slip, nullptr);
    emit rows->itemDoubleClicked(slip);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first(),
        QStringList({QStringLiteral("0"),
            QString::number(_STRUCT_FORM_VALIDATE_INFO::KindSlip),
            QString::number(Slip::T5013),
            QStringLiteral("box_partnershipID"),
            QStringLiteral("0")}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A person double-clicks a message that wraps over two lines on either line: both choose it, with
// its statement of the several of its kind and the box it names.
TEST(DlgValidationMsgs, a_double_click_on_either_line_of_a_wrapped_message_chooses_it)
{
    const QString lowered = QStringLiteral(
        "T776 CCA claim amount is reduced since it cannot be used to create a rental loss. Column "
        "18 of Area A is lowered on row 1 (class 8); the CCA not claimed stays in column 19 for "
        "later years.");
    for (int line = 0; line < 2; ++line) {
        SCOPED_TRACE(line);
        Records filer;
        _STRUCT_FORM_VALIDATE_INFO *second
            = filer.add(_STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T776.id, 0);
        second->entry = 7;
        second->messages.push_back(CString(lowered));
        second->messages.push_back(CString("Partner ID is a 9 digit number."));
        DlgValidationMsgs dialog(nullptr);
        dialog.loadValErrors(QStringLiteral("Ann Lee"), filer.list, false, QString(), {});
        // As the return window opens it.
        dialog.resize(750, 650);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *rows = rowsOf(dialog, 0);
        ASSERT_NE(rows, nullptr);
        QListWidgetItem *message = rows->findItems(lowered, Qt::MatchEndsWith).value(0);
        ASSERT_NE(message, nullptr);
        const QRect rect = rows->visualItemRect(message);
        const int lineHeight = QFontMetrics(rows->font()).lineSpacing();
        ASSERT_GE(rect.height(), 2 * lineHeight);
        QList<QStringList> chosen;
        QObject::connect(&dialog,
            &DlgValidationMsgs::messageChosen,
            [&](int, int kind, int id, const QString &field, int entry) {
                chosen.append(
                    {QString::number(kind), QString::number(id), field, QString::number(entry)});
            });
        const QPoint at(rect.center().x(), rect.top() + lineHeight / 2 + line * lineHeight);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.first(),
            QStringList({QString::number(_STRUCT_FORM_VALIDATE_INFO::KindForm),
                QString::number(Form::T776.id),
                QStringLiteral("fld_a_Claim_1"),
                QStringLiteral("7")}));
    }
}

TEST(DlgValidationMsgs, the_identification_messages_name_their_t1_fields)
{
    const int form = _STRUCT_FORM_VALIDATE_INFO::KindForm;
    EXPECT_EQ(DlgValidationMsgs::fieldOfMessage(form,
                  Form::T1,
                  QStringLiteral("The SIN, TTN or ITN on page 1 is not valid: it is empty.")),
        QStringLiteral("fld_SinNum"));
    // The same words of another form or of a slip name no T1 field.
    EXPECT_TRUE(DlgValidationMsgs::fieldOfMessage(
        form, Form::SCH9, QStringLiteral("Phone number on page 1 is invalid."))
                    .isEmpty());
    EXPECT_TRUE(DlgValidationMsgs::fieldOfMessage(_STRUCT_FORM_VALIDATE_INFO::KindSlip,
        Form::T1,
        QStringLiteral("Phone number on page 1 is invalid."))
                    .isEmpty());
}

// The T1's own messages about an unanswered question of page 1, as its checks word them: each
// leads to the question's box.
TEST(DlgValidationMsgs, each_unanswered_identification_question_leads_to_its_box)
{
    const struct
    {
        ENUMTYPE_PROVINCE jurisdiction;
        const char *field;
    } rows[] = {
        {Province::NL, "fld_iLivingInInuit"},
        {Province::NT, "fld_iTlicho"},
        {Province::YT, "fld_iIsYTFirstNation"},
        {Province::ON, "fld_m_iSameNameAddrAsLastYear"},
        {Province::NonResident, "fld_177"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.field);
        TaxData_T1New t1;
        t1.fld_iTaxProv = row.jurisdiction;
        t1.setMainTaxProvince(row.jurisdiction);
        QStringList fields;
        for (const QString &message : validationTexts(t1)) {
            const QString field = DlgValidationMsgs::fieldOfMessage(
                _STRUCT_FORM_VALIDATE_INFO::KindForm, Form::T1, message);
            // Every question the person is asked to answer has its box.
            if (message.startsWith(QLatin1String("Answer"))) {
                EXPECT_FALSE(field.isEmpty()) << message.toStdString();
            }
            fields << field;
        }
        EXPECT_TRUE(fields.contains(QLatin1String(row.field)));
    }
}

TEST(DlgValidationMsgs, the_messages_about_one_box_name_its_field_on_every_form_that_has_it)
{
    const struct
    {
        int form;
        const char *message;
        const char *field;
    } cases[] = {
        // The identification questions of each jurisdiction's page.
        {Form::T1,
            "Answer the question \"Did you reside on Nisga'a Lands on Dec. 31, 2023?\" on page 1 "
            "of the T1.",
            "fld_iIsBCNisga"},
        {Form::T1,
            "Answer the question \"If yes, are you a citizen of the Nisga'a Nation?\" on page 1 of "
            "the T1.",
            "fld_iCitizenBCNisga"},
        {Form::T1,
            "Answer the question \"If yes, are you a Délı̨nę First Nation (DFN) Citizen represented "
            "by the Délı̨nę Got'ı̨nę Government?\" on page 1 of the T1.",
            "fld_iDelineCitizen"},
        {Form::T1,
            "Answer the question \"Did you reside on Délı̨nę Settlement Lands or in the Community "
            "of Délı̨nę on December 31, 2023?\" on page 1 of the T1.",
            "fld_iDeline"},
        {Form::T1,
            "A First Nation Name is chosen on page 1 of T1 though you answered No to residing on "
            "the Settlement Land of a Self-Governing First Nation: remove the name or answer Yes.",
            "fld_iFirstNation"},
        {Form::T1,
            "Answer the question \"B) Are you a citizen of the Self-Governing First Nation "
            "identified in A)?\" on page 1 of the T1.",
            "fld_iCitizenSelfGov"},
        // The spouse's boxes, not the filer's that shorter words would name.
        {Form::T1, "Spouse birthdate is invalid.", "fld_DOBSpouse"},
        {Form::T1, "Your birthdate is invalid.", "fld_DOB"},
        {Form::T1,
            "Your spouse or common-law partner cannot have the same SIN number as yours.",
            "fld_SinNumOfSpouse"},
        {Form::T1,
            "The date of Spouse's Entry is not entered as in the tax year.",
            "fld_SpouseDOEntry"},
        // The business statements' industry code, under each one's own field.
        {Form::T2125.id, "Please enter the industry code.", "fld_industrycode"},
        {Form::T2042.id, "The industry code 12 is not a valid industry code.", "fld_industrycode"},
        {Form::T1163.id, "Please enter the industry code.", "fld_industry_code"},
        // The kind of income of a business or commission statement: its question.
        {Form::T2125.id,
            "Please choose if it's for business or professional income.",
            "fld_IsBusiOrProf"},
        {Form::T2125_COMMISSION.id,
            "Please choose if it's for business or professional income.",
            "fld_IsBusiOrProf"},
        {Form::T5013_PARTNERSHIP.id,
            "The industry code of entry 3 in form T5013 is empty or invalid.",
            "fld_industrycode_3"},
        // The young children's months of line 58229, on the two forms that have them.
        {Form::PE428,
            "Please make sure field 58229 is consistent with its breakdown in Young Child Amount "
            "details on last page.",
            "fld_YoungChild_Month"},
        {Form::NS428,
            "Make sure the details for young children amount match the claim in field 58229.",
            "fld_YoungChild_Months"},
        // A zero-emission row without its zero-emission cost: that row's column.
        {Form::T776.id,
            "Area A, row 12 (class 54): column 11 is empty, so the half-year rule applies to the "
            "additions of column 3. Enter the cost of the zero-emission vehicles in column 11 to "
            "claim their first-year allowance.",
            "fld_a_AdditionAIIP_12"},
        {Form::T777.id,
            "Area A, row 4 (class 55): column 4 is empty, so the half-year rule applies to the "
            "additions of column 3. Enter the cost of the zero-emission vehicles in column 4 to "
            "claim their first-year allowance.",
            "fld_partA_AdditionAIIP_4"},
        // A class 54 row past one vehicle's capital cost limit: that row's additions.
        {Form::T2125.id,
            "Area A, row 5 (class 54): its additions of 75,000.00 are more than $61,000. The "
            "capital cost of each zero-emission passenger vehicle counts only up to $61,000 plus "
            "the GST/HST and PST on it: enter each vehicle at no more than that.",
            "fld_a_Add_5"},
        {Form::T777.id,
            "Area A, row 3 (class 54): its additions of 75,000.00 are more than $61,000. The "
            "capital cost of each zero-emission passenger vehicle counts only up to $61,000 plus "
            "the GST/HST and PST on it: enter each vehicle at no more than that.",
            "fld_partA_3_3"},
        // Classes 8 and 10 with accelerated additions and no adjustment: that row's column 8.
        {Form::T777.id,
            "Area A, row 2 (class 10): column 4 holds accelerated investment incentive property "
            "and column 8 is empty, so its first-year CCA is not increased. Enter 3,000.00 in "
            "column 8 (column 4 minus column 7, times 0.5) to claim the accelerated first-year "
            "CCA.",
            "fld_partA_AdjAIIP_2"},
        // A rental claim held to its income: the first row it lowered.
        {Form::T776.id,
            "T776 CCA claim amount is reduced since it cannot be used to create a rental loss. "
            "Column 18 of Area A is lowered on row 3 (class 8) and row 5 (class 1); the CCA not "
            "claimed stays in column 19 for later years.",
            "fld_a_Claim_3"},
        // Not a T1 box, whatever the words.
        {Form::T2125.id,
            "Answer the question \"Did you reside on Nisga'a Lands on Dec. 31, 2023?\" on page 1 "
            "of the T1.",
            ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DlgValidationMsgs::fieldOfMessage(
                      _STRUCT_FORM_VALIDATE_INFO::KindForm, c.form, QString::fromUtf8(c.message)),
            QLatin1String(c.field))
            << c.message;
}

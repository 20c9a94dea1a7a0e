#include "CTaxData_T1284.h"

#include "FormRecord.h"

#include <gtest/gtest.h>

namespace {

QStringList messagesOf(CTaxData_T1284 &form)
{
    std::list<CString> messages;
    const int count = form.Validate(0, messages);
    QStringList texts;
    for (const CString &message : messages)
        texts << message.toQString();
    EXPECT_EQ(count, texts.size());
    return texts;
}

TEST(CTaxData_T1284, asks_for_the_group_and_every_answer_of_parts_3_and_4)
{
    CTaxData_T1284 form;
    EXPECT_EQ(messagesOf(form),
        QStringList({QStringLiteral("Please choose eligible trade occupation in part 2."),
            QStringLiteral("Please answer all the questions in part 3 on page 1.")}));

    form.fld_iGroupChoice = 2;
    for (CIntField *answer :
        {&form.fld_OneTime_A, &form.fld_OneTime_B, &form.fld_OneTime_C, &form.fld_OneTime_D})
        *answer = 0;
    EXPECT_TRUE(messagesOf(form).isEmpty());
    form.fld_OneTime_C = 1;
    EXPECT_EQ(messagesOf(form),
        QStringList({QStringLiteral("Please answer all the questions in part 4 on page 2.")}));
    form.fld_AnnualCredit_A = 0;
    form.fld_AnnualCredit_B = 1;
    EXPECT_TRUE(messagesOf(form).isEmpty());
}

TEST(CTaxData_T1284, keeps_its_answers_through_a_record)
{
    CTaxData_T1284 form;
    ASSERT_EQ(form.fields().size(), 28u);
    form.fld_iGroupChoice = 3;
    form.fld_EmployerName = CString("Prairie Welding");
    form.fld_date = QDate(2023, 9, 1);
    CTaxData_T1284 copy;
    ASSERT_EQ(
        readFormRecord(copy, writeFormRecord(form, FileVersion::Current), FileVersion::Current), 0);
    EXPECT_FALSE(copy != form);
    EXPECT_EQ(copy.fld_iGroupChoice.value, 3);
    EXPECT_EQ(copy.fld_OneTime_A.value, -1);
}

} // namespace

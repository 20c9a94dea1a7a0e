#include "TaxData_UnusedForm.h"

#include "MyDataStream.h"
#include "T1SyncPreparerEvent.h"
#include "T1SyncSpouseAddrEvent.h"

#include <QBuffer>

#include <gtest/gtest.h>

TEST(TaxData_UnusedForm, reads_an_old_record_and_keeps_defaults_for_what_it_lacks)
{
    TaxData_UnusedForm written;
    written.fld_prison90 = 1;
    written.fld_Tax46 = 120.5;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        MyDataStream ar(&buffer);
        ASSERT_EQ(written.Serialize(65800, CString("x"), ar), 0);
    }
    TaxData_UnusedForm read;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    ASSERT_EQ(read.Serialize(65800, CString("x"), ar), 0);
    EXPECT_EQ(read.GetFormType(), 200);
    EXPECT_EQ(read.fld_separate90_notused.value, -1);
    EXPECT_EQ(read.fld_prison90.value, 1);
    EXPECT_DOUBLE_EQ(read.fld_Tax46.value, 120.5);
    EXPECT_EQ(read.fld_NonRefCredit_spouse.GetCode(), 496);
    EXPECT_EQ(read.fields().size(), 7u);
}

TEST(T1SyncEvents, carry_their_types_and_no_value)
{
    T1SyncPreparerEvent preparer;
    T1SyncSpouseAddrEvent address;
    EXPECT_EQ(int(preparer.type()), 5000);
    EXPECT_EQ(int(address.type()), 5001);
    EXPECT_EQ(preparer.value(), 0);
    EXPECT_EQ(address.value(), 0);
}

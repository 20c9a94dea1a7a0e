// Every class of the shared-forms library keeps what it is handed and what it computes in its
// record: a form filled in every field reads back identical.
#include "CTaxData_RC71.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T2205.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch15.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1B.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2039.h"
#include "TaxData_T2043.h"
#include "TaxData_T5004.h"
#include "TaxData_T657New.h"
#include "TaxData_T746New.h"
#include "TaxData_T777Covid19.h"
#include "TaxData_T936New.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "FormRecord.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

struct SharedFormCase
{
    int id;
    const char *name;
    std::unique_ptr<CTaxData_Form> (*make)();
};

std::ostream &operator<<(std::ostream &out, const SharedFormCase &c)
{
    return out << c.name;
}

template <class Form>
std::unique_ptr<CTaxData_Form> make()
{
    return std::make_unique<Form>();
}

const SharedFormCase sharedForms[] = {
    {17, "TaxData_T1172New", &make<TaxData_T1172New>},
    {20, "TaxData_T2038New", &make<TaxData_T2038New>},
    {32, "TaxData_T936New", &make<TaxData_T936New>},
    {40, "TaxData_T657New", &make<TaxData_T657New>},
    {53, "CTaxData_RC71", &make<CTaxData_RC71>},
    {55, "TaxData_T5004", &make<TaxData_T5004>},
    {96, "TaxData_T183New", &make<TaxData_T183New>},
    {101, "TaxData_T1135New", &make<TaxData_T1135New>},
    {105, "TaxData_T746New", &make<TaxData_T746New>},
    {116, "CTaxData_T1ADJ", &make<CTaxData_T1ADJ>},
    {117, "TaxData_T1013New", &make<TaxData_T1013New>},
    {124, "CTaxData_T2205", &make<CTaxData_T2205>},
    {133, "TaxData_Sch12_MultigHomeReno", &make<TaxData_Sch12_MultigHomeReno>},
    {179, "TaxData_T777Covid19", &make<TaxData_T777Covid19>},
    {181, "TaxData_T185", &make<TaxData_T185>},
    {184, "TaxData_RC59_e", &make<TaxData_RC59_e>},
    {185, "TaxData_RC59X_e", &make<TaxData_RC59X_e>},
    {186, "TaxData_T1044", &make<TaxData_T1044>},
    {193, "TaxData_T2043", &make<TaxData_T2043>},
    {198, "TaxData_T1B", &make<TaxData_T1B>},
    {199, "TaxData_T2039", &make<TaxData_T2039>},
    {205, "TaxData_Sch15", &make<TaxData_Sch15>},
    {207, "TaxData_T1248SchD", &make<TaxData_T1248SchD>},
};

// A different non-default value in every field, so a field read into its neighbour shows.
void fillEveryField(CTaxData_Form &form)
{
    int n = 0;
    for (CField *field : form.fields()) {
        ++n;
        if (auto *amount = dynamic_cast<CFloatField *>(field))
            amount->value = 1000.25 + n;
        else if (auto *flag = dynamic_cast<CBoolField *>(field))
            flag->value = 1;
        else if (auto *number = dynamic_cast<CIntField *>(field))
            number->value = 10 + n;
        else if (auto *text = dynamic_cast<CStringField *>(field))
            text->value = CString::asprintf("v%d <é&'\">", n);
        else if (auto *date = dynamic_cast<CDateField *>(field))
            date->value = QDate(2023, 1, 1).addDays(n);
        else if (auto *moment = dynamic_cast<CDateTimeField *>(field))
            moment->value = QDateTime(QDate(2024, 3, 1), QTime(15, 4, n % 60), Qt::UTC);
        else
            ADD_FAILURE() << "no test value for field " << field->GetKey();
    }
}

class SharedFormRecord : public ::testing::TestWithParam<SharedFormCase>
{ };

TEST_P(SharedFormRecord, is_built_with_its_form_id_and_reads_back_every_field)
{
    const SharedFormCase &c = GetParam();
    auto form = c.make();
    EXPECT_EQ(form->formId(), c.id);
    ASSERT_FALSE(form->fields().empty());
    fillEveryField(*form);

    int written = -1;
    const QByteArray bytes = writeFormRecord(*form, FileVersion::Current, &written);
    ASSERT_EQ(written, 0);
    auto copy = c.make();
    ASSERT_EQ(readFormRecord(*copy, bytes, FileVersion::Current), 0);

    EXPECT_FALSE(*copy != *form);
    for (size_t i = 0; i < form->fields().size(); ++i)
        EXPECT_TRUE(copy->fields()[i]->ValueEquals(*form->fields()[i]))
            << form->fields()[i]->GetKey();
}

INSTANTIATE_TEST_SUITE_P(AllSharedForms,
    SharedFormRecord,
    ::testing::ValuesIn(sharedForms),
    [](const ::testing::TestParamInfo<SharedFormCase> &param) {
        return std::string(param.param.name);
    });

} // namespace

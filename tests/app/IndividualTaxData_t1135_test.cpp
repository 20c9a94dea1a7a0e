#include "CFamilyTaxData.h"
#include "IndividualTaxData.h"
#include "SampleReturns.h"
#include "SampleT1135.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1New.h"
#include "_STRUCT_FORM_VALIDATE_INFO.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

class T1135Filing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        startSingleReturn(person, Province::NonResident);
        t1 = dynamic_cast<TaxData_T1New *>(person.GetFormData(Form::T1, false));
        ASSERT_NE(t1, nullptr);
    }

    TaxData_T1135New *addT1135()
    {
        auto *form = dynamic_cast<TaxData_T1135New *>(person.GetFormData(Form::T1135, true));
        fillSampleT1135(*form, "Ann", "Lee & <Sons>");
        form->fld_SIN = "130 692 544";
        return form;
    }

    // The document parsed: TinyXML reads the prefixed names as they stand.
    static bool wellFormed(const CString &document)
    {
        TiXmlDocument parsed;
        parsed.Parse(document.toUtf8().constData(), nullptr, TIXML_ENCODING_UTF8);
        return !parsed.Error();
    }

    DependantInfoStruct dependants;
    IndividualTaxData person {MultiProvsTaxMgrMode_File, &dependants};
    TaxData_T1New *t1 = nullptr;
};

TEST_F(T1135Filing, a_return_without_the_form_builds_no_document_and_validates_clean)
{
    CString document;
    EXPECT_EQ(person.getT1135XMLContent(document, "Q1"), -100);
    EXPECT_TRUE(document.IsEmpty());
    std::list<_STRUCT_FORM_VALIDATE_INFO *> records;
    EXPECT_EQ(person.ValidateT1135(2, records), 0);
    EXPECT_TRUE(records.empty());
}

TEST_F(T1135Filing, validation_adds_one_record_of_the_form_only_when_it_has_messages)
{
    auto *form = addT1135();
    std::list<_STRUCT_FORM_VALIDATE_INFO *> records;
    EXPECT_EQ(person.ValidateT1135(2, records), 0);
    EXPECT_TRUE(records.empty());

    form->fld_City = "";
    form->fld_SIN = "123";
    EXPECT_GT(person.ValidateT1135(2, records), 0);
    ASSERT_EQ(records.size(), 1u);
    std::unique_ptr<_STRUCT_FORM_VALIDATE_INFO> record(records.front());
    EXPECT_EQ(record->kind, 2);
    EXPECT_EQ(record->id, int(Form::T1135));
    EXPECT_EQ(record->messages.size(), 2u);
}

TEST_F(
    T1135Filing, the_document_wraps_the_form_body_between_the_software_block_and_the_closing_tags)
{
    addT1135();
    CString document;
    ASSERT_EQ(person.getT1135XMLContent(document, "Q1"), 0);
    const QString text = document.toQString();
    EXPECT_TRUE(text.startsWith("<t1135:ForeignIncomeVerificationStatement>"));
    EXPECT_TRUE(text.trimmed().endsWith(
        "</t1135:CertificationDetail></t1135:ForeignIncomeVerificationStatement>"));
    EXPECT_TRUE(text.contains("<t1135:SoftwareID>Q1M</t1135:SoftwareID>"));
    EXPECT_TRUE(
        text.contains("<t1135:SoftwareRevisionDate>2024-02-23</t1135:SoftwareRevisionDate>"));
    EXPECT_TRUE(text.contains("<t1135:FamilyName>Lee &amp; &lt;Sons&gt;</t1135:FamilyName>"));
    EXPECT_FALSE(text.contains("PreparerAddress"));
    // The foreign-property detail lies between the tax year and the certification.
    EXPECT_TRUE(text.contains("</t1135:TaxationYearData>\r\n<t1135:SimplifiedReportingMethod>"));
    EXPECT_TRUE(text.contains("</t1135:SimplifiedReportingMethod>\r\n<t1135:CertificationDetail>"));
    EXPECT_TRUE(wellFormed(document));
}

TEST_F(T1135Filing, a_preparer_address_without_a_postal_code_still_gives_a_well_formed_document)
{
    struct Case
    {
        const char *address;
        const char *postCode;
    };
    for (const Case &c :
        {Case {"9 Bay St", ""}, Case {"", "M5J2N8"}, Case {"9 Bay St", "M5J2N8"}}) {
        auto *form = addT1135();
        form->fld_PreparerAddress = c.address;
        form->fld_PreparerPostalCode = c.postCode;
        CString document;
        ASSERT_EQ(person.getT1135XMLContent(document, "Q1"), 0) << c.address;
        EXPECT_TRUE(document.toQString().contains("</t1135:PreparerAddress>")) << c.address;
        EXPECT_TRUE(wellFormed(document)) << c.address << "/" << c.postCode;
    }
}

TEST_F(
    T1135Filing, envelope_values_carry_names_for_a_first_time_filer_and_the_access_code_otherwise)
{
    struct Case
    {
        int firstTime;
        const char *first, *middle, *last, *accessCode;
        int testCase;
        std::map<std::string, CString> expected;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {0,
            "Ann",
            "",
            "Lee",
            "AB12",
            0,
            {{"firsttime", "1"}, {"givenname", "Ann"}, {"secondname", "X"}, {"familyname", "Lee"}},
            {"accesscode", "testcaseID"}},
        {0,
            "  ",
            "Jo",
            "",
            "",
            3,
            {{"givenname", "X"}, {"secondname", "Jo"}, {"familyname", ""}, {"testcaseID", "3"}},
            {"accesscode"}},
        {-1,
            "Ann",
            "",
            "Lee",
            "AB12",
            -4,
            {{"firsttime", "0"}, {"accesscode", "AB12"}},
            {"givenname", "secondname", "familyname", "testcaseID"}},
        {1, "Ann", "", "Lee", "   ", 0, {{"firsttime", "0"}}, {"accesscode", "givenname"}},
    };
    for (const Case &c : cases) {
        t1->fld_iFirstTimeFiler = c.firstTime;
        t1->fld_FirstName = c.first;
        t1->fld_MiddleName = c.middle;
        t1->fld_LastName = c.last;
        t1->fld_nac = c.accessCode;
        std::map<std::string, CString> values {{"agreement", "9"}};
        person.getNetfileDataInfo(values, 1, c.testCase);
        EXPECT_EQ(values["sin"], CString("046454286"));
        EXPECT_EQ(values["bod"], CString("1980-03-14"));
        EXPECT_EQ(values["agreement"], CString("1"));
        for (const auto &[key, value] : c.expected)
            EXPECT_EQ(values[key], value) << key;
        for (const std::string &key : c.absent)
            EXPECT_EQ(values.count(key), 0u) << key;
    }
}

} // namespace

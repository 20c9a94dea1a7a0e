#include "TaxData_T1135New.h"

#include "MyDataStream.h"

#include <QBuffer>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

CString crlfLines(const QStringList &lines)
{
    return CString(lines.join("\r\n") + "\r\n");
}

// The part 2 and part 3 templates of the filing resources, as the return model hands them in.
const QStringList part2 = {
    "<t1135:FunctionalCurrencyCode>$$(currency0)</t1135:FunctionalCurrencyCode>",
    "<t1135:AmendedReturnIndicator>$$(amended0)</t1135:AmendedReturnIndicator>",
    "<t1135:TaxpayerIdentification>",
    "<t1135:IndividualTaxpayer>",
    "<t1135:TaxpayerName>",
    "<t1135:GivenName>$$(firstname)</t1135:GivenName>",
    "<t1135:FamilyName>$$(lastname)</t1135:FamilyName>",
    "</t1135:TaxpayerName>",
    "<ccms:SocialInsuranceNumber>$$(sin0)</ccms:SocialInsuranceNumber>",
    "<t1135:IndividualSelfEmploymentCode>$$(selfemp)</t1135:IndividualSelfEmploymentCode>",
    "</t1135:IndividualTaxpayer>",
    "</t1135:TaxpayerIdentification>",
    "<t1135:TaxpayerAddress>",
    "<t1135:AddressStreetText>$$(street)</t1135:AddressStreetText>",
    "<t1135:AddressMunicipalityName>$$(city)</t1135:AddressMunicipalityName>",
    "<t1135:GlobalProvinceTerritoryStateCode>$$(prov)</t1135:GlobalProvinceTerritoryStateCode>",
    "<t1135:GlobalPostalZipCode>$$(postcode)</t1135:GlobalPostalZipCode>",
    "<t1135:CountryCode>$$(country0)</t1135:CountryCode>",
    "</t1135:TaxpayerAddress>",
    "<t1135:TaxationYearData>",
    "<t1135:TaxationYearStartDate>$$(startdate)</t1135:TaxationYearStartDate>",
    "<t1135:TaxationYearEndDate>$$(enddate)</t1135:TaxationYearEndDate>",
    "</t1135:TaxationYearData>",
};

const QStringList part3 = {
    "<t1135:CertificationDetail>",
    "<t1135:CertifierName>",
    "<t1135:TaxpayerName>",
    "<t1135:GivenName>$$(firstname)</t1135:GivenName>",
    "<t1135:FamilyName>$$(lastname)</t1135:FamilyName>",
    "</t1135:TaxpayerName>",
    "</t1135:CertifierName>",
    "<t1135:CertifierPositionTitle>$$(certpos0)</t1135:CertifierPositionTitle>",
    "<t1135:CertifierPhoneNumber>$$(certphone0)</t1135:CertifierPhoneNumber>",
    "<t1135:CertificationDate>$$(certdate0)</t1135:CertificationDate>",
    "<t1135:PreparerName>$$(preparername0)</t1135:PreparerName>",
    "<t1135:PreparerAddress><t1135:GlobalAddress>$$(prepareraddr0)</t1135:GlobalAddress>",
    "<t1135:GlobalPostalZipCode>$$(preparerpostcode0)</t1135:GlobalPostalZipCode></"
    "t1135:PreparerAddress>",
    "<t1135:PreparerPhoneNumber>$$(preparerphone0)</t1135:PreparerPhoneNumber>",
};

class T1135Form : public ::testing::Test
{
protected:
    void SetUp() override
    {
        values["t1135sect1"] = "<t1135:ForeignIncomeVerificationStatement>\r\n";
        values["t1135sect2"] = crlfLines(part2);
        values["t1135sect3"] = crlfLines(part3);
        values["t1135partend"]
            = "</t1135:CertificationDetail></t1135:ForeignIncomeVerificationStatement>\r\n";

        // A complete individual's form, as the return model leaves it.
        form.fld_FirstName = "Jean";
        form.fld_SecondName = "Luc";
        form.fld_LastName = "O'Brien & <Sons>";
        form.fld_SIN = "130 692 544";
        form.fld_Address = "12 \"Main\" St";
        form.fld_City = "Ottawa";
        form.fld_Prov = "ON";
        form.fld_PostalCode = "K1A 0B1";
        form.fld_iSelfEmployed = 0;
        form.fld_PreparerName = "A&B Tax";
        form.fld_bFundsAbroad = 1;
        form.fld_PartACountries[0] = "usa";
    }

    std::map<std::string, CString> values;
    TaxData_T1135New form;
};

TEST_F(T1135Form, body_is_parts_2_and_3_filled_escaped_and_without_absent_elements)
{
    CString out = "<before/>";
    ASSERT_EQ(form.getT1135XMLContent(out, values), 0);

    const QStringList expected = {
        "<before/><t1135:TaxpayerIdentification>",
        "<t1135:IndividualTaxpayer>",
        "<t1135:TaxpayerName>",
        "<t1135:GivenName>Jean Luc</t1135:GivenName>",
        "<t1135:FamilyName>O&apos;Brien &amp; &lt;Sons&gt;</t1135:FamilyName>",
        "</t1135:TaxpayerName>",
        "<ccms:SocialInsuranceNumber>130692544</ccms:SocialInsuranceNumber>",
        "<t1135:IndividualSelfEmploymentCode>1</t1135:IndividualSelfEmploymentCode>",
        "</t1135:IndividualTaxpayer>",
        "</t1135:TaxpayerIdentification>",
        "<t1135:TaxpayerAddress>",
        "<t1135:AddressStreetText>12 &quot;Main&quot; St</t1135:AddressStreetText>",
        "<t1135:AddressMunicipalityName>Ottawa</t1135:AddressMunicipalityName>",
        "<t1135:GlobalProvinceTerritoryStateCode>ON</t1135:GlobalProvinceTerritoryStateCode>",
        "<t1135:GlobalPostalZipCode>K1A 0B1</t1135:GlobalPostalZipCode>",
        "<t1135:CountryCode>CAN</t1135:CountryCode>",
        "</t1135:TaxpayerAddress>",
        "<t1135:TaxationYearData>",
        "<t1135:TaxationYearStartDate>2023-01-01</t1135:TaxationYearStartDate>",
        "<t1135:TaxationYearEndDate>2023-12-31</t1135:TaxationYearEndDate>",
        "</t1135:TaxationYearData>",
        "<t1135:SimplifiedReportingMethod>",
        "<t1135:FundsHeldOutsideCanadaIndicator>1</t1135:FundsHeldOutsideCanadaIndicator>",
        "<t1135:NonResidentCorporationSharesIndicator>2</"
        "t1135:NonResidentCorporationSharesIndicator>",
        "<t1135:NonResidentIndebtednessIndicator>2</t1135:NonResidentIndebtednessIndicator>",
        "<t1135:NonResidentTrustInterestsIndicator>2</t1135:NonResidentTrustInterestsIndicator>",
        "<t1135:RealPropertyOutsideCanadaIndicator>2</t1135:RealPropertyOutsideCanadaIndicator>",
        "<t1135:OtherPropertyOutsideCanadaIndicator>2</t1135:OtherPropertyOutsideCanadaIndicator>",
        "<t1135:CanadianDealerHeldPropertyIndicator>2</t1135:CanadianDealerHeldPropertyIndicator>",
        "<t1135:CountryCode>USA</t1135:CountryCode>",
        "<t1135:IncomeAmount>0.00</t1135:IncomeAmount>",
        "<t1135:GainLossAmount>0.00</t1135:GainLossAmount>",
        "</t1135:SimplifiedReportingMethod>",
        "<t1135:CertificationDetail>",
        "<t1135:CertifierName>",
        "<t1135:TaxpayerName>",
        "<t1135:GivenName>Jean Luc</t1135:GivenName>",
        "<t1135:FamilyName>O&apos;Brien &amp; &lt;Sons&gt;</t1135:FamilyName>",
        "</t1135:TaxpayerName>",
        "</t1135:CertifierName>",
        "<t1135:PreparerName>A&amp;B Tax</t1135:PreparerName>",
    };
    EXPECT_EQ(out.toQString(), crlfLines(expected).toQString());
}

TEST_F(T1135Form, amended_and_optional_values_add_their_elements)
{
    form.fld_bAmended = 1;
    form.fld_FunctionalCurrency = "USD";
    form.fld_iSelfEmployed = 1;
    form.fld_CertDate = QDate(2024, 2, 23);
    CString out;
    ASSERT_EQ(form.getT1135XMLContent(out, values), 0);
    const QString text = out.toQString();
    EXPECT_TRUE(
        text.startsWith("<t1135:FunctionalCurrencyCode>USD</t1135:FunctionalCurrencyCode>\r\n"
                        "<t1135:AmendedReturnIndicator>1</t1135:AmendedReturnIndicator>\r\n"));
    EXPECT_TRUE(text.contains(">2</t1135:IndividualSelfEmploymentCode>"));
    EXPECT_TRUE(text.contains("<t1135:CertificationDate>2024-02-23</t1135:CertificationDate>"));
}

// The form fills its placeholders from its own fields only.
TEST_F(T1135Form, an_empty_sin_leaves_out_the_element_whatever_the_caller_held)
{
    values["sin"] = "999999999";
    form.fld_SIN = " ";
    CString out;
    ASSERT_EQ(form.getT1135XMLContent(out, values), 0);
    EXPECT_FALSE(out.toQString().contains("SocialInsuranceNumber"));
}

TEST_F(T1135Form, a_missing_template_fails_and_appends_nothing)
{
    values.erase("t1135sect3");
    CString out = "<before/>";
    EXPECT_NE(form.getT1135XMLContent(out, values), 0);
    EXPECT_EQ(out, CString("<before/>"));

    values["t1135sect3"] = "<t1135:CertifierName>$$(unknown)</t1135:CertifierName>\r\n";
    EXPECT_NE(form.getT1135XMLContent(out, values), 0);
    EXPECT_EQ(out, CString("<before/>"));
}

TEST_F(T1135Form, part_a_writes_each_kind_ticked_its_countries_and_its_amounts)
{
    form.fld_bFundsAbroad = 0;
    form.fld_bNonResidentShares = 1;
    form.fld_bDealerHeldProperty = 1;
    form.fld_PartACountries[0] = "";
    form.fld_PartACountries[1] = " gbr ";
    form.fld_PartACountries[2] = "FRA";
    form.fld_PartAIncome = 1234.5;
    form.fld_PartAGain = -75;
    const QString element = form.partAElement().toQString();
    EXPECT_EQ(element,
        "<t1135:SimplifiedReportingMethod>\r\n"
        "<t1135:FundsHeldOutsideCanadaIndicator>2</t1135:FundsHeldOutsideCanadaIndicator>\r\n"
        "<t1135:NonResidentCorporationSharesIndicator>1</"
        "t1135:NonResidentCorporationSharesIndicator>\r\n"
        "<t1135:NonResidentIndebtednessIndicator>2</t1135:NonResidentIndebtednessIndicator>\r\n"
        "<t1135:NonResidentTrustInterestsIndicator>2</t1135:NonResidentTrustInterestsIndicator>\r\n"
        "<t1135:RealPropertyOutsideCanadaIndicator>2</t1135:RealPropertyOutsideCanadaIndicator>\r\n"
        "<t1135:OtherPropertyOutsideCanadaIndicator>2</"
        "t1135:OtherPropertyOutsideCanadaIndicator>\r\n"
        "<t1135:CanadianDealerHeldPropertyIndicator>1</"
        "t1135:CanadianDealerHeldPropertyIndicator>\r\n"
        "<t1135:CountryCode>GBR</t1135:CountryCode>\r\n"
        "<t1135:CountryCode>FRA</t1135:CountryCode>\r\n"
        "<t1135:IncomeAmount>1234.50</t1135:IncomeAmount>\r\n"
        "<t1135:GainLossAmount>-75.00</t1135:GainLossAmount>\r\n"
        "</t1135:SimplifiedReportingMethod>\r\n");

    // Nothing ticked: no Part A element at all.
    TaxData_T1135New blank;
    blank.fld_PartACountries[0] = "USA";
    EXPECT_TRUE(blank.partAElement().IsEmpty());
}

TEST_F(T1135Form, part_a_needs_a_kind_and_a_country_and_takes_only_three_letter_codes)
{
    struct Case
    {
        bool ticked;
        const char *country1;
        const char *country2;
        const char *message; // the one message expected, or null
    };
    const Case cases[] = {
        {true, "USA", "", nullptr},
        {false,
            "USA",
            "",
            "T1135: tick in Part A each kind of specified foreign property held in "
            "the year."},
        {true, "", " ", "T1135: enter in Part A at least one country code."},
        {true, "USA", "U1", "T1135: the country code \"U1\" is not a three-letter code."},
        {true, "<&>", "", "T1135: the country code \"<&>\" is not a three-letter code."},
    };
    for (const Case &c : cases) {
        form.fld_bFundsAbroad = c.ticked ? 1 : 0;
        form.fld_PartACountries[0] = c.country1;
        form.fld_PartACountries[1] = c.country2;
        std::list<CString> messages;
        const int count = form.Validate(2, messages);
        EXPECT_EQ(count, c.message ? 1 : 0) << c.country1 << c.country2;
        if (c.message && !messages.empty()) {
            EXPECT_EQ(messages.front().toQString(), QString(c.message));
        }
    }
}

QByteArray stored(TaxData_T1135New &form)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream out(&buffer, true);
    EXPECT_EQ(form.Serialize(FileVersion::Current, CString(), out), 0);
    return bytes;
}

int readBack(const QByteArray &bytes, TaxData_T1135New &form)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream in(&buffer, false);
    return form.Serialize(FileVersion::Current, CString(), in);
}

TEST_F(T1135Form, part_a_trails_the_record_only_when_entered_and_reads_back)
{
    // Without Part A the record is the one stored before Part A existed.
    TaxData_T1135New plain;
    plain.fld_FirstName = "Ann";
    const QByteArray without = stored(plain);
    TaxData_T1135New read;
    ASSERT_EQ(readBack(without, read), 0);
    EXPECT_EQ(read.fld_FirstName.value, CString("Ann"));
    EXPECT_FALSE(read.fld_bFundsAbroad.IsChecked());

    plain.fld_bNonResidentTrust = 1;
    plain.fld_PartACountries[1] = "GBR";
    plain.fld_PartAGain = -12.5;
    const QByteArray with = stored(plain);
    EXPECT_GT(with.size(), without.size());
    TaxData_T1135New again;
    ASSERT_EQ(readBack(with, again), 0);
    EXPECT_TRUE(again.fld_bNonResidentTrust.IsChecked());
    EXPECT_EQ(again.fld_PartACountries[1].value, CString("GBR"));
    EXPECT_DOUBLE_EQ(again.fld_PartAGain.value, -12.5);
    EXPECT_FALSE(again.fld_bFundsAbroad.IsChecked());

    // A Part A of a layout this edition does not know is a damaged record, not a guess.
    QByteArray unknown = with;
    // The layout number follows the fields stored before Part A, little-endian.
    ASSERT_EQ(unknown[without.size()], char(1));
    unknown[without.size()] = char(9);
    TaxData_T1135New damaged;
    EXPECT_NE(readBack(unknown, damaged), 0);
}

TEST_F(T1135Form, complete_individual_form_passes_validation)
{
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(2, messages), 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(form.isIndividual());
}

TEST_F(T1135Form, a_non_resident_abroad_passes_with_an_itn_and_no_province)
{
    form.fld_SIN = "091 234 567";
    form.fld_Country = "FRA";
    form.fld_Prov = "";
    std::list<CString> messages;
    EXPECT_EQ(form.Validate(2, messages), 0);

    // In Canada the province is still asked for; a number that is neither is still refused.
    form.fld_Country = "CAN";
    form.fld_SIN = "012 345 678";
    messages.clear();
    EXPECT_EQ(form.Validate(2, messages), 2);
    EXPECT_EQ(messages.front(),
        "T1135: the SIN, TTN or ITN is not valid: numbers beginning with 0 or 8 are not issued "
        "to individuals (an ITN begins with 09).");
    EXPECT_EQ(
        messages.back(), "T1135: enter the taxpayer's street, city, province and postal code.");
}

TEST_F(T1135Form, validation_lists_each_missing_piece)
{
    TaxData_T1135New empty;
    empty.fld_iFilerType = TaxData_T1135New::FilerTrust;
    empty.fld_TaxYearEnd = QDate(2022, 12, 31);
    std::list<CString> messages;
    const int count = empty.Validate(2, messages);
    EXPECT_FALSE(empty.isIndividual());
    // Not an individual, first name, last name, SIN, address, tax year, Part A.
    EXPECT_EQ(count, 7);
    EXPECT_EQ(int(messages.size()), count);
}

TEST_F(T1135Form, filing_result_follows_the_amended_flag)
{
    struct Row
    {
        bool amended;
        int result, stored;
        const char *confirmation;
    } rows[] = {
        {false, 1, 1, "CONF1"},
        {true, 1, 3, "CONF1"},
        {false, -1, -1, ""},
        {true, -1, 2, ""},
    };
    for (const Row &row : rows) {
        TaxData_T1135New filed;
        filed.fld_bAmended = row.amended ? 1 : 0;
        filed.updateFilingStatus(
            row.result, row.result == 1 ? "CONF1" : "failure text", "2024-03-01 10:00:00");
        EXPECT_EQ(filed.fld_iFilingStatus.value, row.stored);
        EXPECT_EQ(filed.fld_Confirmation.value, CString(row.confirmation));
        EXPECT_EQ(filed.fld_FilingTime.value, CString("2024-03-01 10:00:00"));
    }
}

} // namespace

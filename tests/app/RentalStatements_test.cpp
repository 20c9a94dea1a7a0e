#include "RentalStatements.h"

#include "CFamilyTaxData.h"
#include "CTaxData_T5013.h"
#include "IndividualTaxData.h"
#include "STRUCT_FORMDATA_ITEM_2004.h"
#include "SampleReturns.h"
#include "TaxData_T776New.h"

#include <gtest/gtest.h>

namespace {

class RentalStatementsOfAReturn : public ::testing::Test
{
protected:
    TaxData_T776New &addStatement(double rents, double expenses)
    {
        auto &statement = dynamic_cast<TaxData_T776New &>(
            *person.NewFormDataItem(Form::T776, 0, true, 0, true)->data);
        statement.fld_ownership = TaxData_T776New::SoleProprietor;
        statement.fld_property_rows.row(1).income = rents;
        statement.expenseRow(9).expense = expenses;
        return statement;
    }
    // Entry 1 of the business type given (0 rental, 2 business), its gross and its net.
    CTaxData_T5013 &addPartnership(int businessType, double gross, double net)
    {
        auto &form = dynamic_cast<CTaxData_T5013 &>(
            *person.NewFormDataItem(Form::T5013_PARTNERSHIP, 0, true, 0, true)->data);
        form.fld_partnership_rows.row(1).businesstype = businessType;
        form.fld_partnership_rows.row(1).grossincome = gross;
        form.netIncomeWorksheet(1).fld_ws_9946 = net;
        return form;
    }

    CFamilyTaxData family {MultiProvsTaxMgrMode_File};
    IndividualTaxData &person = *family._getIndvTaxData(CFamilyTaxData::FilerIndex);
};

} // namespace

// Every statement and every partnership's rental entry counts, whatever their number; a business
// entry of a partnership is not rent. Statement 1: 9,000 - 4,000 = 5,000; statement 2: 5,000 -
// 2,000 = 3,000; the rental partnership's gross 6,000 and net 1,500: gross 20,000, net 9,500.
TEST_F(
    RentalStatementsOfAReturn, one_calculation_gives_the_rents_of_every_statement_and_partnership)
{
    startSingleReturn(person, Province::Section216, "Louis");
    addStatement(9000.0, 4000.0);
    addStatement(5000.0, 2000.0);
    addPartnership(0, 6000.0, 1500.0);
    addPartnership(2, 50000.0, 20000.0);

    const RentalStatements rents = RentalStatements::calculate(person);

    EXPECT_TRUE(rents.any());
    EXPECT_TRUE(RentalStatements::anyRents(person));
    // A section 216 return reports them itself.
    EXPECT_FALSE(rents.leftToSection216Return());
    EXPECT_EQ(rents.statements().size(), 2u);
    EXPECT_EQ(rents.partnerships().size(), 2u);
    EXPECT_NEAR(rents.gross(), 20000.0, 0.005);
    EXPECT_NEAR(rents.net(), 9500.0, 0.005);
    for (const TaxData_T776New *statement : rents.statements())
        EXPECT_EQ(statement->fld_name.value, CString("Louis Lee"));
}

TEST_F(RentalStatementsOfAReturn, a_partnership_without_rental_entries_gives_no_rents)
{
    startSingleReturn(person, Province::Section216);
    addPartnership(2, 50000.0, 20000.0);

    const RentalStatements rents = RentalStatements::calculate(person);

    EXPECT_FALSE(rents.any());
    EXPECT_FALSE(RentalStatements::anyRents(person));
    EXPECT_FALSE(RentalStatements::anyStatement(person));
    EXPECT_NEAR(rents.net(), 0.0, 0.005);
}

// Whether the person has rents is one question, asked before a calculation as the calculation's
// result answers it: a partnership's rental entry is rent without a statement. A non-resident's
// T1 leaves the rents (gross 6,000, net 1,500) to a section 216 return.
TEST_F(RentalStatementsOfAReturn, a_rental_entry_alone_is_rent_and_a_non_resident_leaves_it_off)
{
    startSingleReturn(person, Province::NonResident);
    EXPECT_FALSE(RentalStatements::anyRents(person));
    addPartnership(2, 50000.0, 20000.0);
    EXPECT_FALSE(RentalStatements::anyRents(person));
    addPartnership(0, 6000.0, 1500.0);
    EXPECT_TRUE(RentalStatements::anyRents(person));
    EXPECT_FALSE(RentalStatements::anyStatement(person));

    const RentalStatements rents = RentalStatements::calculate(person);

    EXPECT_TRUE(rents.any());
    EXPECT_FALSE(rents.reportedOnReturn());
    EXPECT_TRUE(rents.leftToSection216Return());
    EXPECT_NEAR(rents.gross(), 6000.0, 0.005);
    EXPECT_NEAR(rents.net(), 1500.0, 0.005);
}

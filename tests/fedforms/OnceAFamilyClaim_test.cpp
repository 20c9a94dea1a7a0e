#include "OnceAFamilyClaim.h"

#include <gtest/gtest.h>

namespace {

using Credit = OnceAFamilyClaim::Credit;

const OnceAFamilyClaim::Words rentWords {
    "rent credit", "RC1", "Clear yours.", "They clear theirs."};
const OnceAFamilyClaim::Words saleWords {
    "sale credit", "RC1", "Clear yours.", "They clear theirs."};
const OnceAFamilyClaim::Words otherRentWords {
    "renter's credit", "RC2", "Clear the months.", "They clear the months."};

// A return's form holding the two claims, the rent credit's in the words and under the credit
// it is told; the spouse's lists them in the other order.
struct Claims
{
    OnceAFamilyClaim rent, sale;
    bool makesRent = false, makesSale = false, shared = true;
    const OnceAFamilyClaim::Words *rentTold = &rentWords;
    Credit rentCredit = Credit::BritishColumbiaRentersCredit;

    OnceAFamilyClaim::Entries entries(bool reversed)
    {
        OnceAFamilyClaim::Entries list {{rentCredit,
                                            rentTold,
                                            &rent,
                                            [this] { return makesRent; },
                                            [this] {
                                                return shared;
                                            }},
            {Credit::BritishColumbiaSalesTaxCredit, &saleWords, &sale, [this] {
                 return makesSale;
             }}};
        if (reversed)
            std::swap(list.front(), list.back());
        return list;
    }
};

} // namespace

// Each claim meets the spouse's claim of the same credit wherever the lists hold it, whatever
// words each return tells it in; a claim the spouse's return does not hold, one of another
// credit told in the same words, or one either spouse makes as their own, meets none.
TEST(OnceAFamilyClaim, the_exchange_meets_each_claim_with_the_spouses_of_its_credit)
{
    // How the spouse's return tells its rent claim.
    struct Told
    {
        const OnceAFamilyClaim::Words *words;
        Credit credit;
    };
    const Told rent {&rentWords, Credit::BritishColumbiaRentersCredit};
    const Told reworded {&otherRentWords, Credit::BritishColumbiaRentersCredit};
    const Told alike {&rentWords, Credit::ManitobaSchoolTaxCredits};
    const struct
    {
        const char *why;
        bool ownShared, theirShared, theirsMakeRent, theirsMakeSale, theirsListed;
        Told theirRent;
        bool rentMet, saleMet;
    } rows[] = {
        {"each credit its own", true, true, true, false, true, rent, true, false},
        {"the other credit", true, true, false, true, true, rent, false, true},
        {"this return's rent claim is its own", false, true, true, true, true, rent, false, true},
        {"the spouse's rent claim is theirs", true, false, true, true, true, rent, false, true},
        {"no spouse's form", true, true, true, true, false, rent, false, false},
        {"the rent claim reworded", true, true, true, false, true, reworded, true, false},
        {"another credit, the same words", true, true, true, false, true, alike, false, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        Claims own, theirs;
        own.makesRent = own.makesSale = true;
        own.shared = row.ownShared;
        theirs.shared = row.theirShared;
        theirs.makesRent = row.theirsMakeRent;
        theirs.makesSale = row.theirsMakeSale;
        theirs.rentTold = row.theirRent.words;
        theirs.rentCredit = row.theirRent.credit;
        const OnceAFamilyClaim::Entries spouseList
            = row.theirsListed ? theirs.entries(true) : OnceAFamilyClaim::Entries {};
        // The spouse's return is the filer's: a claim met gives way.
        OnceAFamilyClaim::exchange(own.entries(false), spouseList, WhoFiles::Spouse);
        EXPECT_EQ(own.rent.spouseClaims(), row.rentMet);
        EXPECT_EQ(own.rent.leftToSpouse(), row.rentMet);
        EXPECT_EQ(own.sale.spouseClaims(), row.saleMet);
        EXPECT_EQ(own.sale.leftToSpouse(), row.saleMet);

        OnceAFamilyClaim::forgetSpouseClaims(own.entries(false));
        EXPECT_FALSE(own.rent.spouseClaims() || own.sale.spouseClaims());
    }
}

// Of two claims the filer's stands and tells the spouse's to clear; the spouse's tells what it
// gave up. Two applications that both stand are named on both returns, and neither gives way.
TEST(OnceAFamilyClaim, two_claims_are_told_by_how_they_settle)
{
    std::list<CString> told;
    OnceAFamilyClaim filers, spouses;
    filers.takeSpouseClaim(true, WhoFiles::ThisReturn);
    spouses.takeSpouseClaim(true, WhoFiles::Spouse);
    spouses.giveUp(120.0);
    EXPECT_TRUE(filers.stands(true));
    EXPECT_FALSE(spouses.stands(true));
    EXPECT_TRUE(spouses.givesWay(true));
    filers.tell(told, rentWords, true, 120.0);
    spouses.tell(told, rentWords, true, 0.0);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.front().toQString().toStdString(),
        "Your spouse or common-law partner also claims the rent credit on their RC1, and only one "
        "of you can claim it: the claim on this return stands and theirs gives nothing. They "
        "clear theirs.");
    EXPECT_EQ(told.back().toQString().toStdString(),
        "Your spouse or common-law partner claims the rent credit on their RC1, and only one of "
        "you can claim it: this return's claim gives nothing. Clear yours.");

    // Nothing given up: nothing to tell.
    told.clear();
    spouses.giveUp(0.0);
    spouses.tell(told, rentWords, true, 0.0);
    EXPECT_FALSE(spouses.givesWay(true));
    EXPECT_TRUE(told.empty());

    OnceAFamilyClaim application(OnceAFamilyClaim::Settles::BothTold);
    application.takeSpouseClaim(true, WhoFiles::Spouse);
    EXPECT_FALSE(application.leftToSpouse());
    EXPECT_TRUE(application.stands(true));
    application.tell(told, rentWords, true, 0.0);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().toQString().toStdString(),
        "Your spouse or common-law partner also applies on their RC1 for the rent credit, and "
        "only one of you should apply for both of you Clear yours.");
}

#pragma once

#include "CString.h"

#include <functional>
#include <list>
#include <vector>

// Which of a couple's two returns is the filer's: of two claims of a once-a-family credit, the
// filer's stands.
enum class WhoFiles {
    ThisReturn,
    Spouse,
};

// A claim only one of a couple makes, for both of them. On a coupled return the exchange tells
// each return whether the other spouse claims it too, and of two claims the filer's stands: the
// spouse's lines give nothing while the spouse's entries stay as typed. A return filed alone, or
// one the exchange has not reached yet, knows of no spouse's claim.
class OnceAFamilyClaim
{
public:
    // How two claims settle: the filer's stands and the spouse's gives nothing, or neither gives
    // way and both returns are told (an application whose payments the CRA works out).
    enum class Settles {
        FilerStands,
        BothTold,
    };
    explicit OnceAFamilyClaim(Settles settles = Settles::FilerStands)
        : m_settles(settles)
    { }

    // What validation calls the claim: "the <credit> on their <form>".
    struct Words
    {
        const char *credit;
        const char *form;
        // What the person whose claim gives nothing does, and what the other spouse does.
        const char *clearOwn;
        const char *clearTheirs;
    };

    // The credits a couple claims once for both; the two returns' entries of one are paired.
    enum class Credit {
        BasicWorkersBenefit,
        ManitobaPersonalTaxCredit,
        ManitobaSchoolTaxCredits,
        BritishColumbiaSalesTaxCredit,
        BritishColumbiaRentersCredit,
        OntarioEnergyAndPropertyTaxCredits,
        NorthwestTerritoriesCostOfLivingSupplement,
    };

    // The claim as a return's list of them holds it: the two returns' entries of one credit are
    // one claim, exchanged by exchange().
    struct Entry
    {
        Credit credit;
        const Words *words;
        OnceAFamilyClaim *claim;
        // The return makes the claim, whatever the spouse does.
        std::function<bool()> makes;
        // False where each of the couple claims their own (apart for medical reasons, no
        // eligible spouse); null where the claim is always the family's.
        std::function<bool()> shared = nullptr;
    };
    using Entries = std::vector<Entry>;

    // Tells each of own's claims whether the spouse's return (theirs) makes it, where both hold
    // the claim as the family's.
    static void exchange(const Entries &own, const Entries &theirs, WhoFiles filer);
    // Before the exchange: no spouse's claim is known.
    static void forgetSpouseClaims(const Entries &claims);

    // spouseClaims: the other spouse's return claims it.
    void takeSpouseClaim(bool spouseClaims, WhoFiles filer)
    {
        m_spouseClaims = spouseClaims;
        m_leftToSpouse
            = m_settles == Settles::FilerStands && spouseClaims && filer == WhoFiles::Spouse;
    }
    void forgetSpouseClaim() { takeSpouseClaim(false, WhoFiles::ThisReturn); }

    bool spouseClaims() const { return m_spouseClaims; }
    // A claim on this return gives way to the spouse's.
    bool leftToSpouse() const { return m_leftToSpouse; }
    // Whether the person's claim counts on this return.
    bool stands(bool claims) const { return claims && !m_leftToSpouse; }
    // What the claim would give were it not left to the spouse, kept as the lines it zeroes
    // are cleared.
    void giveUp(double amount) { m_givenUp = amount; }
    // The person's claim would give something and gives way to the spouse's: validation and
    // the paper say so.
    bool givesWay(bool claims) const;

    // Names two claims on both returns, where either would give something: amount is what this
    // return's claim gives; one left to the spouse tells what it gave up. Two applications that
    // both stand are named whatever they give.
    void tell(std::list<CString> &messages, const Words &words, bool claims, double amount) const;

private:
    Settles m_settles;
    bool m_spouseClaims = false;
    bool m_leftToSpouse = false;
    double m_givenUp = 0.0;
};

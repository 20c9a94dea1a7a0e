#include "OnceAFamilyClaim.h"

#include "MathUtils.h"

#include <QString>

void OnceAFamilyClaim::exchange(const Entries &own, const Entries &theirs, WhoFiles filer)
{
    const auto shared = [](const Entry &entry) {
        return !entry.shared || entry.shared();
    };
    for (const Entry &entry : own) {
        bool spouseClaims = false;
        for (const Entry &other : theirs) {
            if (other.credit == entry.credit)
                spouseClaims = other.makes() && shared(entry) && shared(other);
        }
        entry.claim->takeSpouseClaim(spouseClaims, filer);
    }
}

void OnceAFamilyClaim::forgetSpouseClaims(const Entries &claims)
{
    for (const Entry &entry : claims)
        entry.claim->forgetSpouseClaim();
}

bool OnceAFamilyClaim::givesWay(bool claims) const
{
    return claims && m_leftToSpouse && isPositiveAmount(m_givenUp);
}

void OnceAFamilyClaim::tell(
    std::list<CString> &messages, const Words &words, bool claims, double amount) const
{
    if (m_settles == Settles::BothTold) {
        if (claims && m_spouseClaims)
            messages.push_back(CString(QStringLiteral("Your spouse or common-law partner also "
                                                      "applies on their %1 for the %2, and only "
                                                      "one of you should apply for both of you "
                                                      "%3")
                                           .arg(QString::fromUtf8(words.form),
                                               QString::fromUtf8(words.credit),
                                               QString::fromUtf8(words.clearOwn))));
        return;
    }
    const double ownAmount = m_leftToSpouse ? m_givenUp : amount;
    // Two claims of an amount the family's facts leave at 0 take nothing twice.
    if (!claims || !m_spouseClaims || !isPositiveAmount(ownAmount))
        return;
    if (givesWay(claims))
        messages.push_back(CString(QStringLiteral("Your spouse or common-law partner claims the "
                                                  "%1 on their %2, and only one of you can claim "
                                                  "it: this return's claim gives nothing. %3")
                                       .arg(QString::fromUtf8(words.credit),
                                           QString::fromUtf8(words.form),
                                           QString::fromUtf8(words.clearOwn))));
    else
        messages.push_back(CString(QStringLiteral("Your spouse or common-law partner also claims "
                                                  "the %1 on their %2, and only one of you can "
                                                  "claim it: the claim on this return stands and "
                                                  "theirs gives nothing. %3")
                                       .arg(QString::fromUtf8(words.credit),
                                           QString::fromUtf8(words.form),
                                           QString::fromUtf8(words.clearTheirs))));
}

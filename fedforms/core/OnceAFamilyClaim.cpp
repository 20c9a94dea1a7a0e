#include "OnceAFamilyClaim.h"

#include "MathUtils.h"

#include <QString>

bool OnceAFamilyClaim::givesWay(bool claims, double ownAmount) const
{
    return claims && m_leftToSpouse && isPositiveAmount(ownAmount);
}

void OnceAFamilyClaim::tell(
    std::list<CString> &messages, const Words &words, bool claims, double ownAmount) const
{
    // Two claims of an amount the family's facts leave at 0 take nothing twice.
    if (!claims || !m_spouseClaims || !isPositiveAmount(ownAmount))
        return;
    if (givesWay(claims, ownAmount))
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

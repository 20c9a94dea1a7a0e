#pragma once

#include "ProvincialCarriedForm.h"

#include <algorithm>

class CFloatField;

// Base of every provincial Schedule 11: what is left unused carries forward to the next year's
// line 1, and the schedule files line 59200 where it has a transfer line. The province names its
// lines once in its constructor with setCarryForwardLines.
class ProvincialSch11Form : public ProvincialCarriedForm
{
    Q_OBJECT

public:
    explicit ProvincialSch11Form(ENUMTYPE_FORM formId);
    ~ProvincialSch11Form() override;

    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // The lines that claim unused amounts of earlier years, what goes to a supporting person and
    // what carries forward, from the opening amount (line 1), this year's amount (line 5), the
    // income limit and the credits claimed before the schedule's line.
    struct TuitionClaim
    {
        double room = 0.0; // income limit less the credits before, not below 0
        double claimedEarlier = 0.0; // earlier years' amounts used: the lesser of line 1 and room
        double roomLeft = 0.0; // room less claimedEarlier
        double claimedThisYear = 0.0; // this year's amount used: the lesser of it and roomLeft
        double claimed = 0.0; // claimedThisYear plus claimedEarlier (to the 428)
        double total = 0.0; // line 1 plus this year's amount
        double unused = 0.0; // total less claimed
        double transferable = 0.0; // this year's amount, at most 5,000
        double transferRoom = 0.0; // transferable less claimedThisYear, not below 0
        double transfer = 0.0; // the transfer asked for, between 0 and transferRoom (line 59200)
        double carriedForward = 0.0; // unused less transfer
    };
    // The Schedule 11 that only carries earlier years' amounts forward (Saskatchewan, Alberta):
    // eight values, which each province maps onto its own line keys.
    struct CarryForward
    {
        double opening = 0.0; // line 1, unused amounts of earlier years, not below 0
        double incomeLimit = 0.0; // line 7
        double creditsBefore = 0.0; // line 8, credit amounts claimed before this line
        double room = 0.0; // line 9: line 7 minus line 8, not below 0
        double claimed = 0.0; // the lesser of line 1 and line 9
        double available = 0.0; // the opening again, as the carry-forward part shows it
        double claimedAgain = 0.0; // the claim again, as the carry-forward part shows it
        double carriedForward = 0.0; // the opening less the claim
    };
    static CarryForward carryForward(double opening, double incomeLimit, double creditsBefore);

    static TuitionClaim tuitionClaim(double opening,
        double thisYear,
        double incomeLimit,
        double creditsBefore,
        double transferAsked);

    // Writes the claim on a schedule that numbers its lines 6 and 9 to 21 as the form does.
    template <class Sch11>
    static void writeNumberedLines(Sch11 &form, const TuitionClaim &lines);
    // Writes the carry-forward on a schedule numbered 1, 9, 10, 14, 15 and 16 as the form does.
    template <class Sch11>
    static void writeNumberedLines(Sch11 &form, const CarryForward &lines);
    // The education (and textbook) amounts within the claim of a schedule numbered as the form
    // does: this year's claim (line 12) less this year's tuition (line 2), which it takes first.
    template <class Sch11>
    static double educationClaimed(const Sch11 &form)
    {
        return std::max(0.0, form.fld_12.value - form.fld_2.value);
    }

protected:
    // line1 takes the carry-forward at the year change; transfer (may be null) is filed as 59200.
    void setCarryForwardLines(CFloatField &line1, CFloatField &carry, CFloatField *transfer);

private:
    CFloatField *m_transfer = nullptr;
};

template <class Sch11>
void ProvincialSch11Form::writeNumberedLines(Sch11 &form, const TuitionClaim &lines)
{
    form.fld_6 = lines.total;
    form.fld_9 = lines.room;
    form.fld_10 = lines.claimedEarlier;
    form.fld_11 = lines.roomLeft;
    form.fld_12 = lines.claimedThisYear;
    form.fld_13 = lines.claimed;
    form.fld_14 = lines.total;
    form.fld_15 = lines.claimed;
    form.fld_16 = lines.unused;
    form.fld_17 = lines.transferable;
    form.fld_18 = lines.claimedThisYear;
    form.fld_19 = lines.transferRoom;
    form.fld_20 = lines.transfer;
    form.fld_21 = lines.carriedForward;
}

template <class Sch11>
void ProvincialSch11Form::writeNumberedLines(Sch11 &form, const CarryForward &lines)
{
    form.fld_1 = lines.opening;
    form.fld_9 = lines.room;
    form.fld_10 = lines.claimed;
    form.fld_14 = lines.available;
    form.fld_15 = lines.claimedAgain;
    form.fld_16 = lines.carriedForward;
}

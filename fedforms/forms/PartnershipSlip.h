#pragma once

struct PartnershipEntry;

// A slip of a partnership's income, which the return may report in other places too: what the
// slip itself reports of the partnership, and which of those other entries name it.
class PartnershipSlip
{
public:
    // The person's part of the partnership's income the slip's own boxes report, without losses.
    virtual double reportedOnTheSlip() const = 0;
    // The entry names this slip's partnership.
    virtual bool isNamedBy(const PartnershipEntry &entry) const = 0;

protected:
    ~PartnershipSlip() = default;
};

#pragma once

#include "CFieldRegistry.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "_OneDepMedExpInfoStruct.h"

#include <memory>
#include <vector>

class MyDataStream;

// The T1's medical-expense block: the taxpayer's and the spouse's amounts, each with the choice
// not to claim the disability amount (which lifts the attendant-care limit), then one record per
// dependant. Stored after the T1's own record, in this order; "fld_nDepNum" gives the number of
// dependant records that follow.
class _MedExpInfoStruct
{
public:
    static constexpr int MaxDependants = 12;

    _MedExpInfoStruct();
    _MedExpInfoStruct(const _MedExpInfoStruct &) = delete;
    _MedExpInfoStruct &operator=(const _MedExpInfoStruct &other);
    bool operator==(const _MedExpInfoStruct &other) const;
    bool operator!=(const _MedExpInfoStruct &other) const { return !(*this == other); }

    // Gives the block count dependant records (at most 12), keeping those already there.
    void AllocData(int count);
    // Every amount and choice back to zero; the records stay.
    void ClearData();
    // Returns 0, or -1 when the stream fails or the record count is damaged.
    int serilize(unsigned version, MyDataStream &ar);

    int GetDepCount() const { return int(m_deps.size()); }
    // Null outside the block.
    _OneDepMedExpInfoStruct *GetDep(int index0);
    const _OneDepMedExpInfoStruct *GetDep(int index0) const;
    // Members 1 to 13, for the print engine's reader source.
    const CFieldRegistry &registry() const { return m_registry; }

    CIntField fld_nDepNum;
    CFloatField fld_medexp;
    CIntField fld_disabled_nodisablityclaim;
    CFloatField fld_medexp_other;
    CFloatField fld_medexp_attcare;
    CFloatField fld_medexp_van;
    CFloatField fld_medexp_move;
    CFloatField fld_medexp_spouse;
    CIntField fld_disabled_nodisablityclaim_spouse;
    CFloatField fld_medexp_other_spouse;
    CFloatField fld_medexp_attcare_spouse;
    CFloatField fld_medexp_van_spouse;
    CFloatField fld_medexp_move_spouse;

private:
    CFieldRegistry m_registry;
    std::vector<std::unique_ptr<_OneDepMedExpInfoStruct>> m_deps;
};

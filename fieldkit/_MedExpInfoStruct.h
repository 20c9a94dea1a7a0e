#pragma once

#include "CFieldRegistry.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "ListRowMarks.h"
#include "_OneDepMedExpInfoStruct.h"

#include <memory>
#include <vector>

class MyDataStream;

// The T1's medical-expense block: the taxpayer's and the spouse's amounts, each with the choice
// not to claim the disability amount (which lifts the attendant-care limit), then one record per
// dependant. Stored after the T1's own record, in this order; "fld_nDepNum" gives the number of
// dependant records that follow, and the person's marks of all the rows' fields come last.
class _MedExpInfoStruct
{
    // First: the fields register with it as they are built.
    CFieldRegistry m_registry;

public:
    static constexpr int MaxDependants = 12;
    // The block came with this file version, the choices not to claim the disability amount
    // later.
    static constexpr unsigned kBlockSince = FileVersion::V65746;
    static constexpr unsigned kChoiceSince = FileVersion::V65925;
    // From this version on the person's marks follow the dependant records; an older block's
    // rows are read with none.
    static constexpr unsigned kMarksSince = FileVersion::V66090;

    _MedExpInfoStruct();
    _MedExpInfoStruct(const _MedExpInfoStruct &) = delete;
    // Copies the values and the person's marks; compares the values.
    _MedExpInfoStruct &operator=(const _MedExpInfoStruct &other);
    bool operator==(const _MedExpInfoStruct &other) const;
    bool operator!=(const _MedExpInfoStruct &other) const { return !(*this == other); }

    // Gives the block count dependant records (at most 12), keeping those already there.
    void AllocData(int count);
    // Every amount and choice back to zero, none of them the person's; the records stay.
    void ClearData();
    // Returns 0, or -1 when the stream fails or the record count or the marks are damaged.
    int serilize(unsigned version, MyDataStream &ar);

    int GetDepCount() const { return int(m_deps.size()); }
    // Null outside the block.
    _OneDepMedExpInfoStruct *GetDep(int index0);
    const _OneDepMedExpInfoStruct *GetDep(int index0) const;
    // Members 1 to 13, for the print engine's reader source.
    const CFieldRegistry &registry() const { return m_registry; }
    // Each field of the block, its own and then every dependant record's, until visit answers
    // false.
    void visitFields(const ListRowMarks::Visit &visit);

    void registerField(CField &field, const char *key) { m_registry.registerField(field, key); }
    void registerStaticKeyField(CField &field, const char *key)
    {
        m_registry.registerStaticKeyField(field, key);
    }

    CIntField fld_nDepNum {this, "fld_nDepNum", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp {this, "fld_medexp", FieldOptions().storedSince(kBlockSince)};
    CIntField fld_disabled_nodisablityclaim {
        this, "fld_disabled_nodisablityclaim", FieldOptions().storedSince(kChoiceSince)};
    CFloatField fld_medexp_other {
        this, "fld_medexp_other", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp_attcare {
        this, "fld_medexp_attcare", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp_van {this, "fld_medexp_van", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp_move {this, "fld_medexp_move", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp_spouse {
        this, "fld_medexp_spouse", FieldOptions().storedSince(kBlockSince)};
    CIntField fld_disabled_nodisablityclaim_spouse {
        this, "fld_disabled_nodisablityclaim_spouse", FieldOptions().storedSince(kChoiceSince)};
    CFloatField fld_medexp_other_spouse {
        this, "fld_medexp_other_spouse", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp_attcare_spouse {
        this, "fld_medexp_attcare_spouse", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp_van_spouse {
        this, "fld_medexp_van_spouse", FieldOptions().storedSince(kBlockSince)};
    CFloatField fld_medexp_move_spouse {
        this, "fld_medexp_move_spouse", FieldOptions().storedSince(kBlockSince)};

private:
    // Each field the block stores in version, in order: its own, then those of the dependant
    // records "fld_nDepNum" counts.
    ListRowMarks::ForEachField storedFields(unsigned version);
    void clearMarks();

    std::vector<std::unique_ptr<_OneDepMedExpInfoStruct>> m_deps;
};

#pragma once

#include "CFieldRegistry.h"
#include "CFloatField.h"

class MyDataStream;

// One dependant's medical expenses inside the T1's medical-expense block: the total and its four
// parts, stored in this order since file version 65746.
class _OneDepMedExpInfoStruct
{
public:
    _OneDepMedExpInfoStruct();
    _OneDepMedExpInfoStruct(const _OneDepMedExpInfoStruct &) = delete;
    _OneDepMedExpInfoStruct &operator=(const _OneDepMedExpInfoStruct &other);
    bool operator==(const _OneDepMedExpInfoStruct &other) const;

    void ClearData();
    void serilize(unsigned version, MyDataStream &ar) { m_registry.serialize(version, ar); }
    const CFieldRegistry &registry() const { return m_registry; }

    CFloatField fld_medexp;
    CFloatField fld_medexp_other;
    CFloatField fld_medexp_attcare;
    CFloatField fld_medexp_van;
    CFloatField fld_medexp_move;

private:
    CFieldRegistry m_registry;
};

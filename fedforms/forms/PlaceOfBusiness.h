#pragma once

#include "CString.h"
#include "EnumTypes.h"
#include "GlobalTables.h"

// Where a statement's business is carried on, as the statement names it: a province or
// territory, outside Canada, or none named.
class PlaceOfBusiness
{
public:
    // The choice of a statement's province box that stands after the provinces and territories.
    static constexpr int kOutsideCanada = Province::Last + 1;

    // From the statement's province box and the postal code of its business address: a postal
    // code of a province or territory names it, as the statement's own rule settles the box;
    // otherwise the box's choice.
    static PlaceOfBusiness of(int chosen, const CString &postCode);
    // The choice of a province box alone: a province or territory, kOutsideCanada, or none.
    static PlaceOfBusiness chosen(int choice);
    // A slip's province of employment, where the kind of return counts employment there.
    static PlaceOfBusiness inProvince(int province);

    bool named() const { return m_outsideCanada || m_province != Province::None; }
    bool outsideCanada() const { return m_outsideCanada; }
    // The province or territory; Province::None outside Canada or where none is named.
    ENUMTYPE_PROVINCE province() const { return m_province; }

private:
    ENUMTYPE_PROVINCE m_province = Province::None;
    bool m_outsideCanada = false;
};

// Inline: a calculation asks it of every partnership slip, nearly all naming no place.
inline PlaceOfBusiness PlaceOfBusiness::chosen(int choice)
{
    PlaceOfBusiness place;
    place.m_outsideCanada = choice == kOutsideCanada;
    if (isCanProvince(choice))
        place.m_province = ENUMTYPE_PROVINCE(choice);
    return place;
}

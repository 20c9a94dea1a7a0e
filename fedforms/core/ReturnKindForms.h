#pragma once

#include "EnumTypes.h"
#include "ReturnKind.h"

#include <cstddef>

// The forms whose filing turns on the kind of return: those a kind files whatever it holds, those
// it has no use for and those whose figures it keeps off. The one table that the making of a
// return (new or opened), the calculation's first step, its take-back, the forms that say why
// their figures are kept off and the question whether a form is needed all read.
class ReturnKindForms
{
public:
    // What a return of a kind does with a form of the table.
    enum class Filing : unsigned char {
        // Every return of the kind holds it: made with the return, or by the calculation.
        Files,
        // No return of the kind has a use for it: the calculation takes it off, whoever added it,
        // since its figures would still enter the return.
        Refuses,
        // The form is not for a return of the kind, but what the person entered on it stays: the
        // return takes none of its figures, and its page, its print and the checks say why.
        KeepsOff,
        // The table leaves it to the return's other rules.
        Open
    };
    // One form, and what each kind of return does with it.
    struct Row
    {
        ENUMTYPE_FORM form;
        Filing residentAllYear;
        Filing immigrant;
        Filing emigrant;
        Filing deemedResident;
        Filing nonResident;
        Filing section216;
        Filing section217;

        constexpr Filing of(ReturnKind kind) const
        {
            switch (kind) {
            case ReturnKind::ResidentAllYear:
                return residentAllYear;
            case ReturnKind::Immigrant:
                return immigrant;
            case ReturnKind::Emigrant:
                return emigrant;
            case ReturnKind::DeemedResident:
                return deemedResident;
            case ReturnKind::NonResident:
                return nonResident;
            case ReturnKind::Section216:
                return section216;
            case ReturnKind::Section217:
                break;
            }
            return section217;
        }
    };

    // A run of the table's own: its rows, or the forms of one filing of a kind in its order.
    template <typename T>
    struct Run
    {
        const T *first = nullptr;
        std::size_t count = 0;
        const T *begin() const { return first; }
        const T *end() const { return first + count; }
    };
    using Rows = Run<Row>;
    using Forms = Run<ENUMTYPE_FORM>;

    static Rows rows();
    // Open for a form the table does not hold.
    static Filing filing(ReturnKind kind, ENUMTYPE_FORM form);
    // Asked at every pass of a calculation: listed once for each kind.
    static Forms filedBy(ReturnKind kind);
    static Forms refusedBy(ReturnKind kind);
};

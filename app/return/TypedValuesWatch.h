#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class CField;
class CStringField;
class CTaxData_Form;
class IndividualTaxData;

// The values the person typed in a return, as a calculation begins: one the calculation then
// changes, by an assignment or by setting the value itself, is the calculation's from then on and
// loses the person's mark. A value the calculation leaves as typed (a bound it already keeps)
// stays the person's. Only the marked values are looked at, each by its stored bits.
class TypedValuesWatch
{
public:
    explicit TypedValuesWatch(const IndividualTaxData *person);

    // After a pass: the marks of the values the calculation changed go, so that the next pass
    // (its take-back among it) and the save see them as the calculation's.
    void releaseOverwritten();

private:
    struct Watched
    {
        const CTaxData_Form *record;
        int kind;
        int typeId;
        // The marked fields of the record and its worksheets, which live as long as the record.
        std::vector<std::pair<CField *, quint64>> fields;
        // Their texts, held as they were: a text the calculation leaves shares its data still.
        std::vector<std::pair<CStringField *, QString>> texts;
        // The marked fields of its lists of rows, by their place among the rows' fields: a list
        // may make its rows again.
        std::vector<std::pair<quint32, quint64>> rowFields;
    };

    void watch(CTaxData_Form *record);
    static void releaseOverwritten(Watched &watched, CTaxData_Form &record);

    const IndividualTaxData *m_person;
    // By record, for the lookup as the lists are walked again.
    std::vector<Watched> m_records;
};

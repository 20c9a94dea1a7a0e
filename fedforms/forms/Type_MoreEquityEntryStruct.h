#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "ListRowMarks.h"

class MyDataStream;

// One extra share row of Schedule 3 section 132. A plain record: its fields are stored after the
// form's registered fields, not registered with the form.
class Type_MoreEquityEntryStruct
{
public:
    Type_MoreEquityEntryStruct();
    Type_MoreEquityEntryStruct(const Type_MoreEquityEntryStruct &other);
    ~Type_MoreEquityEntryStruct();

    // Copies the values and the person's marks.
    Type_MoreEquityEntryStruct &operator=(const Type_MoreEquityEntryStruct &other);
    // Amounts differ from 0.009 on; texts when they are not the same text.
    bool operator!=(const Type_MoreEquityEntryStruct &other) const;
    // The gain on the full amounts and the claimed twins at claim percentage q.
    void Calculate(double q);
    // The twelve members in order, each as the given file version stores it.
    void Serialize(unsigned version, MyDataStream &ar);
    // The fewest bytes one row takes in a file of that version (all texts empty).
    static qint64 smallestRecordSize(unsigned version);
    // Calls visit with each member the file version stores, in order; false when visit stopped.
    bool visitStored(unsigned version, const ListRowMarks::Visit &visit);

    CFloatField fld_num {};
    CFloatField fld_num_percent {FieldOptions().storedSince(FileVersion::V65858)};
    CStringField fld_name {FieldOptions().maxLength(40)};
    CStringField fld_year {FieldOptions().maxLength(12)};
    CFloatField fld_disposition {};
    CFloatField fld_costbase {};
    CFloatField fld_expenses {};
    CFloatField fld_gain {};
    CFloatField fld_disposition_percent {FieldOptions().storedSince(FileVersion::V65858)};
    CFloatField fld_costbase_percent {FieldOptions().storedSince(FileVersion::V65858)};
    CFloatField fld_expenses_percent {FieldOptions().storedSince(FileVersion::V65858)};
    CFloatField fld_gain_percent {FieldOptions().storedSince(FileVersion::V65858)};

    // Appended by an auto-fill, so that the next one replaces the row instead of adding it again.
    // Copied with the row; not part of the stored record.
    bool m_bAutoFilled = false;

private:
    CField *members(int index);
    const CField *members(int index) const;
};

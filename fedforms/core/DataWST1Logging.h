#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CWSBaseData.h"
#include "EnumTypes.h"

#include <array>

// Federal logging tax credit (s. 127(1)): the logging tax paid to each province that taxes
// logging, British Columbia and Quebec, on income from logging operations there, whatever the
// return's kind. The worksheet holds a row a province.
class DataWST1Logging : public CWSBaseData
{
public:
    // The province of the logging operations, as files of FileVersion::V66088 chose it for
    // their one entry.
    enum LoggingProvince { NotChosen = -1, BritishColumbia = 0, Quebec = 1 };

    // A province's logging income and the logging tax paid to it.
    struct Row
    {
        ENUMTYPE_PROVINCE province;
        CFloatField &income;
        CFloatField &tax;
    };

    // Each row's credit, before the cap on taxable income: the lesser of 2/3 of the logging tax
    // and 6 2/3 % of the logging income (a tax above the income is lowered to it); m_dCredit
    // is their sum.
    int Calculate() override;
    void Serialize(unsigned version, MyDataStream &ar) override;
    std::array<Row, 2> rows();
    std::array<const Row, 2> rows() const;
    // The row of the province, or null where the province taxes no logging.
    const CFloatField *incomeIn(ENUMTYPE_PROVINCE province) const;
    const CFloatField *taxPaidTo(ENUMTYPE_PROVINCE province) const;
    // The one entry of a file before the rows, read into British Columbia's row, moves to
    // Quebec's where it chose Quebec, or chose no province on a Quebec resident's return.
    void placeOlderEntry(ENUMTYPE_PROVINCE residence);

    // s. 127(1)(a) and (b), and the cap on the taxable income.
    static constexpr double taxShare = 2.0 / 3.0;
    static constexpr double incomeRate = 1.0 / 15.0;

    // British Columbia's row, under the keys of the one entry of earlier files.
    CFloatField fld_loggingincome {this, "fld_loggingincome"};
    CFloatField fld_loggingtax {this, "fld_loggingtax"};
    // Read from files of FileVersion::V66088 alone, which it moves into the row it chose.
    CIntField fld_loggingprovince {this,
        "fld_loggingprovince",
        FieldOptions()
            .storedSince(FileVersion::V66088)
            .storedUntil(FileVersion::V66088)
            .defaultValue(LoggingProvince::NotChosen)};
    CFloatField fld_logging_qc_income {
        this, "fld_logging_qc_income", FieldOptions().noEntry().storedSince(FileVersion::V66089)};
    CFloatField fld_logging_qc_tax {
        this, "fld_logging_qc_tax", FieldOptions().noEntry().storedSince(FileVersion::V66089)};

    // The credit of the last calculation; never stored.
    double m_dCredit = 0.0;

private:
    void moveEntryToQuebec();

    // Read from an earlier file that chose no province; never stored.
    bool m_bOlderEntryUnplaced = false;
};

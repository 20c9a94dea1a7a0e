#include "DataWST1Logging.h"

#include "MyDataStream.h"
#include "WorksheetAmounts.h"

#include <algorithm>

std::array<DataWST1Logging::Row, 2> DataWST1Logging::rows()
{
    return {{{Province::BC, fld_loggingincome, fld_loggingtax},
        {Province::QC, fld_logging_qc_income, fld_logging_qc_tax}}};
}

std::array<const DataWST1Logging::Row, 2> DataWST1Logging::rows() const
{
    auto &self = const_cast<DataWST1Logging &>(*this);
    return {{{Province::BC, self.fld_loggingincome, self.fld_loggingtax},
        {Province::QC, self.fld_logging_qc_income, self.fld_logging_qc_tax}}};
}

const CFloatField *DataWST1Logging::incomeIn(ENUMTYPE_PROVINCE province) const
{
    for (const Row &row : rows()) {
        if (row.province == province)
            return &row.income;
    }
    return nullptr;
}

const CFloatField *DataWST1Logging::taxPaidTo(ENUMTYPE_PROVINCE province) const
{
    for (const Row &row : rows()) {
        if (row.province == province)
            return &row.tax;
    }
    return nullptr;
}

int DataWST1Logging::Calculate()
{
    m_dCredit = 0.0;
    for (const Row &row : rows()) {
        double incomePart = 0.0;
        if (row.income.value < 0.0)
            row.income.value = 0.0;
        else
            incomePart = incomeRate * row.income.value;

        // No more tax than income counts; the worksheet then shows the tax lowered to the income.
        resetNegative(row.tax);
        if (row.tax.value > row.income.value)
            row.tax.value = row.income.value;
        m_dCredit += std::min(incomePart, taxShare * row.tax.value);
    }
    return 0;
}

void DataWST1Logging::Serialize(unsigned version, MyDataStream &ar)
{
    CWSBaseData::Serialize(version, ar);
    // The one entry of an earlier file stands in British Columbia's row as read; it moves at the
    // calculation, once the record's marks of who typed it are read too.
    if (!ar.IsLoading() || version >= FileVersion::V66089)
        return;
    if (fld_loggingprovince.value == LoggingProvince::BritishColumbia)
        fld_loggingprovince.value = LoggingProvince::NotChosen;
    else
        m_bOlderEntryUnplaced = true;
}

void DataWST1Logging::placeOlderEntry(ENUMTYPE_PROVINCE residence)
{
    // A choice of Quebec comes only from such a file (the rows took its place), also one read
    // into a copy.
    if (!m_bOlderEntryUnplaced && fld_loggingprovince.value != LoggingProvince::Quebec)
        return;
    m_bOlderEntryUnplaced = false;
    const bool quebec = fld_loggingprovince.value == LoggingProvince::Quebec
        || (fld_loggingprovince.value == LoggingProvince::NotChosen && residence == Province::QC);
    fld_loggingprovince.value = LoggingProvince::NotChosen;
    if (quebec)
        moveEntryToQuebec();
}

void DataWST1Logging::moveEntryToQuebec()
{
    const auto move = [](CFloatField &from, CFloatField &to) {
        to.value = from.value;
        to.setTypedByPerson(from.typedByPerson());
        from.value = 0.0;
        from.setTypedByPerson(false);
    };
    move(fld_loggingincome, fld_logging_qc_income);
    move(fld_loggingtax, fld_logging_qc_tax);
}

#pragma once

#include "CFloatField.h"
#include "CStringField.h"

#include <optional>
#include <set>
#include <string>

// One class of the capital cost allowance table: the class number and its rate in percent.
struct CcaClassRate
{
    double classNumber;
    double ratePercent;
};

// The prescribed CCA classes with their rates, in table order.
extern const CcaClassRate gb_static_CCA_table[];
extern const int gb_static_CCA_table_size;

// One extra CCA row of the business statement; never registered and never stored with a form.
class CCCAClassTable
{
public:
    explicit CCCAClassTable(int version);
    virtual ~CCCAClassTable();

    // The table rate of the class, or 0 when the table has no such class (within 0.009).
    static double GetCCARate(double classNumber);
    // Stores the table rate into rate unless the user overrode it or the table rate is 0; true
    // when it stored. Classes the table lacks keep the rate typed in.
    static bool SetCCARate(double classNumber, bool rateOverridden, double &rate);
    // Whether the class is a prescribed one, a class of the table.
    static bool IsKnownClass(double classNumber);
    // Column 14's relevant factor of the zero-emission vehicle classes 54 to 56, from the year's
    // first-year allowance; 0 for every other class, whose adjustment is typed.
    static double ZeroEmissionRelevantFactor(double classNumber);
    // The UCC adjustment of a zero-emission vehicle class's current-year additions: the additions
    // less the proceeds available to reduce them, times the relevant factor. None for any other
    // class, whose adjustment is typed. Both the income statements and the T777 take it.
    static std::optional<double> ZeroEmissionAdjustment(
        double classNumber, double zeroEmissionAdditions, double proceedsReducingThem);
    // The note of a zero-emission vehicle row with additions and no zero-emission cost in its
    // column: the half-year rule then halves the additions, and the note says where to type.
    // Empty for any other row.
    static CString ZeroEmissionAdditionsNote(int row,
        double classNumber,
        double additions,
        double zeroEmissionAdditions,
        int zeroEmissionColumn);
    // The note of a class 54 row whose additions are more than one zero-emission passenger
    // vehicle's capital cost limit: each vehicle counts only up to the year's limit plus its
    // sales tax. Empty for any other row.
    static CString ZeroEmissionVehicleLimitNote(int row, double classNumber, double additions);
    // Additions of every class but 52 are halved in their first year.
    static bool HasHalfYearRule(double classNumber);

    CStringField fld_class;
    CFloatField fld_amounts[9];
};

// One entry of the built-in industry code table.
struct NaicsInfo
{
    int reserved;
    const char *code;
    const char *description;
};

extern const NaicsInfo global_naics_info[];
extern const int global_naics_info_size;

// The NAICS Canada 2022 codes of the library's resource, read once on first need.
extern std::set<std::string> s_industrycode_list;
extern bool s_industrycode_list_inited;

// Whether a six-character industry code is known: first the built-in table, then the resource.
bool CheckNAICS(const char *code);

#include "CCCAClassTable.h"

#include "FederalYear.h"
#include "FileUtils.h"
#include "MathUtils.h"

#include <algorithm>
#include <cstring>

const CcaClassRate gb_static_CCA_table[] = {
    {1, 4},
    {2, 6},
    {3, 5},
    {4, 6},
    {5, 10},
    {6, 10},
    {7, 15},
    {8, 20},
    {8.1, 33.33},
    {9, 25},
    {10, 30},
    {10.1, 30},
    {11, 35},
    {12, 100},
    {13, 0},
    {14, 0},
    {14.1, 5},
    {15, 0},
    {16, 40},
    {17, 8},
    {18, 60},
    {19, 20},
    {20, 0},
    {21, 0},
    {22, 50},
    {23, 100},
    {24, 0},
    {25, 100},
    {26, 5},
    {27, 0},
    {28, 30},
    {29, 0},
    {30, 40},
    {31, 5},
    {32, 10},
    {33, 15},
    {34, 0},
    {35, 7},
    {36, 0},
    {37, 15},
    {38, 30},
    {39, 25},
    {40, 30},
    {41, 25},
    {42, 12},
    {43, 30},
    {43.1, 30},
    {43.2, 50},
    {44, 25},
    {45, 45},
    {46, 30},
    {47, 8},
    {48, 15},
    {49, 8},
    {50, 55},
    {51, 6},
    {52, 100},
    {53, 50},
    {54, 30},
    {55, 40},
    {56, 30},
};
const int gb_static_CCA_table_size
    = int(sizeof gb_static_CCA_table / sizeof gb_static_CCA_table[0]);

namespace {

constexpr int kClassTextLength = 10;

// A class's amounts are shown, not typed, and stored from the version its table came in.
constexpr FieldOptions amountOptions(int version)
{
    return FieldOptions().noEntry().storedSince(unsigned(version));
}

bool sameClass(double a, double b)
{
    return amountsEqual(a, b);
}

} // namespace

CCCAClassTable::CCCAClassTable(int version)
    : fld_class(FieldOptions().storedSince(unsigned(version)).maxLength(kClassTextLength))
    , fld_amounts {
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
          CFloatField {amountOptions(version)},
      }
{ }

CCCAClassTable::~CCCAClassTable() = default;

double CCCAClassTable::GetCCARate(double classNumber)
{
    for (int i = 0; i < gb_static_CCA_table_size; ++i) {
        if (sameClass(gb_static_CCA_table[i].classNumber, classNumber))
            return gb_static_CCA_table[i].ratePercent;
    }
    return 0.0;
}

bool CCCAClassTable::SetCCARate(double classNumber, bool rateOverridden, double &rate)
{
    if (rateOverridden)
        return false;
    const double tableRate = GetCCARate(classNumber);
    if (isZeroAmount(tableRate))
        return false;
    rate = tableRate;
    return true;
}

bool CCCAClassTable::IsKnownClass(double classNumber)
{
    for (int i = 0; i < gb_static_CCA_table_size; ++i) {
        if (sameClass(gb_static_CCA_table[i].classNumber, classNumber))
            return true;
    }
    return false;
}

double CCCAClassTable::ZeroEmissionRelevantFactor(double classNumber)
{
    for (const double zeroEmission : {54.0, 55.0, 56.0}) {
        if (!sameClass(zeroEmission, classNumber))
            continue;
        // The factor that lifts the class's rate on the net addition to the first-year allowance:
        // 2 1/3 at 30 %, 1.5 at 40 % for a full write-off.
        const double rate = GetCCARate(zeroEmission);
        return std::max(0.0, CurrentFederalYear.zeroEmissionFirstYearPercent / rate - 1.0);
    }
    return 0.0;
}

std::optional<double> CCCAClassTable::ZeroEmissionAdjustment(
    double classNumber, double zeroEmissionAdditions, double proceedsReducingThem)
{
    const double factor = ZeroEmissionRelevantFactor(classNumber);
    if (factor <= 0.0)
        return std::nullopt;
    return (zeroEmissionAdditions - proceedsReducingThem) * factor;
}

CString CCCAClassTable::ZeroEmissionAdditionsNote(int row,
    double classNumber,
    double additions,
    double zeroEmissionAdditions,
    int zeroEmissionColumn)
{
    if (ZeroEmissionRelevantFactor(classNumber) <= 0.0 || !isPositiveAmount(additions)
        || !isZeroAmount(zeroEmissionAdditions))
        return CString();
    return CString::asprintf(
        "Area A, row %d (class %g): column %d is empty, so the half-year rule applies to the "
        "additions of column 3. Enter the cost of the zero-emission vehicles in column %d to "
        "claim their first-year allowance.",
        row,
        classNumber,
        zeroEmissionColumn,
        zeroEmissionColumn);
}

CString CCCAClassTable::ZeroEmissionVehicleLimitNote(int row, double classNumber, double additions)
{
    const double ceiling = CurrentFederalYear.zeroEmissionPassengerVehicleCeiling;
    if (!isPositiveAmount(ceiling) || !sameClass(classNumber, 54)
        || !amountExceeds(additions, ceiling))
        return CString();
    const QString limit = formatMoney(ceiling, 0, MoneyGrouping::Thousands);
    return CString(QStringLiteral("Area A, row %1 (class 54): its additions of %2 are more than "
                                  "$%3. The capital cost of each zero-emission passenger vehicle "
                                  "counts only up to $%3 plus the GST/HST and PST on it: enter "
                                  "each vehicle at no more than that.")
                       .arg(row)
                       .arg(formatMoney(additions, 2, MoneyGrouping::Thousands), limit));
}

bool CCCAClassTable::HasHalfYearRule(double classNumber)
{
    return !sameClass(classNumber, 52);
}

const NaicsInfo global_naics_info[] = {
    {0, "541310", "Architectural services"},
    {0, "541215", ""},
    {0, "541350", ""},
    {0, "541340", ""},
    {0, "541330", ""},
    {0, "523990", ""},
    {0, "541360", ""},
    {0, "621600", "Home health care services"},
    {0, "541320", ""},
    {0, "621500", ""},
    {0, "541212", ""},
    {0, "621210", ""},
    {0, "541110", ""},
    {0, "621330", ""},
    {0, "541120", ""},
    {0, "621300", ""},
    {0, "621110", ""},
    {0, "621400", ""},
    {0, "541700", ""},
    {0, "541400", ""},
    {0, "541370", ""},
    {0, "541213", "Tax preparation services"},
    {0, "541380", ""},
    {0, "541940", ""},
    {0, "541990", ""},
    {0, "621900", ""},
    {0, "541190", ""},
    {0, "541900", ""},
    {0, "441100", ""},
    {0, "441300", ""},
    {0, "447110", ""},
    {0, "441200", ""},
    {0, "447190", ""},
    {0, "454300", ""},
    {0, "454110", ""},
    {0, "454210", ""},
    {0, "445310", ""},
    {0, "445120", ""},
    {0, "445200", ""},
    {0, "445110", ""},
    {0, "442110", ""},
    {0, "442200", ""},
    {0, "443100", ""},
    {0, "443146", ""},
    {0, "451310", ""},
    {0, "443145", ""},
    {0, "448100", ""},
    {0, "452110", ""},
    {0, "453110", ""},
    {0, "453220", ""},
    {0, "444130", ""},
    {0, "446100", ""},
    {0, "451120", ""},
    {0, "444110", ""},
    {0, "448300", ""},
    {0, "444200", ""},
    {0, "451140", ""},
    {0, "453210", ""},
    {0, "444190", ""},
    {0, "452900", ""},
    {0, "453900", ""},
    {0, "444120", ""},
    {0, "446110", ""},
    {0, "451220", ""},
    {0, "451130", ""},
    {0, "448210", ""},
    {0, "451110", ""},
    {0, "453310", ""},
    {0, "722320", ""},
    {0, "722410", ""},
    {0, "722310", ""},
    {0, "722511", ""},
    {0, "722512", ""},
    {0, "722330", ""},
    {0, "721310", ""},
    {0, "721200", ""},
    {0, "721100", ""},
    {0, "115210", ""},
    {0, "115110", ""},
    {0, "541611", ""},
    {0, "541800", ""},
    {0, "561400", ""},
    {0, "541514", ""},
    {0, "518210", ""},
    {0, "561300", ""},
    {0, "541620", ""},
    {0, "561210", ""},
    {0, "541612", ""},
    {0, "519130", ""},
    {0, "561600", ""},
    {0, "551100", ""},
    {0, "561110", ""},
    {0, "562900", ""},
    {0, "561500", ""},
    {0, "541515", ""},
    {0, "562110", ""},
    {0, "562210", ""},
    {0, "561900", ""},
    {0, "541619", ""},
    {0, "541690", ""},
    {0, "541870", ""},
    {0, "511100", ""},
    {0, "515210", ""},
    {0, "515100", ""},
    {0, "517410", ""},
    {0, "511211", ""},
    {0, "517100", ""},
    {0, "517210", ""},
    {0, "519100", ""},
    {0, "517910", ""},
    {0, "511212", ""},
    {0, "624410", ""},
    {0, "624200", ""},
    {0, "611600", ""},
    {0, "624100", ""},
    {0, "611710", ""},
    {0, "623000", ""},
    {0, "611000", ""},
    {0, "624310", ""},
    {0, "611690", ""},
    {0, "711410", ""},
    {0, "713100", ""},
    {0, "713200", ""},
    {0, "712100", ""},
    {0, "711213", ""},
    {0, "711500", ""},
    {0, "519130", ""},
    {0, "512120", ""},
    {0, "512130", ""},
    {0, "512110", ""},
    {0, "711100", ""},
    {0, "512190", ""},
    {0, "711300", ""},
    {0, "512200", ""},
    {0, "711319", ""},
    {0, "711211", ""},
    {0, "713900", ""},
    {0, "812900", ""},
    {0, "711218", ""},
    {0, "524291", ""},
    {0, "522000", ""},
    {0, "524210", ""},
    {0, "533110", ""},
    {0, "531120", ""},
    {0, "531190", ""},
    {0, "531112", ""},
    {0, "531320", ""},
    {0, "531212", ""},
    {0, "531211", ""},
    {0, "531310", ""},
    {0, "523000", ""},
    {0, "531130", ""},
    {0, "524299", ""},
    {0, "531390", ""},
    {0, "561740", ""},
    {0, "812300", ""},
    {0, "812200", ""},
    {0, "812100", ""},
    {0, "624120", ""},
    {0, "811412", ""},
    {0, "811121", ""},
    {0, "811112", ""},
    {0, "811122", ""},
    {0, "811192", ""},
    {0, "811310", ""},
    {0, "811210", ""},
    {0, "811430", ""},
    {0, "811111", ""},
    {0, "811411", ""},
    {0, "811420", ""},
    {0, "811199", ""},
    {0, "811119", ""},
    {0, "811490", ""},
    {0, "481000", ""},
    {0, "485510", ""},
    {0, "492110", ""},
    {0, "483100", ""},
    {0, "488500", ""},
    {0, "484100", ""},
    {0, "483200", ""},
    {0, "485210", ""},
    {0, "485320", ""},
    {0, "492200", ""},
    {0, "491110", ""},
    {0, "482100", ""},
    {0, "487110", ""},
    {0, "487990", ""},
    {0, "487210", ""},
    {0, "485410", ""},
    {0, "484200", ""},
    {0, "488100", ""},
    {0, "488210", ""},
    {0, "488400", ""},
    {0, "488300", ""},
    {0, "485310", ""},
    {0, "485110", ""},
    {0, "493100", ""},
    {0, "488990", ""},
    {0, "485990", ""},
    {0, "532100", ""},
    {0, "532400", ""},
    {0, "532200", ""},
    {0, "532310", ""},
    {0, "561722", ""},
    {0, "541920", ""},
    {0, "814110", ""},
    {0, "813000", ""},
    {0, "561700", ""},
    {0, "561510", ""},
    {0, "313111", ""},
    {0, "313112", ""},
    {0, "313113", ""},
    {0, "313114", ""},
    {0, "323113", ""},
};
const int global_naics_info_size = int(sizeof global_naics_info / sizeof global_naics_info[0]);

std::set<std::string> s_industrycode_list;
bool s_industrycode_list_inited = false;

bool CheckNAICS(const char *code)
{
    constexpr size_t kCodeLength = 6;
    if (!code || std::strlen(code) != kCodeLength)
        return false;
    for (int i = 0; i < global_naics_info_size; ++i) {
        if (std::strcmp(global_naics_info[i].code, code) == 0)
            return true;
    }
    if (!s_industrycode_list_inited) {
        // Read once per process, found or not.
        ReadNumberFromLineBeginIntoAList(CString(":/misc/NAICS-2022.txt"), s_industrycode_list);
        s_industrycode_list_inited = true;
    }
    return s_industrycode_list.count(code) > 0;
}

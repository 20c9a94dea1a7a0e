#include "CPostCodeInfo.h"

#include <gtest/gtest.h>

TEST(CPostCodeInfo, gives_the_province_of_each_first_letter)
{
    const struct
    {
        const char *code;
        ENUMTYPE_PROVINCE prov;
    } cases[] = {
        {"A1C 5M2", Province::NL},
        {"B3H 1A1", Province::NS},
        {"C1A 4P3", Province::PE},
        {"E1C 4M3", Province::NB},
        {"G1R 4P5", Province::QC},
        {"H2Y 1C6", Province::QC},
        {"J8X 3X7", Province::QC},
        {"K1A 0B1", Province::ON},
        {"L5B 1M2", Province::ON},
        {"M5V 3L9", Province::ON},
        {"N6A 3K7", Province::ON},
        {"P3E 2C6", Province::ON},
        {"R3C 4T3", Province::MB},
        {"S4P 3V7", Province::SK},
        {"T5J 2R7", Province::AB},
        {"V8W 9E1", Province::BC},
        {"Y1A 2C6", Province::YT},
        // X is shared: Nunavut's and the Northwest Territories' sortation areas.
        {"X0A 0H0", Province::NU},
        {"X0B 0C0", Province::NU},
        {"X0C 0A0", Province::NU},
        {"X0E 0P0", Province::NT},
        {"X0G 0A0", Province::NT},
        {"X1A 2L9", Province::NT},
        {"X1A", Province::NT}, // callers may pass the first three characters only
        {"x0a", Province::NU},
        {"  t5j", Province::AB},
        {"X2A 1A1", Province::None}, // no such area
        {"X0", Province::None},
        {"D1A 1A1", Province::None},
        {"Z1A 1A1", Province::None},
        {"90210", Province::None},
        {"", Province::None},
    };
    const CPostCodeInfo *info = CPostCodeInfo::GetInstance();
    for (const auto &c : cases)
        EXPECT_EQ(info->ProvFromPostCode(c.code), c.prov) << c.code;
    EXPECT_EQ(info->ProvFromPostCode(nullptr), Province::None);
    EXPECT_EQ(CPostCodeInfo::GetInstance(), info);
}

TEST(CPostCodeInfo, tells_whether_a_code_belongs_to_a_province)
{
    const CPostCodeInfo *info = CPostCodeInfo::GetInstance();
    EXPECT_TRUE(info->IsPostCodeFromProv("X0A 0H0", Province::NU));
    EXPECT_FALSE(info->IsPostCodeFromProv("X0A 0H0", Province::NT));
    EXPECT_TRUE(info->IsPostCodeFromProv("X1A 2L9", Province::NT));
    EXPECT_FALSE(info->IsPostCodeFromProv("X1A 2L9", Province::NU));
    EXPECT_TRUE(info->IsPostCodeFromProv("k1a 0b1", Province::ON));
    EXPECT_FALSE(info->IsPostCodeFromProv("K1A 0B1", Province::QC));
    EXPECT_FALSE(info->IsPostCodeFromProv("", Province::None));
    EXPECT_FALSE(info->IsPostCodeFromProv("D1A 1A1", Province::None));
}

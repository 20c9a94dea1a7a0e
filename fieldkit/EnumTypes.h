#pragma once

// Ids shared by the program and every library. They are plain ints so that callers can pass
// literals (an attribute of 0, a form id of 60) without casts.

#include <type_traits>

using ENUMTYPE_FORM = int;
using ENUMTYPE_SLIP = int;
using ENUMTYPE_TAXWIZARD = int;
using ENUMTYPE_PROVINCE = int;
using ENUMTYPE_FIELD_ATTR = int;
using ENUMTYPE_MARITAL_STATUS = int;

// Form ids, named after the constant names of the global form table (a test holds the two
// together). X(name, id) for each id of the table.
#define QUILLORA_FORM_IDS(X)                                                                       \
    X(T1, 1)                                                                                       \
    X(UNUSED_2, 2)                                                                                 \
    X(SCH2, 3)                                                                                     \
    X(SCH3, 4)                                                                                     \
    X(SCH4, 5)                                                                                     \
    X(SCH5, 6)                                                                                     \
    X(SCH7, 7)                                                                                     \
    X(SCH8, 8)                                                                                     \
    X(SCH9, 9)                                                                                     \
    X(RETIRED_10, 10)                                                                              \
    X(SCH11, 11)                                                                                   \
    X(T776, 12)                                                                                    \
    X(T778, 13)                                                                                    \
    X(T929, 14)                                                                                    \
    X(T1163, 15)                                                                                   \
    X(RETIRED_16, 16)                                                                              \
    X(T1172, 17)                                                                                   \
    X(T1212, 18)                                                                                   \
    X(RETIRED_19, 19)                                                                              \
    X(T2038, 20)                                                                                   \
    X(T2042, 21)                                                                                   \
    X(RETIRED_22, 22)                                                                              \
    X(T2204, 23)                                                                                   \
    X(ON428, 24)                                                                                   \
    X(ON479, 25)                                                                                   \
    X(ON_S2, 26)                                                                                   \
    X(ON_S11, 27)                                                                                  \
    X(GST370, 28)                                                                                  \
    X(T1206, 29)                                                                                   \
    X(T626, 30)                                                                                    \
    X(T691, 31)                                                                                    \
    X(T936, 32)                                                                                    \
    X(RETIRED_33, 33)                                                                              \
    X(RETIRED_34, 34)                                                                              \
    X(T2209, 35)                                                                                   \
    X(RETIRED_36, 36)                                                                              \
    X(T2017, 37)                                                                                   \
    X(T5013_PARTNERSHIP, 38)                                                                       \
    X(T1A, 39)                                                                                     \
    X(T657, 40)                                                                                    \
    X(BC428, 41)                                                                                   \
    X(BC479, 42)                                                                                   \
    X(BC_S2, 43)                                                                                   \
    X(BC_S11, 44)                                                                                  \
    X(AB428, 45)                                                                                   \
    X(RETIRED_46, 46)                                                                              \
    X(AB_S2, 47)                                                                                   \
    X(AB_S11, 48)                                                                                  \
    X(T2222, 49)                                                                                   \
    X(T1231, 50)                                                                                   \
    X(T2121, 51)                                                                                   \
    X(T1DD, 52)                                                                                    \
    X(RC71, 53)                                                                                    \
    X(RETIRED_54, 54)                                                                              \
    X(T5004, 55)                                                                                   \
    X(FIN542, 56)                                                                                  \
    X(CPT20, 57)                                                                                   \
    X(T1219_ON, 58)                                                                                \
    X(T777, 59)                                                                                    \
    X(MB428, 60)                                                                                   \
    X(MB479, 61)                                                                                   \
    X(NB428, 62)                                                                                   \
    X(NL428, 63)                                                                                   \
    X(NL_S2, 64)                                                                                   \
    X(NL_S11, 65)                                                                                  \
    X(NT428, 66)                                                                                   \
    X(NT479, 67)                                                                                   \
    X(NT_S2, 68)                                                                                   \
    X(NT_S11, 69)                                                                                  \
    X(NS428, 70)                                                                                   \
    X(NS479, 71)                                                                                   \
    X(NS_S2, 72)                                                                                   \
    X(NS_S11, 73)                                                                                  \
    X(NU428, 74)                                                                                   \
    X(NU479, 75)                                                                                   \
    X(NU_S2, 76)                                                                                   \
    X(NU_S11, 77)                                                                                  \
    X(PE428, 78)                                                                                   \
    X(PE_S2, 79)                                                                                   \
    X(PE_S11, 80)                                                                                  \
    X(SK428, 81)                                                                                   \
    X(SK_S2, 82)                                                                                   \
    X(SK_S11, 83)                                                                                  \
    X(YT428, 84)                                                                                   \
    X(YT432, 85)                                                                                   \
    X(YT479, 86)                                                                                   \
    X(T1241, 87)                                                                                   \
    X(T1237, 88)                                                                                   \
    X(T1219, 89)                                                                                   \
    X(MB_S2, 90)                                                                                   \
    X(MB_S11, 91)                                                                                  \
    X(TL2, 92)                                                                                     \
    X(T1KS, 93)                                                                                    \
    X(NB_S2, 94)                                                                                   \
    X(NB_S11, 95)                                                                                  \
    X(T183, 96)                                                                                    \
    X(T1153, 97)                                                                                   \
    X(T1256, 98)                                                                                   \
    X(T1258, 99)                                                                                   \
    X(T79, 100)                                                                                    \
    X(T1135, 101)                                                                                  \
    X(T1M, 102)                                                                                    \
    X(T1223, 103)                                                                                  \
    X(RETIRED_104, 104)                                                                            \
    X(T746, 105)                                                                                   \
    X(T1221, 106)                                                                                  \
    X(T1229, 107)                                                                                  \
    X(T1272, 108)                                                                                  \
    X(RETIRED_109, 109)                                                                            \
    X(YT_S2, 110)                                                                                  \
    X(YT_S11, 111)                                                                                 \
    X(T1285, 112)                                                                                  \
    X(T1170, 113)                                                                                  \
    X(T4164, 114)                                                                                  \
    X(T1284, 115)                                                                                  \
    X(T1ADJ, 116)                                                                                  \
    X(T1013, 117)                                                                                  \
    X(T1032, 118)                                                                                  \
    X(SCH6, 119)                                                                                   \
    X(T1005, 120)                                                                                  \
    X(T1014, 121)                                                                                  \
    X(T1014_1, 122)                                                                                \
    X(RETIRED_123, 123)                                                                            \
    X(T2205, 124)                                                                                  \
    X(T2125, 125)                                                                                  \
    X(MB428_A, 126)                                                                                \
    X(SK479, 127)                                                                                  \
    X(T1129, 128)                                                                                  \
    X(T1297, 129)                                                                                  \
    X(T1256_1, 130)                                                                                \
    X(T2125_COMMISSION, 131)                                                                       \
    X(T1299, 132)                                                                                  \
    X(SCH12_MHRTC, 133)                                                                            \
    X(T1317, 134)                                                                                  \
    X(T1232, 135)                                                                                  \
    X(RC267, 136)                                                                                  \
    X(RC268, 137)                                                                                  \
    X(RC269, 138)                                                                                  \
    X(SCH13, 139)                                                                                  \
    X(ON_BEN, 140)                                                                                 \
    X(RETIRED_141, 141)                                                                            \
    X(ON_S12, 142)                                                                                 \
    X(BC_S12, 143)                                                                                 \
    X(RC360, 144)                                                                                  \
    X(RC359, 145)                                                                                  \
    X(T1014_2, 146)                                                                                \
    X(T2091, 147)                                                                                  \
    X(RC381, 148)                                                                                  \
    X(RC383, 149)                                                                                  \
    X(SCH8_14, 150)                                                                                \
    X(UNUSED_151, 151)                                                                             \
    X(T1256_2, 152)                                                                                \
    X(NB_S12, 153)                                                                                 \
    X(RETIRED_154, 154)                                                                            \
    X(RETIRED_155, 155)                                                                            \
    X(T2203, 156)                                                                                  \
    X(SCH12, 157)                                                                                  \
    X(RETIRED_158, 158)                                                                            \
    X(T1KS_REFILE, 159)                                                                            \
    X(T1255, 160)                                                                                  \
    X(T1159, 161)                                                                                  \
    X(RETIRED_162, 162)                                                                            \
    X(RETIRED_163, 163)                                                                            \
    X(RETIRED_164, 164)                                                                            \
    X(T1KS_PRIORYEAR, 165)                                                                         \
    X(UNUSED_166, 166)                                                                             \
    X(SCHA_B, 167)                                                                                 \
    X(SCHC, 168)                                                                                   \
    X(ON428_A, 169)                                                                                \
    X(ON479_A, 170)                                                                                \
    X(T90, 171)                                                                                    \
    X(YT_S14, 172)                                                                                 \
    X(T224, 173)                                                                                   \
    X(T225, 174)                                                                                   \
    X(RETIRED_175, 175)                                                                            \
    X(RETIRED_176, 176)                                                                            \
    X(T1134, 177)                                                                                  \
    X(RETIRED_178, 178)                                                                            \
    X(T777S, 179)                                                                                  \
    X(RETIRED_180, 180)                                                                            \
    X(T185, 181)                                                                                   \
    X(RETIRED_182, 182)                                                                            \
    X(RETIRED_183, 183)                                                                            \
    X(RC59, 184)                                                                                   \
    X(RC59X, 185)                                                                                  \
    X(T1044, 186)                                                                                  \
    X(RETIRED_187, 187)                                                                            \
    X(NL479, 188)                                                                                  \
    X(SK_S12, 189)                                                                                 \
    X(RETIRED_190, 190)                                                                            \
    X(RETIRED_191, 191)                                                                            \
    X(RETIRED_192, 192)                                                                            \
    X(T2043, 193)                                                                                  \
    X(RETIRED_194, 194)                                                                            \
    X(RETIRED_195, 195)                                                                            \
    X(RETIRED_196, 196)                                                                            \
    X(RETIRED_197, 197)                                                                            \
    X(T1B, 198)                                                                                    \
    X(T2039, 199)                                                                                  \
    X(RETIRED_200, 200)                                                                            \
    X(RETIRED_201, 201)                                                                            \
    X(RETIRED_202, 202)                                                                            \
    X(RETIRED_203, 203)                                                                            \
    X(RETIRED_204, 204)                                                                            \
    X(SCH15, 205)                                                                                  \
    X(T1279, 206)                                                                                  \
    X(T1248_SCHD, 207)                                                                             \
    X(T1356, 208)

// The forms a return may hold several of (the form table's multiple flag; a test holds the two
// together): rental, farming, fishing, business and employment statements, partnerships, foreign
// tax credits per country and principal residence designations.
#define QUILLORA_MULTIPLE_FORMS(X)                                                                 \
    X(T776)                                                                                        \
    X(T1163)                                                                                       \
    X(T2042)                                                                                       \
    X(T2209)                                                                                       \
    X(T5013_PARTNERSHIP)                                                                           \
    X(T2121)                                                                                       \
    X(T777)                                                                                        \
    X(TL2)                                                                                         \
    X(T2125)                                                                                       \
    X(T2125_COMMISSION)                                                                            \
    X(T2091)                                                                                       \
    X(T1255)

namespace Form {
constexpr ENUMTYPE_FORM None = 0;

// The id of a form a return may hold several of. The lookups of the one form of a kind refuse
// it: a question about such forms says whether it is about any of them, each or all together.
// It keeps its type in a variable or a list, and becomes a plain id only where the code says so
// (.id), so no lookup of the one form meets it unseen.
struct Multiple
{
    ENUMTYPE_FORM id;
    friend constexpr bool operator==(Multiple kind, ENUMTYPE_FORM other)
    {
        return kind.id == other;
    }
    friend constexpr bool operator==(ENUMTYPE_FORM other, Multiple kind)
    {
        return kind.id == other;
    }
    friend constexpr bool operator!=(Multiple kind, ENUMTYPE_FORM other)
    {
        return kind.id != other;
    }
    friend constexpr bool operator!=(ENUMTYPE_FORM other, Multiple kind)
    {
        return kind.id != other;
    }
    friend constexpr bool operator==(Multiple kind, Multiple other) { return kind.id == other.id; }
    friend constexpr bool operator!=(Multiple kind, Multiple other) { return kind.id != other.id; }
};

// The plain id of such a kind kept where a question about its first form is asked later (a
// forward link shows the first form of its kind).
constexpr ENUMTYPE_FORM firstOf(Multiple kind)
{
    return kind.id;
}

// The kind asked by a question that means the same of a kind of one form and of a kind of
// several: whether the return holds any, how many, the first, each, or one by its unique id.
struct Kind
{
    constexpr Kind(ENUMTYPE_FORM plain)
        : id(plain)
    { }
    constexpr Kind(Multiple kind)
        : id(kind.id)
    { }
    ENUMTYPE_FORM id;
};

// A form entry's unique id, a type of its own so that no flag or count passes for one.
struct UniqueId
{
    constexpr explicit UniqueId(int number)
        : value(number)
    { }
    int value;
};

constexpr bool holdsSeveral(ENUMTYPE_FORM id)
{
    // The plain numbers by name, seen only here: everywhere else a kind of several is named
    // by its own type.
    enum Number : ENUMTYPE_FORM {
#define QUILLORA_FORM_NUMBER(name, number) name = number,
        QUILLORA_FORM_IDS(QUILLORA_FORM_NUMBER)
#undef QUILLORA_FORM_NUMBER
    };
    switch (id) {
#define QUILLORA_HOLDS_SEVERAL(name) case Number::name:
        QUILLORA_MULTIPLE_FORMS(QUILLORA_HOLDS_SEVERAL)
#undef QUILLORA_HOLDS_SEVERAL
        return true;
    default:
        return false;
    }
}

template <ENUMTYPE_FORM id>
using IdOf = std::conditional_t<holdsSeveral(id), Multiple, ENUMTYPE_FORM>;

#define QUILLORA_FORM_ID(name, id) constexpr IdOf<id> name {id};
QUILLORA_FORM_IDS(QUILLORA_FORM_ID)
#undef QUILLORA_FORM_ID
} // namespace Form

namespace Province {
constexpr ENUMTYPE_PROVINCE None = 0;
constexpr ENUMTYPE_PROVINCE AB = 1;
constexpr ENUMTYPE_PROVINCE BC = 2;
constexpr ENUMTYPE_PROVINCE MB = 3;
constexpr ENUMTYPE_PROVINCE NB = 4;
constexpr ENUMTYPE_PROVINCE NL = 5;
constexpr ENUMTYPE_PROVINCE NS = 6;
constexpr ENUMTYPE_PROVINCE NT = 7;
constexpr ENUMTYPE_PROVINCE NU = 8;
constexpr ENUMTYPE_PROVINCE ON = 9;
constexpr ENUMTYPE_PROVINCE PE = 10;
constexpr ENUMTYPE_PROVINCE QC = 11;
constexpr ENUMTYPE_PROVINCE SK = 12;
constexpr ENUMTYPE_PROVINCE YT = 13;
constexpr ENUMTYPE_PROVINCE NonResident = 14;
constexpr ENUMTYPE_PROVINCE Section216 = 15;
constexpr ENUMTYPE_PROVINCE Section217 = 16;
// The provinces and territories, AB to YT in table order; the jurisdictions after them are
// returns of non-residents.
constexpr ENUMTYPE_PROVINCE First = AB;
constexpr ENUMTYPE_PROVINCE Last = YT;
constexpr int Count = 17;
} // namespace Province

namespace Slip {
constexpr ENUMTYPE_SLIP T4 = 1;
constexpr ENUMTYPE_SLIP T4A = 2;
constexpr ENUMTYPE_SLIP T4AP = 3;
constexpr ENUMTYPE_SLIP T4RSP = 4;
constexpr ENUMTYPE_SLIP T4E = 5;
constexpr ENUMTYPE_SLIP T4AOAS = 6;
constexpr ENUMTYPE_SLIP T4RIF = 7;
constexpr ENUMTYPE_SLIP T5 = 8;
constexpr ENUMTYPE_SLIP T3 = 9;
constexpr ENUMTYPE_SLIP T5003 = 10;
constexpr ENUMTYPE_SLIP T5007 = 11;
constexpr ENUMTYPE_SLIP T5013 = 13;
constexpr ENUMTYPE_SLIP T4PS = 14;
constexpr ENUMTYPE_SLIP T4ARCA = 15;
constexpr ENUMTYPE_SLIP T5006 = 16;
constexpr ENUMTYPE_SLIP RC62 = 17;
constexpr ENUMTYPE_SLIP RC210 = 18;
// Downloaded only: the auto-fill reads them and keeps no slip of their kind.
constexpr ENUMTYPE_SLIP T5008 = 19;
constexpr ENUMTYPE_SLIP RRSPReceipt = 20;
constexpr ENUMTYPE_SLIP MBShelter = 21;
constexpr ENUMTYPE_SLIP PRPP = 22;
constexpr ENUMTYPE_SLIP T1204 = 23;
constexpr ENUMTYPE_SLIP NR4 = 24;
constexpr ENUMTYPE_SLIP T2202 = 25;
constexpr ENUMTYPE_SLIP T4FHSA = 26;
constexpr int Last = 26;
} // namespace Slip

namespace TaxWizard {
constexpr ENUMTYPE_TAXWIZARD General = 1;
constexpr ENUMTYPE_TAXWIZARD LastYearAmounts = 2;
constexpr ENUMTYPE_TAXWIZARD Dependants = 3;
constexpr ENUMTYPE_TAXWIZARD MedicalExpenses = 4;
constexpr ENUMTYPE_TAXWIZARD RRSP = 5;
constexpr ENUMTYPE_TAXWIZARD Provincial = 6;
constexpr int Last = 6;
} // namespace TaxWizard

namespace FieldAttr {
constexpr ENUMTYPE_FIELD_ATTR Normal = 0;
// Amounts that the prior-year roll-over keeps (the slips' ownership percentages, for example).
constexpr ENUMTYPE_FIELD_ATTR Keep = 1;
} // namespace FieldAttr

namespace MaritalStatus {
constexpr ENUMTYPE_MARITAL_STATUS NotAnswered = -1;
constexpr ENUMTYPE_MARITAL_STATUS Married = 0;
constexpr ENUMTYPE_MARITAL_STATUS CommonLaw = 1;
constexpr ENUMTYPE_MARITAL_STATUS Widowed = 2;
constexpr ENUMTYPE_MARITAL_STATUS Divorced = 3;
constexpr ENUMTYPE_MARITAL_STATUS Separated = 4;
constexpr ENUMTYPE_MARITAL_STATUS Single = 5;
} // namespace MaritalStatus

namespace FileVersion {
// Versions of the return-file records: 65536 is the first, Current the one this edition writes.
constexpr unsigned First = 65536;
constexpr unsigned Current = 66092;
constexpr unsigned LastPossible = 268435455;
// Later versions, each named by its number and by what it brought: the fields that are stored
// from it on, or the part of the record that follows in the records after it.
constexpr unsigned V65537 = 65537; // fields of Schedule 3, Schedule 7, T929
constexpr unsigned V65590 = 65590; // ON428 medical expense worksheet lines
constexpr unsigned V65594 = 65594; // T4 box_46
constexpr unsigned V65595 = 65595; // T4 box_42
constexpr unsigned V65596 = 65596; // T4 box_39
constexpr unsigned V65601 = 65601; // T4 box_41
constexpr unsigned V65607 = 65607; // T4 box_bOverwrite_box_24 and 2 more; T4RSP box_27
constexpr unsigned V65608 = 65608; // T4 box_ei_exempted
constexpr unsigned V65617 = 65617; // Schedule 3 fld_ws_174_fromslips and 1 more
constexpr unsigned V65619 = 65619; // fields of T5, T5013, T1159
constexpr unsigned V65638 = 65638; // T5 box_15 and 3 more
constexpr unsigned V65665 = 65665; // Schedule 3 fld_moreentry and 1 more
constexpr unsigned V65689 = 65689; // T4 box_38
constexpr unsigned V65694 = 65694; // T5007 box_14
constexpr unsigned V65696 = 65696; // T4RSP box_title
constexpr unsigned V65700 = 65700; // T4AOAS box_title; T5003 box_title; T5007 box_title and 1 more
constexpr unsigned V65704 = 65704; // T5 box_14
constexpr unsigned V65712 = 65712; // T2209_2036 fld_bFromNonRealProperty
constexpr unsigned V65715 = 65715; // notes follow the slips in later records
constexpr unsigned V65728 = 65728; // T4 box_43
constexpr unsigned V65729 = 65729; // T4 box_30
constexpr unsigned V65730 = 65730; // T929 fld_9a and 4 more
constexpr unsigned V65731 = 65731; // T929 fld_8a
constexpr unsigned V65732 = 65732; // T4 box_40 and 1 more
constexpr unsigned V65738 = 65738; // T1219-ON fld_b4_line123_T691 and 1 more
constexpr unsigned V65740 = 65740; // T1163 fld_iContactProv
constexpr unsigned V65746 = 65746; // medical expenses of dependants
constexpr unsigned V65748 = 65748; // T79 fld_1 and 22 more
constexpr unsigned V65752 = 65752; // T2222 fld_iprov_1 and 11 more
constexpr unsigned V65754 = 65754; // T4 box_31 and 1 more
constexpr unsigned V65775 = 65775; // Schedule 3 fld_ws_Adjb4F199
constexpr unsigned V65776 = 65776; // the barcode block follows the notes in later records
constexpr unsigned V65780 = 65780; // T5 box_percent
constexpr unsigned V65782 = 65782; // T4 box_29 and 1 more
constexpr unsigned V65784 = 65784; // T4 box_77
constexpr unsigned V65787 = 65787; // Schedule 3 fld_107_percent and 8 more
constexpr unsigned V65808 = 65808; // T1KS fld_CAN_emp_amt
constexpr unsigned V65809 = 65809; // T4 box_55
constexpr unsigned V65810 = 65810; // T5 box_24 and 2 more
constexpr unsigned V65813 = 65813; // T1 fld_5378
constexpr unsigned V65815 = 65815; // Schedule 3 fld_13200_fromT1170 and 1 more
constexpr unsigned V65817 = 65817; // T4 box_fisher_related and 6 more
constexpr unsigned V65826 = 65826; // T1219-ON fld_part2_reduce and 3 more
constexpr unsigned V65828 = 65828; // T2222 fld_ZoneA_Days and 186 more
constexpr unsigned V65831 = 65831; // T4PS box_24 and 3 more
constexpr unsigned V65832 = 65832; // T5003 box_3 and 9 more; T4RSP box_24 and 1 more
constexpr unsigned V65833 = 65833; // T4 box_29_code12_grossincome and 1 more
constexpr unsigned V65855 = 65855; // form records carry their ids in later records
constexpr unsigned V65856 = 65856; // slip records carry shared ids in later records
constexpr unsigned V65858 = 65858; // fields of Schedule 3, Type_MoreEquityEntryStruct
constexpr unsigned V65859 = 65859; // Schedule 3 fld_G and 4 more; TL2 fld_part2B_day_1 and 195 more
constexpr unsigned V65860 = 65860; // T1KS fld_361 and 2 more
constexpr unsigned V65864 = 65864; // Schedule 3 fld_F68220T1170 and 1 more
constexpr unsigned V65865 = 65865; // the print mark is stored in later records
constexpr unsigned V65866 = 65866; // ON428 health premium chart income
constexpr unsigned V65889 = 65889; // T4164 fld_6142_notused
constexpr unsigned V65891 = 65891; // T1219-ON fld_rate
constexpr unsigned V65893 = 65893; // T4 box_emergency_volunteer_income
constexpr unsigned V65896 = 65896; // T1005 fld_rebate and 7 more
constexpr unsigned V65920 = 65920; // T4164 fld_6144_notused
constexpr unsigned V65922 = 65922; // SK428 fld_cpp_emp_rc269
constexpr unsigned V65924 = 65924; // T1159 fld_486; T2121 fld_9925_forprint and 3 more
constexpr unsigned V65925 = 65925; // medical expense choice; T5013 tax shelter id
constexpr unsigned V65926 = 65926; // T1005 fld_6084_print
constexpr unsigned V65942 = 65942; // long texts are stored with a wider length from this record on
constexpr unsigned V65953 = 65953; // T1KS fld_317 and 1 more
constexpr unsigned V65956 = 65956; // T5013 fld_GSTNumber_1 and 4 more
constexpr unsigned V65957 = 65957; // RC62 box_Is185
constexpr unsigned V65959 = 65959; // T1KS fld_5229
constexpr unsigned V65960 = 65960; // T1 fld_185_apply
constexpr unsigned V65962 = 65962; // T4 box_40percent_control
constexpr unsigned V65965 = 65965; // T4 box_57 and 5 more; T1032 fld_bOverwriteMonth
constexpr unsigned V65966 = 65966; // Schedule 8 fld_ws_1 and 1 more
constexpr unsigned V65984 = 65984; // Schedule 3 fld_110_prov_1 and 39 more
constexpr unsigned V65986 = 65986; // T4 box_71; T5007 fld_bIsIndian
constexpr unsigned V65987 = 65987; // T1229 fld_other_expense; T2125 fld_busi_ii and 5 more
constexpr unsigned V65988 = 65988; // a reserved header word is stored in later records
constexpr unsigned V65990 = 65990; // fields of Schedule 8, T2125, T691
constexpr unsigned V65992 = 65992; // T626 fld_taxyear and 19 more
constexpr unsigned V65994 = 65994; // T1005 fld_6087_after and 2 more
constexpr unsigned V65996 = 65996; // T4 box_87
constexpr unsigned V65997 = 65997; // T2125 fld_exp_9270_spec
constexpr unsigned V66002 = 66002; // Schedule 8 fld_372
constexpr unsigned V66003 = 66003; // T4PS box_41
constexpr unsigned V66004 = 66004; // Schedule 8 fld_iCPT30Filed and 1 more; T2209_2036 fld_line10
constexpr unsigned V66006 = 66006; // Schedule 3 fld_GainFromT2091_percent
constexpr unsigned V66007 = 66007; // T4E box 15 is worked out on reading records up to this one
constexpr unsigned V66016 = 66016; // Schedule 8 fld_374; T5006 box_11; T626 fld_6769
constexpr unsigned V66017 = 66017; // T4ARCA box_17
constexpr unsigned V66018 = 66018; // T4 box_88
constexpr unsigned V66020 = 66020; // T2121 fld_websites and 6 more
constexpr unsigned V66021 = 66021; // Schedule 8 fld_CPT30_Month2
constexpr unsigned V66023 = 66023; // T4AP box_19
constexpr unsigned V66033 = 66033; // the return password is kept in later records
constexpr unsigned V66035 = 66035; // T4 box_46_government; T4RSP box_bSpouseRRSP
constexpr unsigned V66036 = 66036; // fields of Schedule 3, T4RSP, TL2
constexpr unsigned V66047 = 66047; // the T1 medical-expense block is stored in later records
constexpr unsigned V66064 = 66064; // barcode record counts are bounded from this record on
constexpr unsigned V66081 = 66081; // NR4 box_24; Schedule A fld_CanOtherIncNR4
constexpr unsigned V66082 = 66082; // Area A fld_a_TypedClaim; the 428s' fld_6150_allowable
constexpr unsigned V66083 = 66083; // T3, T4PS, T5 and T5013 box_foreign_country
constexpr unsigned V66084 = 66084; // form records say whether the calculation added the form
constexpr unsigned V66085 = 66085; // NS428, PE428 fld_inprison; NS428 58229 follows its chart
constexpr unsigned V66086 = 66086; // T5013 box_119
// Schedule A fld_CanIncSlips and fld_OutIncSlips; T1 line 12200 worksheet fld_partnership_foreign
constexpr unsigned V66087 = 66087;
// Fields this edition added after 66087: T4A, T4RSP, T4ARCA, T4FHSA box_qc_tax; T1 logging
// worksheet fld_loggingprovince; records keep who typed a value
constexpr unsigned V66088 = 66088;
// T5013 box_placeOfBusiness; T1 logging worksheet fld_logging_qc_income and fld_logging_qc_tax
// (a row a province); T4 box_22_allowance; the person's marks of Schedule 3's extra share rows
constexpr unsigned V66089 = 66089;
// the person's marks of the T1 medical-expense block's rows follow its dependant records; T1
// fld_223 (line 22300)
constexpr unsigned V66090 = 66090;
// T1 fld_partYearCanadianIncome and fld_partYearWorldIncome; T4 box_56
constexpr unsigned V66091 = 66091;
// T5013 box_209
constexpr unsigned V66092 = 66092;
} // namespace FileVersion

// Purpose passed to validation, messages and the barcode writers; the program always uses NETFILE.
namespace Purpose {
constexpr unsigned char Netfile = 2;
} // namespace Purpose

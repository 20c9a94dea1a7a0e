#pragma once

// Ids shared by the program and every library. They are plain ints so that callers can pass
// literals (an attribute of 0, a form id of 60) without casts.

using ENUMTYPE_FORM = int;
using ENUMTYPE_SLIP = int;
using ENUMTYPE_TAXWIZARD = int;
using ENUMTYPE_PROVINCE = int;
using ENUMTYPE_FIELD_ATTR = int;
using ENUMTYPE_MARITAL_STATUS = int;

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
// Versions of the return-file records: 65536 is the first, 66080 the one this edition writes.
constexpr unsigned First = 65536;
constexpr unsigned Current = 66080;
constexpr unsigned LastPossible = 268435455;
} // namespace FileVersion

// Purpose passed to validation, messages and the barcode writers; the program always uses NETFILE.
namespace Purpose {
constexpr unsigned char Netfile = 2;
} // namespace Purpose

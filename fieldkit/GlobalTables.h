#pragma once

#include "EnumTypes.h"

#include <QString>

class CString;

// The framework's global tables: jurisdictions, forms, form lists, slips, interview kinds,
// countries, US states, Yukon First Nations and dependant relationships. Every table is indexed
// by its id (position = id); the queries below read them and are safe for any id.

// Jurisdictions by ENUMTYPE_PROVINCE code 0..16.
struct STRUCT_PROVINCE_INFO
{
    const char *shortName; // Canada Post code ("ON"); also the barcode code and the T1 text
    const char *name; // full name for lists ("Ontario")
    const char *libName; // base name of the jurisdiction's library ("provon"); "" when none
};
constexpr int Global_Provs_Num = 17;
extern const STRUCT_PROVINCE_INFO Global_Provs_Info[Global_Provs_Num];

// Forms by ENUMTYPE_FORM id 1..208; position 0 is empty.
struct STRUCT_FORM_INFO
{
    ENUMTYPE_FORM formId;
    const char *name; // short name shown in the tree and messages ("T2125", "Schedule 3")
    const char *formCode; // CRA form number for the print engine ("5013-R")
    const char *constName; // identifier of the form in the print engine's sources ("T2125")
    const char *fileText1; // print template
    const char *fileText2; // print layout; empty: the print generator writes nothing
    unsigned char usesDependants; // the form is handed the family's dependant list
    ENUMTYPE_PROVINCE province; // 0 for a federal form
    bool multiple; // a return may hold several
    bool sharable; // may be shared with the spouse
    bool sfd; // produces Selected Financial Data (a statement)
    bool expired; // no form of this edition: an old record is read and discarded
    bool addable; // offered in the list of forms the user can add
    const char *description; // CRA title, for lists and filtering
};
constexpr int Global_Forms_Num = 209;
extern const STRUCT_FORM_INFO Global_Forms_Info[Global_Forms_Num];

// A form of a jurisdiction's list and whether every return of that jurisdiction needs it.
struct STRUCT_FORM_NEEDED_INFO
{
    ENUMTYPE_FORM formId;
    unsigned char needed; // 0, 1 or NeededFromNewReturns
};
// Needed by every return made from now on, or moved to the jurisdiction; a stored return that
// does not hold the form keeps reading without it.
constexpr unsigned char NeededFromNewReturns = 2;

// The forms of one jurisdiction; forms is null (and count 0) for none.
struct STRUCT_PROVINCE_FORMS_INFO
{
    const STRUCT_FORM_NEEDED_INFO *forms;
    int count;
};
// Indexed by any jurisdiction code 0..16; only 1..13 have forms, and Quebec (11) has none.
constexpr int Province_Forms_Num = Global_Provs_Num;
extern const STRUCT_PROVINCE_FORMS_INFO Province_Forms_Info[Province_Forms_Num];

// Interview kinds: a leading entry, then ENUMTYPE_TAXWIZARD ids 1..6 at their own positions.
struct STRUCT_TAXWIZARD_INFO
{
    ENUMTYPE_TAXWIZARD wizardId;
    unsigned char create; // a new return creates this interview data
    const char *name;
};
constexpr int Global_TaxWizard_Num = 7;
extern const STRUCT_TAXWIZARD_INFO Global_TaxWizard_Info[Global_TaxWizard_Num];

// Slips by ENUMTYPE_SLIP id 1..26; position 0 is empty. Ids 12, 19 and 20 have no slip: their
// names are empty.
struct STRUCT_SLIP_INFO
{
    ENUMTYPE_SLIP slipId;
    const char *shortName; // "T4A(P)"
    const char *constName; // identifier in the print engine's sources, unique among forms too
    const char *displayName; // "T4A(P) - Statement of Canada Pension Plan Benefits"
};
constexpr int Global_Slips_Num = 27;
extern const STRUCT_SLIP_INFO Global_Slips_Info[Global_Slips_Num];

// Countries by list index: 0 none, 1 Canada, 2 United States, then by name.
struct STRUCT_COUNTRY_INFO
{
    const char *code3; // three-letter code ("CAN")
    const char *name;
};
extern const STRUCT_COUNTRY_INFO Global_Countries_Info[];
extern const int Global_Countries_Num;

// US states (and the District of Columbia) by list index; 0 is none.
struct STRUCT_US_STATE_INFO
{
    const char *shortName; // two-letter code ("NY")
    const char *name;
};
extern const STRUCT_US_STATE_INFO Global_USStates_Info[];
extern const int Global_USStates_Num;

// Self-governing Yukon First Nations; entry 0 stands for none.
struct STRUCT_FIRST_NATION_INFO
{
    const char *name;
    const char *identifier;
    double rate; // share of federal tax that the First Nation receives
};
extern const STRUCT_FIRST_NATION_INFO g_FirstNationInfo[];
extern const int g_FirstNationTotal;

// Dependant relationship names by code: 0 and 1 own children, 2 to 5 parents and grandparents,
// 6 to 11 other young relatives, then the rest.
extern const char *const globalRelationships[];
extern const int globalRelationshipsTotal;

// Row of a form, slip or interview id; null outside the table.
const STRUCT_FORM_INFO *getFormInfo(ENUMTYPE_FORM form);
const STRUCT_SLIP_INFO *getSlipInfo(ENUMTYPE_SLIP slip);
const STRUCT_TAXWIZARD_INFO *getTaxWizardInfo(ENUMTYPE_TAXWIZARD wizard);
// Three-letter code of a country index; "" outside the table.
const char *getCountryCode3(int country);

bool IsSFDForm(ENUMTYPE_FORM form);
bool IsMultipleForm(ENUMTYPE_FORM form);
bool IsFormSharable(ENUMTYPE_FORM form);
bool IsSlipSharable(ENUMTYPE_SLIP slip);
// True for an id that has no form in this edition (whatever the jurisdiction).
bool IsFormExpired(ENUMTYPE_FORM form, ENUMTYPE_PROVINCE province = Province::None);
// Whether every return of the jurisdiction needs the jurisdiction's own form, for any purpose (the
// federal forms a kind of return files are the kind's, not the jurisdiction's).
bool IsFormMandatory(int purpose, ENUMTYPE_PROVINCE province, ENUMTYPE_FORM form);
// The jurisdiction whose library makes the form; 0 for federal forms and unknown ids.
ENUMTYPE_PROVINCE getFormProv(ENUMTYPE_FORM form);
// A jurisdiction with a library of its own (1..13 except Quebec).
bool IsProvinceSupported(int province);
// A Canadian province or territory (1..13). Inline: every slip of a calculation asks it.
inline bool isCanProvince(int province)
{
    return province >= Province::AB && province <= Province::YT;
}

// Turns a library base name into the absolute path of its file: <dir>/lib<name>.so, where an
// empty dir is the program's own folder. Libraries are never looked up on a search path.
void getOSLibFilename(const QString &dir, QString &nameInOut);

// Sets text to the two-letter code of a province (country 1) or US state (country 2); other
// countries and indexes outside the tables give an empty text, and false.
bool setProvValueToShortName(int country, int province, CString &text);
// Jurisdiction code 1..13 of a two-letter code or a full name, in any case and with blanks
// around; 0 when unknown.
int getProvince(const char *text);

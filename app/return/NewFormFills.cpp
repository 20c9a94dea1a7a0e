#include "NewFormFills.h"

#include "CField.h"
#include "CPreparerSettings.h"
#include "CTaxData_Form.h"
#include "Clock.h"
#include "GlobalTables.h"
#include "TaxData_T1New.h"

#include <QDate>

#include <optional>
#include <vector>

namespace {

// What a fill is worked from.
enum class From {
    Number, // the entry's number
    FullName,
    FirstName,
    LastName,
    Sin,
    // The given names apart, as the T1135 asks them: the first and the second.
    GivenName,
    SecondGivenName,
    Address,
    City,
    PostalCode,
    Phone,
    // The mailing address's country; none (the field's default) when none is chosen.
    Country,
    Setting, // the preparer's setting of the entry's key
    SettingNumber,
    BusinessAddress, // the preparer's street, city, province and postal code
    Today,
    Nothing, // an empty value
    // 1 where the person can claim the spouse amount, else none; or 0 there and 1 elsewhere.
    SpouseClaimed,
    SpouseNotClaimed,
};

struct Entry
{
    Form::Kind form;
    std::string_view key;
    From from;
    int number = 0;
    const char *setting = nullptr;
};

const Entry kFills[] = {
    // Line 49000 starts answered "no": the preparer's own details are not part of this library.
    {Form::T1, "fld_490", From::Number, 0},
    {Form::SCH5, "fld_ws_303_apply", From::SpouseClaimed},
    {Form::SCH6, "fld_38101", From::SpouseNotClaimed},
    {Form::T776, "fld_name", From::FullName},
    {Form::T776, "fld_SIN", From::Sin},
    {Form::T1163, "fld_your_firstname", From::FirstName},
    {Form::T1163, "fld_your_lastname", From::LastName},
    {Form::T1163, "fld_SIN", From::Sin},
    {Form::T2042, "fld_name", From::FullName},
    {Form::T2042, "fld_SIN", From::Sin},
    {Form::T2121, "fld_name", From::FullName},
    {Form::T2121, "fld_SIN", From::Sin},
    {Form::T2125, "fld_name", From::FullName},
    {Form::T2125, "fld_SIN", From::Sin},
    {Form::T2125_COMMISSION, "fld_name", From::FullName},
    {Form::T2125_COMMISSION, "fld_SIN", From::Sin},
    // Commissions are a business's, never a profession's.
    {Form::T2125_COMMISSION, "fld_IsBusiOrProf", From::Number, 0},
    {Form::TL2, "fld_SIN", From::Sin},
    {Form::RC71, "fld_DiscounterName", From::Setting, 0, "BusinessName"},
    {Form::RC71, "fld_DiscounterCode", From::Setting, 0, "DiscounterCode"},
    {Form::RC71, "fld_DiscounterAddress", From::BusinessAddress},
    {Form::RC71, "fld_DiscounterPhone", From::Setting, 0, "BusinessPhone"},
    {Form::T183, "fld_PreparerName", From::Setting, 0, "BusinessName"},
    {Form::T183, "fld_EFileNum", From::Setting, 0, "BusinessEFileNum"},
    {Form::T183, "fld_iPreAssessment", From::SettingNumber, 0, "PreAssessment"},
    {Form::T183, "fld_iPostAssessment", From::SettingNumber, 0, "PostAssessment"},
    // A new T183 is signed by nobody yet.
    {Form::T183, "fld_ESignedTime", From::Nothing},
    {Form::T1153, "fld_busi_name", From::Setting, 0, "BusinessName"},
    {Form::T1153, "fld_discountercode", From::Setting, 0, "DiscounterCode"},
    {Form::T1153, "fld_busi_addr", From::Setting, 0, "BusinessAddr"},
    {Form::T1153, "fld_efilenum", From::Setting, 0, "BusinessEFileNum"},
    {Form::T1153, "fld_busi_city", From::Setting, 0, "BusinessCity"},
    {Form::T1153, "fld_busi_prov", From::Setting, 0, "BusinessProv"},
    {Form::T1153, "fld_busi_postcode", From::Setting, 0, "BusinessPostcode"},
    {Form::T1135, "fld_FirstName", From::GivenName},
    {Form::T1135, "fld_SecondName", From::SecondGivenName},
    {Form::T1135, "fld_LastName", From::LastName},
    {Form::T1135, "fld_SIN", From::Sin},
    {Form::T1135, "fld_Address", From::Address},
    {Form::T1135, "fld_City", From::City},
    {Form::T1135, "fld_PostalCode", From::PostalCode},
    {Form::T1135, "fld_Phone", From::Phone},
    {Form::T1135, "fld_Country", From::Country},
    {Form::T1013, "fld_Date", From::Today},
    {Form::T1013, "fld_Phone", From::Phone},
};

CString number(int value)
{
    return CString(QString::number(value));
}

CString setting(const char *key)
{
    return CPreparerSettings::instance().text(key);
}

std::optional<CString> valueOf(
    const Entry &entry, const NewFormFills::Names &names, const TaxData_T1New &t1)
{
    switch (entry.from) {
    case From::Number:
        return number(entry.number);
    case From::FullName:
        return names.full;
    case From::FirstName:
        return names.first;
    case From::LastName:
        return names.last;
    case From::Sin:
        return t1.fld_SinNum.value;
    case From::GivenName:
        return names.given;
    case From::SecondGivenName:
        return names.secondGiven;
    case From::Address:
        return t1.fld_Addr.value;
    case From::City:
        return t1.fld_LargerCity.value;
    case From::PostalCode:
        return t1.fld_PostCode.value;
    case From::Phone:
        return t1.fld_Phone.value;
    case From::Country:
        if (t1.fld_CountryCode3.value.IsEmpty())
            return std::nullopt;
        return t1.fld_CountryCode3.value;
    case From::Setting:
        return setting(entry.setting);
    case From::SettingNumber:
        return number(CPreparerSettings::instance().number(entry.setting));
    case From::BusinessAddress:
        return setting("BusinessAddr") + ", " + setting("BusinessCity") + ", "
            + setting("BusinessProv") + ", " + setting("BusinessPostcode");
    case From::Today:
        return CString(Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
    case From::Nothing:
        return CString();
    case From::SpouseClaimed:
        if (!t1.CanClaimSpouse())
            return std::nullopt;
        return number(1);
    case From::SpouseNotClaimed:
        return number(t1.CanClaimSpouse() ? 0 : 1);
    }
    return std::nullopt;
}

} // namespace

NewFormFills::Fills NewFormFills::of(
    ENUMTYPE_FORM formId, const Names &names, const TaxData_T1New &t1)
{
    Fills fills;
    for (const Entry &entry : kFills) {
        if (entry.form.id != formId)
            continue;
        if (std::optional<CString> value = valueOf(entry, names, t1))
            fills.push_back({entry.key, std::move(*value)});
    }
    return fills;
}

bool NewFormFills::fillsSome(ENUMTYPE_FORM formId)
{
    // Asked of every form kind an older file holds.
    static const std::vector<bool> filled = [] {
        std::vector<bool> forms(std::size_t(Global_Forms_Num), false);
        for (const Entry &entry : kFills)
            forms[std::size_t(entry.form.id)] = true;
        return forms;
    }();
    return formId > 0 && formId < Global_Forms_Num && filled[std::size_t(formId)];
}

void NewFormFills::write(const Fills &fills, CTaxData_Form &form)
{
    for (const Fill &fill : fills) {
        if (CField *field = form.FindField(fill.key))
            field->readFromString(fill.value);
    }
}

std::vector<std::pair<ENUMTYPE_FORM, std::string_view>> NewFormFills::declared()
{
    std::vector<std::pair<ENUMTYPE_FORM, std::string_view>> keys;
    for (const Entry &entry : kFills)
        keys.emplace_back(entry.form.id, entry.key);
    return keys;
}

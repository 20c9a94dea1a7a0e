#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CPercentField.h"
#include "CTaxData_Form.h"
#include "HeldFields.h"

// Business use of home, the same block in the business, fishing and farming statements, held as
// a base so the statements reach its lines as their own.
class StatementHomeUse
{
    // First: the lines below join it as they are built.
    HeldFields m_held;

public:
    StatementHomeUse() = default;
    StatementHomeUse(const StatementHomeUse &) = delete;
    StatementHomeUse &operator=(const StatementHomeUse &) = delete;

    // Registers the lines with form where it stores them (from a RegistrationPoint).
    void registerHomeUse(CTaxData_Form &form) { m_held.registerWith(form); }

    // The home chart against the net income after adjustments; returns the allowable claim
    // (fld_usehome_17). The ownership share applies only to a shared statement whose box asks
    // for it. form: the statement, which holds the personal-use rate in its range.
    double calculateHomeUse(const CTaxData_Form &form,
        double netIncomeAfterAdjustments,
        bool shared,
        double ownerPercent);

    CFloatField fld_usehome_1 {&m_held, "fld_usehome_1"};
    CFloatField fld_usehome_2 {&m_held, "fld_usehome_2"};
    CFloatField fld_usehome_3 {&m_held, "fld_usehome_3"};
    CFloatField fld_usehome_4 {&m_held, "fld_usehome_4"};
    CFloatField fld_usehome_5 {&m_held, "fld_usehome_5"};
    CFloatField fld_usehome_6 {&m_held, "fld_usehome_6"};
    CFloatField fld_usehome_7 {&m_held, "fld_usehome_7"};
    CFloatField fld_usehome_8 {&m_held, "fld_usehome_8"};
    CFloatField fld_usehome_9 {&m_held, "fld_usehome_9"};
    CBoolField fld_usehome_usepersonalrate {&m_held, "fld_usehome_usepersonalrate"};
    CPercentField fld_usehome_personal_rate {
        &m_held, "fld_usehome_personal_rate", TypedHold::percentage(), FieldOptions().noEntry()};
    CFloatField fld_usehome_10 {&m_held, "fld_usehome_10"};
    CFloatField fld_usehome_11 {&m_held, "fld_usehome_11"};
    CFloatField fld_usehome_13 {&m_held, "fld_usehome_13"};
    CFloatField fld_usehome_14 {&m_held, "fld_usehome_14"};
    CFloatField fld_usehome_15 {&m_held, "fld_usehome_15"};
    CFloatField fld_usehome_16 {&m_held, "fld_usehome_16"};
    CBoolField fld_ws_pcnt_homeuse {&m_held, "fld_ws_pcnt_homeuse"};
    CBoolField fld_ws_overwrite_homeuse {&m_held, "fld_ws_overwrite_homeuse"};
    CFloatField fld_usehome_17 {&m_held, "fld_usehome_17"};
};

/*
 * Carries the choices that steer one auto-fill: a fill option and a flag per kind of data.
 * IndividualTaxData::AutoFillReturn() takes it by pointer, and its stages ask the allow methods
 * kind by kind, both when they clear an earlier application and when they write the new one.
 */
#pragma once

#include "CBoolField.h"
#include "CIntField.h"
#include "CWSBaseData.h"
#include "EnumTypes.h"

// What one auto-fill application may write into the return: everything (fill option 0) or the
// ticked items. Made for one view of a download, never stored.
class DataAFR : public CWSBaseData
{
public:
    DataAFR();
    ~DataAFR() override;

    int Calculate() override { return 0; }

    // The auto-fill asks with 23 before it touches business statements and with 19 before it
    // touches Schedule 3 rows.
    bool allowApplySlip(ENUMTYPE_SLIP slipId) const;
    bool allowInstalment() const;
    bool allowTuition() const;
    bool allowRRSPContribution() const;
    bool allowRRSPLimit() const;
    bool allowHBPLLP() const;

    // Starts at -1 because 0 already means everything: an object whose option was never set must
    // not pass allowAll().
    CIntField fld_iFillOption {this, "fld_iFillOption", FieldOptions().defaultValue(-1)};
    CBoolField fld_bT4 {this, "fld_bT4"};
    CBoolField fld_bT4A {this, "fld_bT4A"};
    CBoolField fld_bT4AOAS {this, "fld_bT4AOAS"};
    CBoolField fld_bT4AP {this, "fld_bT4AP"};
    CBoolField fld_bT4E {this, "fld_bT4E"};
    CBoolField fld_bT4FHSA {this, "fld_bT4FHSA"};
    CBoolField fld_bT4RIF {this, "fld_bT4RIF"};
    CBoolField fld_bT1204 {this, "fld_bT1204"};
    CBoolField fld_bT3 {this, "fld_bT3"};
    CBoolField fld_bT5 {this, "fld_bT5"};
    CBoolField fld_bPRPP {this, "fld_bPRPP"};
    CBoolField fld_bRC62 {this, "fld_bRC62"};
    CBoolField fld_bRC210 {this, "fld_bRC210"};
    CBoolField fld_bT5007 {this, "fld_bT5007"};
    CBoolField fld_bT5008 {this, "fld_bT5008"};
    CBoolField fld_bTuition {this, "fld_bTuition"};
    CBoolField fld_bT2202 {this, "fld_bT2202"};
    CBoolField fld_bMBSB {this, "fld_bMBSB"};
    CBoolField fld_bInstalment {this, "fld_bInstalment"};
    CBoolField fld_bRRSPLimit {this, "fld_bRRSPLimit"};
    CBoolField fld_bT4RSP {this, "fld_bT4RSP"};
    CBoolField fld_bRRSPContribution {this, "fld_bRRSPContribution"};
    CBoolField fld_bHBPLLP {this, "fld_bHBPLLP"};

private:
    bool allowAll() const { return fld_iFillOption.value == 0; }
};

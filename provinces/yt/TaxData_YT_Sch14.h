#pragma once

#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"

#include <list>

// YT(S14): Yukon government carbon price rebate. Part 1 asks whether the taxpayer lived outside
// Whitehorse; Part 2 works out the mining and the general business rebates from the undepreciated
// capital cost of eligible Yukon assets, which the manager copies to YT479.
class TaxData_YT_Sch14 : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int AssetRows = 3;
    // The prescribed rebate factors are kept and shown to five decimals.
    static constexpr int FactorDecimals = 5;

    // One asset row: class, inclusion rate (%), fraction, UCC, CCA, columns 4 + 5, eligible UCC.
    struct AssetRow
    {
        CStringField c1 {0, "", 6, FileVersion::First};
        CFloatField c2 {0.0, 0};
        CFloatField c3 {0.0, 0};
        CFloatField ucc {0.0, 0};
        CFloatField cca {0.0, 0};
        CFloatField c6 {0.0, 0};
        CFloatField c7 {0.0, 0};

        // Column 7 of the row.
        double calculate();
    };

    TaxData_YT_Sch14();
    ~TaxData_YT_Sch14() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    int Calculate01();

    // -1 not answered, 0 the first answer (yes), 1 the second (no).
    CIntField fld_b63790 {this, "fld_b63790", 63790, -1, 0, 1, FileVersion::First};
    AssetRow m_mining[AssetRows];
    RegistrationPoint m_miningRowsHere {[this] {
        registerRows(m_mining, "fld_ming_");
    }};
    CFloatField fld_mining_sum {
        this, "fld_mining_sum", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_mining_adjfactor {this, "fld_mining_adjfactor", 0.0, 0};
    CFloatField fld_mining_line3 {
        this, "fld_mining_line3", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_mining_ptnr {this, "fld_mining_ptnr", 0.0, 0};
    CFloatField fld_mining_egbl {
        this, "fld_mining_egbl", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_mining_rebatefactor {this, "fld_mining_rebatefactor", 0.0, 0};
    CFloatField fld_F63856 {this, "fld_F63856", false, 0.0, 0, true, 0, 0, FileVersion::First};
    AssetRow m_general[AssetRows];
    RegistrationPoint m_generalRowsHere {[this] {
        registerRows(m_general, "fld_asset_");
    }};
    CFloatField fld_asset_sum {
        this, "fld_asset_sum", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_asset_ptnr {this, "fld_asset_ptnr", 0.0, 0};
    CFloatField fld_asset_totalegbl {
        this, "fld_asset_totalegbl", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_mining_egbl1 {this, "fld_mining_egbl1", 0.0, 0};
    CFloatField fld_asset_netegbl {
        this, "fld_asset_netegbl", false, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_asset_rebatefactor {this, "fld_asset_rebatefactor", 0.0, 0};
    CFloatField fld_F63855 {this, "fld_F63855", false, 0.0, 0, true, 0, 0, FileVersion::First};

private:
    void registerRows(AssetRow (&rows)[AssetRows], const char *prefix);
    void registerRow(AssetRow &row, const char *prefix, int number);
    bool isYukon() const;
};

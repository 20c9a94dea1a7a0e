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
        CStringField c1 {FieldOptions().maxLength(6)};
        CFloatField c2 {};
        CFloatField c3 {};
        CFloatField ucc {};
        CFloatField cca {};
        CFloatField c6 {};
        CFloatField c7 {};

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
    CIntField fld_b63790 {this, "fld_b63790", FieldOptions().code(63790).extra(1).defaultValue(-1)};
    AssetRow m_mining[AssetRows];
    RegistrationPoint m_miningRowsHere {[this] {
        registerRows(m_mining, "fld_ming_");
    }};
    CFloatField fld_mining_sum {this, "fld_mining_sum", FieldOptions().noEntry().calculated()};
    CFloatField fld_mining_adjfactor {this, "fld_mining_adjfactor"};
    CFloatField fld_mining_line3 {this, "fld_mining_line3", FieldOptions().noEntry().calculated()};
    CFloatField fld_mining_ptnr {this, "fld_mining_ptnr"};
    CFloatField fld_mining_egbl {this, "fld_mining_egbl", FieldOptions().noEntry().calculated()};
    CFloatField fld_mining_rebatefactor {this, "fld_mining_rebatefactor"};
    CFloatField fld_F63856 {this, "fld_F63856", FieldOptions().noEntry().calculated()};
    AssetRow m_general[AssetRows];
    RegistrationPoint m_generalRowsHere {[this] {
        registerRows(m_general, "fld_asset_");
    }};
    CFloatField fld_asset_sum {this, "fld_asset_sum", FieldOptions().noEntry().calculated()};
    CFloatField fld_asset_ptnr {this, "fld_asset_ptnr"};
    CFloatField fld_asset_totalegbl {
        this, "fld_asset_totalegbl", FieldOptions().noEntry().calculated()};
    CFloatField fld_mining_egbl1 {this, "fld_mining_egbl1"};
    CFloatField fld_asset_netegbl {
        this, "fld_asset_netegbl", FieldOptions().noEntry().calculated()};
    CFloatField fld_asset_rebatefactor {this, "fld_asset_rebatefactor"};
    CFloatField fld_F63855 {this, "fld_F63855", FieldOptions().noEntry().calculated()};

private:
    void registerRows(AssetRow (&rows)[AssetRows], const char *prefix);
    void registerRow(AssetRow &row, const char *prefix, int number);
    bool isYukon() const;
};

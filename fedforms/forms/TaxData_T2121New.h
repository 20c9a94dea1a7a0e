#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CSharableTaxData_Form.h"
#include "CStringField.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "RegistrationPoint.h"
#include "StatementAssetRow.h"
#include "StatementCcaAreaA.h"
#include "StatementCoOwnerRow.h"
#include "StatementDeductionRow.h"
#include "StatementEpop.h"
#include "StatementHomeUse.h"
#include "StatementVehicles.h"

// T2121: statement of fishing activities; both spouses may hold a copy with their own share.
class TaxData_T2121New : public CSharableTaxData_Form,
                         public StatementCcaAreaA,
                         public StatementHomeUse,
                         public StatementEpop,
                         public StatementVehicles
{
    Q_OBJECT

public:
    TaxData_T2121New();
    ~TaxData_T2121New() override;

    bool IsShared() override;
    // The business name, when there is one.
    void GetDisplayName(CString &name) override;

    TaxData_T2121New &operator=(TaxData_T2121New &other);
    using CTaxData_Form::operator=;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries last year's closing UCC and home expenses into this year's opening amounts.
    void ChangeToNewYearData(bool keepAll) override;
    // The spouse's copy takes the edited statement, keeping its own share and partner 1.
    void SyncSharedData(CTaxData_Form *edited) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();
    // The statement's lines of the barcode record.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    CBoolField fld_ws_T4SlipIssued {this, "fld_ws_T4SlipIssued", 0, 0};
    CStringField fld_name {this, "fld_name", 0, "", 80, FileVersion::First};
    CStringField fld_SIN {this, "fld_SIN", 0, "", 10, FileVersion::First};
    CDateField fld_beginperiod {this, "fld_beginperiod", 0, 3};
    CDateField fld_endperiod {this, "fld_endperiod", 0, 3};
    CBoolField fld_bLastYear {this, "fld_bLastYear", 0, 0};
    CStringField fld_boatname {this, "fld_boatname", 0, "", 160, FileVersion::First};
    CStringField fld_GSTNumber {this, "fld_GSTNumber", 0, "", 20, FileVersion::First};
    CStringField fld_mainspecies {this, "fld_mainspecies", 0, "", 80, FileVersion::First};
    CStringField fld_industrycode {this, "fld_industrycode", 0, "", 6, FileVersion::First};
    CStringField fld_CFVLicense {this, "fld_CFVLicense", 0, "", 160, FileVersion::First};
    CStringField fld_city {this, "fld_city", 0, "", 80, FileVersion::First};
    CIntField fld_iProv {this, "fld_iProv", 0, 0, 0};
    CStringField fld_postcode {this, "fld_postcode", 0, "", 10, FileVersion::First};
    CStringField fld_partnerID {this, "fld_partnerID", 0, "", 9, FileVersion::First};
    CStringField fld_preparer {this, "fld_preparer", 0, "", 160, FileVersion::First};
    CStringField fld_taxshelterID {this, "fld_taxshelterID", 0, "", 20, FileVersion::First};
    CPercentField fld_percentowner {
        this, "fld_percentowner", true, 0.0, 0, false, 1, 0, FileVersion::First};
    CIntField fld_accountmethod {this, "fld_accountmethod", -1, 0};
    CFloatField fld_websites {this, "fld_websites", true, 0.0, 0, false, 0, 0, FileVersion::V66020};
    CStringField fld_http_1 {this, "fld_http_1", 0, "", 256, FileVersion::V66020};
    CStringField fld_http_2 {this, "fld_http_2", 0, "", 256, FileVersion::V66020};
    CStringField fld_http_3 {this, "fld_http_3", 0, "", 256, FileVersion::V66020};
    CStringField fld_http_4 {this, "fld_http_4", 0, "", 256, FileVersion::V66020};
    CStringField fld_http_5 {this, "fld_http_5", 0, "", 256, FileVersion::V66020};
    CPercentField fld_webincome_percent {
        this, "fld_webincome_percent", true, 0.0, 0, false, 0, 0, FileVersion::V66020};
    CFloatField fld_inc_1 {this, "fld_inc_1", 0.0, 0};
    CFloatField fld_inc_2 {this, "fld_inc_2", 0.0, 0};
    CFloatField fld_inc_3 {this, "fld_inc_3", 0.0, 0};
    CFloatField fld_inc_4 {this, "fld_inc_4", 0.0, 0};
    CFloatField fld_inc_5 {this, "fld_inc_5", 0.0, 0};
    CFloatField fld_SharePsnInc {this, "fld_SharePsnInc", 0.0, 0};
    CStringField fld_captainname {this, "fld_captainname", 0, "", 80, FileVersion::First};
    CStringField fld_9600_spec {this, "fld_9600_spec", 0, "", 80, FileVersion::First};
    CFloatField fld_9600 {this, "fld_9600", 0.0, 9600};
    CFloatField fld_inc_a {this, "fld_inc_a", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CBoolField fld_bReviewSupportFld {this, "fld_bReviewSupportFld", 0, 0};
    CFloatField fld_5345 {this, "fld_5345", 0.0, 5345};
    CFloatField fld_5507 {this, "fld_5507", 0.0, 5507};
    CFloatField fld_6765 {this, "fld_6765", 0.0, 6765};
    CFloatField fld_6808 {this, "fld_6808", 0.0, 6808};
    CFloatField fld_6810 {this, "fld_6810", 0.0, 6810};
    CFloatField fld_8299_1 {this, "fld_8299_1", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_exp_1 {this, "fld_exp_1", 0.0, 0};
    CFloatField fld_exp_2 {this, "fld_exp_2", 0.0, 0};
    CFloatField fld_exp_3 {this, "fld_exp_3", 0.0, 0};
    CFloatField fld_exp_4 {this, "fld_exp_4", 0.0, 0};
    CFloatField fld_exp_5 {this, "fld_exp_5", 0.0, 0};
    CFloatField fld_exp_6 {this, "fld_exp_6", 0.0, 0};
    CFloatField fld_exp_7 {this, "fld_exp_7", 0.0, 0};
    CFloatField fld_exp_8 {this, "fld_exp_8", 0.0, 0};
    CFloatField fld_exp_9 {this, "fld_exp_9", 0.0, 0};
    CFloatField fld_exp_10 {this, "fld_exp_10", 0.0, 0};
    CFloatField fld_exp_11 {this, "fld_exp_11", 0.0, 0};
    CFloatField fld_exp_12 {this, "fld_exp_12", 0.0, 0};
    CFloatField fld_exp_13 {this, "fld_exp_13", 0.0, 0};
    CFloatField fld_exp_14_a {this, "fld_exp_14_a", 0.0, 0};
    CFloatField fld_exp_14_b {this, "fld_exp_14_b", 0.0, 0};
    CFloatField fld_exp_14_c {this, "fld_exp_14_c", 0.0, 0};
    CFloatField fld_exp_14_d {this, "fld_exp_14_d", 0.0, 0};
    CFloatField fld_exp_14_e {this, "fld_exp_14_e", 0.0, 0};
    CFloatField fld_exp_14 {this, "fld_exp_14", 0.0, 0};
    CStringField fld_exp_spec_15 {this, "fld_exp_spec_15", 0, "", 80, FileVersion::First};
    CFloatField fld_exp_15 {this, "fld_exp_15", 0.0, 0};
    CFloatField fld_exp_16 {this, "fld_exp_16", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_exp_17 {this, "fld_exp_17", 0.0, 0};
    CFloatField fld_b {this, "fld_b", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_9369 {this, "fld_9369", true, 0.0, 9369, true, 0, 0, FileVersion::First};
    CFloatField fld_c {this, "fld_c", 0.0, 0};
    CFloatField fld_9974 {this, "fld_9974", 0.0, 9974};
    CFloatField fld_9974_after {
        this, "fld_9974_after", true, 0.0, 0, true, 0, 0, FileVersion::First};
    CFloatField fld_9943 {this, "fld_9943", 0.0, 9943};
    CFloatField fld_e {this, "fld_e", 0.0, 0};
    CFloatField fld_9945 {this, "fld_9945", 0.0, 9945};
    CFloatField fld_9946 {this, "fld_9946", 0.0, 9946};
    FieldRows<StatementDeductionRow, 5> fld_deduct_rows {this, "fld_deduct"};
    CFloatField fld_deduct_partnership_6 {this, "fld_deduct_partnership_6", 0.0, 0};
    RegistrationPoint m_homeUseHere {[this] {
        registerHomeUse(*this);
    }};
    FieldRows<StatementCoOwnerRow, 4> fld_coowner_rows {this, "fld_coowner"};
    CFloatField fld_9931 {this, "fld_9931", 0.0, 9931};
    CFloatField fld_9932 {this, "fld_9932", 0.0, 9932};
    CFloatField fld_9933 {this, "fld_9933", 0.0, 9933};
    RegistrationPoint m_ccaAreaAHere {[this] {
        registerCcaAreaA(*this);
    }};
    FieldRows<StatementAssetRow, 4> fld_b_rows {this, "fld_b"};
    CFloatField fld_9925 {this, "fld_9925", true, 0.0, 9925, true, 0, 0, FileVersion::First};
    CFloatField fld_9925_forprint {
        this, "fld_9925_forprint", true, 0.0, 0, true, 0, 0, FileVersion::V65924};
    FieldRows<StatementAssetRow, 4> fld_c_rows {this, "fld_c"};
    CFloatField fld_9927 {this, "fld_9927", true, 0.0, 9927, true, 0, 0, FileVersion::First};
    CFloatField fld_9927_forprint {
        this, "fld_9927_forprint", true, 0.0, 0, true, 0, 0, FileVersion::V65924};
    FieldRows<StatementAssetRow, 4> fld_d_rows {this, "fld_d"};
    CFloatField fld_9926 {this, "fld_9926", true, 0.0, 9926, true, 0, 0, FileVersion::First};
    CFloatField fld_9926_forprint {
        this, "fld_9926_forprint", true, 0.0, 0, true, 0, 0, FileVersion::V65924};
    FieldRows<StatementAssetRow, 4> fld_e_rows {this, "fld_e"};
    CFloatField fld_9928 {this, "fld_9928", true, 0.0, 9928, true, 0, 0, FileVersion::First};
    CFloatField fld_9928_forprint {
        this, "fld_9928_forprint", true, 0.0, 0, true, 0, 0, FileVersion::V65924};
    CFloatField fld_9923 {this, "fld_9923", 0.0, 9923};
    CFloatField fld_9924 {this, "fld_9924", 0.0, 9924};
    CIntField fld_elect_105 {this, "fld_elect_105", 105, -1, 0, 0, FileVersion::First};
    RegistrationPoint m_epopHere {[this] {
        registerEpop(*this);
    }};
    RegistrationPoint m_vehiclesHere {[this] {
        registerVehicles(*this, StatementVehicles::FishingFarmingOrder);
    }};
};

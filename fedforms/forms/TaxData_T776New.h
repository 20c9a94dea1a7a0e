#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CSharableTaxData_Form.h"
#include "CStringField.h"
#include "StatementCcaAreaA.h"
#include "StatementEpop.h"

// T776: statement of real estate rentals.
class TaxData_T776New : public CSharableTaxData_Form, public StatementCcaAreaA, public StatementEpop
{
    Q_OBJECT

public:
    TaxData_T776New();
    ~TaxData_T776New() override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    bool IsShared() override;
    // The business name, when there is one.
    void GetDisplayName(CString &name) override;

    TaxData_T776New &operator=(TaxData_T776New &other);
    using CTaxData_Form::operator=;

    bool ShouldBeImported(unsigned char purpose, ENUMTYPE_PROVINCE province) override;
    // Carries last year's closing UCC into this year's opening UCC.
    void ChangeToNewYearData(bool keepAll) override;
    // The spouse's copy takes the edited statement, keeping its own share and co-owner 1.
    void SyncSharedData(CTaxData_Form *edited) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();
    // The statement's lines of the barcode record.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    CStringField fld_name {0, "", 80, FileVersion::First};
    CStringField fld_SIN {0, "", 9, FileVersion::First};
    CDateField fld_begindate {0, 3};
    CDateField fld_enddate {0, 3};
    CBoolField fld_lastyear {0, 0};
    CStringField fld_addr {0, "", 80, FileVersion::First};
    CStringField fld_cityprov {0, "", 80, FileVersion::First};
    CIntField fld_iprov {0, 0, 0};
    CStringField fld_postcode {0, "", 10, FileVersion::First};
    CStringField fld_businessname {0, "", 80, FileVersion::First};
    CStringField fld_GSTNumber {0, "", 15, FileVersion::First};
    CStringField fld_taxshelter_ID {0, "", 20, FileVersion::First};
    CStringField fld_partnership_ID {0, "", 20, FileVersion::First};
    CStringField fld_industrycode {0, "", 6, FileVersion::First};
    CIntField fld_ownership {-1, 0};
    CPercentField fld_ownership_percent {0.0, 0, false, FileVersion::First};
    CStringField fld_addr_preparer {0, "", 80, FileVersion::First};
    CStringField fld_city_preparer {0, "", 80, FileVersion::First};
    CIntField fld_iprov_preparer {0, 0, 0};
    CStringField fld_postcode_preparer {0, "", 10, FileVersion::First};
    CStringField fld_coowner_firstname_1 {0, "", 80, FileVersion::First};
    CStringField fld_coowner_lastname_1 {0, "", 80, FileVersion::First};
    CFloatField fld_coowner_netincome_1 {0.0, 0};
    CPercentField fld_coowner_percent_1 {0.0, 0, false, FileVersion::First};
    CStringField fld_coowner_addr_1 {0, "", 80, FileVersion::First};
    CStringField fld_coowner_firstname_2 {0, "", 80, FileVersion::First};
    CStringField fld_coowner_lastname_2 {0, "", 80, FileVersion::First};
    CFloatField fld_coowner_netincome_2 {0.0, 0};
    CPercentField fld_coowner_percent_2 {0.0, 0, false, FileVersion::First};
    CStringField fld_coowner_addr_2 {0, "", 80, FileVersion::First};
    CStringField fld_coowner_firstname_3 {0, "", 80, FileVersion::First};
    CStringField fld_coowner_lastname_3 {0, "", 80, FileVersion::First};
    CFloatField fld_coowner_netincome_3 {0.0, 0};
    CPercentField fld_coowner_percent_3 {0.0, 0, false, FileVersion::First};
    CStringField fld_coowner_addr_3 {0, "", 80, FileVersion::First};
    CStringField fld_coowner_firstname_4 {0, "", 80, FileVersion::First};
    CStringField fld_coowner_lastname_4 {0, "", 80, FileVersion::First};
    CFloatField fld_coowner_netincome_4 {0.0, 0};
    CPercentField fld_coowner_percent_4 {0.0, 0, false, FileVersion::First};
    CStringField fld_coowner_addr_4 {0, "", 80, FileVersion::First};
    CStringField fld_property_addr_1 {0, "", 80, FileVersion::First};
    CFloatField fld_property_units_1 {0.0, 0};
    CFloatField fld_property_income_1 {0.0, 0};
    CStringField fld_property_addr_2 {0, "", 80, FileVersion::First};
    CFloatField fld_property_units_2 {0.0, 0};
    CFloatField fld_property_income_2 {0.0, 0};
    CStringField fld_property_addr_3 {0, "", 80, FileVersion::First};
    CFloatField fld_property_units_3 {0.0, 0};
    CFloatField fld_property_income_3 {0.0, 0};
    CStringField fld_property_addr_4 {0, "", 80, FileVersion::First};
    CFloatField fld_property_units_4 {0.0, 0};
    CFloatField fld_property_income_4 {0.0, 0};
    CFloatField fld_property_rent {0.0, 0};
    CFloatField fld_property_other_income {0.0, 0};
    CFloatField fld_property_total_income {0.0, 0};
    CBoolField fld_bReviewSupportFld {0, 0};
    CFloatField fld_6765 {0.0, 6765};
    CFloatField fld_5354 {0.0, 5354};
    CFloatField fld_6783 {0.0, 6783};
    CBoolField fld_pportion_usepercent {0, 0};
    CFloatField fld_expense_1 {0.0, 0};
    CFloatField fld_personalexp_1 {0.0, 0};
    CFloatField fld_pportion_percent {0.0, 0};
    CFloatField fld_expense_2 {0.0, 0};
    CFloatField fld_personalexp_2 {0.0, 0};
    CFloatField fld_expense_3 {0.0, 0};
    CFloatField fld_personalexp_3 {0.0, 0};
    CFloatField fld_expense_4 {0.0, 0};
    CFloatField fld_personalexp_4 {0.0, 0};
    CFloatField fld_expense_5 {0.0, 0};
    CFloatField fld_personalexp_5 {0.0, 0};
    CFloatField fld_expense_6 {0.0, 0};
    CFloatField fld_personalexp_6 {0.0, 0};
    CFloatField fld_expense_7 {0.0, 0};
    CFloatField fld_personalexp_7 {0.0, 0};
    CFloatField fld_expense_8 {0.0, 0};
    CFloatField fld_personalexp_8 {0.0, 0};
    CFloatField fld_expense_9 {0.0, 0};
    CFloatField fld_personalexp_9 {0.0, 0};
    CFloatField fld_expense_10 {0.0, 0};
    CFloatField fld_personalexp_10 {0.0, 0};
    CFloatField fld_expense_11 {0.0, 0};
    CFloatField fld_personalexp_11 {0.0, 0};
    CFloatField fld_expense_12 {0.0, 0};
    CFloatField fld_personalexp_12 {0.0, 0};
    CFloatField fld_expense_13 {0.0, 0};
    CFloatField fld_personalexp_13 {0.0, 0};
    CFloatField fld_expense_14 {0.0, 0};
    CFloatField fld_personalexp_14 {0.0, 0};
    CFloatField fld_b {0.0, 0};
    CFloatField fld_9369 {0.0, 9369};
    CBoolField fld_c_overwrite {0, 0};
    CFloatField fld_c {0.0, 0};
    CFloatField fld_9945 {0.0, 9945};
    CFloatField fld_subtotal_1 {0.0, 0};
    CFloatField fld_9947 {0.0, 9947};
    CFloatField fld_subtotal_2 {0.0, 0};
    CFloatField fld_9948 {0.0, 9948};
    CFloatField fld_subtotal_3 {0.0, 0};
    CFloatField fld_9936 {0.0, 9936};
    CFloatField fld_d {0.0, 0};
    CFloatField fld_yourshare_d {0.0, 0};
    CFloatField fld_9974 {0.0, 9974};
    CFloatField fld_9943 {0.0, 9943};
    CFloatField fld_9946 {0.0, 9946};
    CBoolField fld_dontapplycownerpcnt {0, 0};
    CFloatField fld_b_1_1 {0.0, 0};
    CStringField fld_b_2_1 {0, "", 80, FileVersion::First};
    CFloatField fld_b_3_1 {0.0, 0};
    CFloatField fld_b_4_1 {0.0, 0};
    CFloatField fld_b_5_1 {0.0, 0};
    CFloatField fld_b_1_2 {0.0, 0};
    CStringField fld_b_2_2 {0, "", 80, FileVersion::First};
    CFloatField fld_b_3_2 {0.0, 0};
    CFloatField fld_b_4_2 {0.0, 0};
    CFloatField fld_b_5_2 {0.0, 0};
    CFloatField fld_b_1_3 {0.0, 0};
    CStringField fld_b_2_3 {0, "", 80, FileVersion::First};
    CFloatField fld_b_3_3 {0.0, 0};
    CFloatField fld_b_4_3 {0.0, 0};
    CFloatField fld_b_5_3 {0.0, 0};
    CFloatField fld_b_1_4 {0.0, 0};
    CStringField fld_b_2_4 {0, "", 80, FileVersion::First};
    CFloatField fld_b_3_4 {0.0, 0};
    CFloatField fld_b_4_4 {0.0, 0};
    CFloatField fld_b_5_4 {0.0, 0};
    CFloatField fld_9925 {0.0, 9925};
    CFloatField fld_c_1_1 {0.0, 0};
    CStringField fld_c_2_1 {0, "", 80, FileVersion::First};
    CFloatField fld_c_3_1 {0.0, 0};
    CFloatField fld_c_4_1 {0.0, 0};
    CFloatField fld_c_5_1 {0.0, 0};
    CFloatField fld_c_1_2 {0.0, 0};
    CStringField fld_c_2_2 {0, "", 80, FileVersion::First};
    CFloatField fld_c_3_2 {0.0, 0};
    CFloatField fld_c_4_2 {0.0, 0};
    CFloatField fld_c_5_2 {0.0, 0};
    CFloatField fld_c_1_3 {0.0, 0};
    CStringField fld_c_2_3 {0, "", 80, FileVersion::First};
    CFloatField fld_c_3_3 {0.0, 0};
    CFloatField fld_c_4_3 {0.0, 0};
    CFloatField fld_c_5_3 {0.0, 0};
    CFloatField fld_c_1_4 {0.0, 0};
    CStringField fld_c_2_4 {0, "", 80, FileVersion::First};
    CFloatField fld_c_3_4 {0.0, 0};
    CFloatField fld_c_4_4 {0.0, 0};
    CFloatField fld_c_5_4 {0.0, 0};
    CFloatField fld_9927 {0.0, 9927};
    CFloatField fld_d_1_1 {0.0, 0};
    CStringField fld_d_2_1 {0, "", 80, FileVersion::First};
    CFloatField fld_d_3_1 {0.0, 0};
    CFloatField fld_d_4_1 {0.0, 0};
    CFloatField fld_d_5_1 {0.0, 0};
    CFloatField fld_d_1_2 {0.0, 0};
    CStringField fld_d_2_2 {0, "", 80, FileVersion::First};
    CFloatField fld_d_3_2 {0.0, 0};
    CFloatField fld_d_4_2 {0.0, 0};
    CFloatField fld_d_5_2 {0.0, 0};
    CFloatField fld_d_1_3 {0.0, 0};
    CStringField fld_d_2_3 {0, "", 80, FileVersion::First};
    CFloatField fld_d_3_3 {0.0, 0};
    CFloatField fld_d_4_3 {0.0, 0};
    CFloatField fld_d_5_3 {0.0, 0};
    CFloatField fld_d_1_4 {0.0, 0};
    CStringField fld_d_2_4 {0, "", 80, FileVersion::First};
    CFloatField fld_d_3_4 {0.0, 0};
    CFloatField fld_d_4_4 {0.0, 0};
    CFloatField fld_d_5_4 {0.0, 0};
    CFloatField fld_9926 {0.0, 9926};
    CFloatField fld_e_1_1 {0.0, 0};
    CStringField fld_e_2_1 {0, "", 80, FileVersion::First};
    CFloatField fld_e_3_1 {0.0, 0};
    CFloatField fld_e_4_1 {0.0, 0};
    CFloatField fld_e_5_1 {0.0, 0};
    CFloatField fld_e_1_2 {0.0, 0};
    CStringField fld_e_2_2 {0, "", 80, FileVersion::First};
    CFloatField fld_e_3_2 {0.0, 0};
    CFloatField fld_e_4_2 {0.0, 0};
    CFloatField fld_e_5_2 {0.0, 0};
    CFloatField fld_e_1_3 {0.0, 0};
    CStringField fld_e_2_3 {0, "", 80, FileVersion::First};
    CFloatField fld_e_3_3 {0.0, 0};
    CFloatField fld_e_4_3 {0.0, 0};
    CFloatField fld_e_5_3 {0.0, 0};
    CFloatField fld_e_1_4 {0.0, 0};
    CStringField fld_e_2_4 {0, "", 80, FileVersion::First};
    CFloatField fld_e_3_4 {0.0, 0};
    CFloatField fld_e_4_4 {0.0, 0};
    CFloatField fld_e_5_4 {0.0, 0};
    CFloatField fld_9928 {0.0, 9928};
    CFloatField fld_9923 {0.0, 9923};
    CFloatField fld_9924 {0.0, 9924};
    CIntField fld_elect_105 {105, -1, 0, 0, FileVersion::First};

    // Set by the calculation when it reduced line 9936 so that CCA creates no loss; never stored.
    bool m_bCCAReduced = false;
};

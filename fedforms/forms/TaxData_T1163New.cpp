#include "TaxData_T1163New.h"

#include "CCCAClassTable.h"
#include "MathUtils.h"
#include "StatementRules.h"
#include "T1163CommodityList.h"
#include "TaxForm_T1163New_CCA01.h"
#include "TaxForm_T1163New_CCA02.h"
#include "TaxForm_T1163New_tab1.h"
#include "TaxForm_T1163New_tab2.h"
#include "TaxForm_T1163New_tab3.h"
#include "TaxForm_T1163New_tab4.h"
#include "Validators.h"

#include <QDate>

#include <algorithm>
#include <iterator>

TaxData_T1163New::TaxData_T1163New()
    : CSharableTaxData_Form(Form::T1163)
{
    registerField(fld_firstname, "fld_firstname");
    registerField(fld_lastname, "fld_lastname");
    registerField(fld_SIN, "fld_SIN");
    registerField(fld_telephone, "fld_telephone");
    registerField(fld_cellphone, "fld_cellphone");
    registerField(fld_fax, "fld_fax");
    registerField(fld_Email, "fld_Email");
    registerField(fld_hasContact, "fld_hasContact");
    registerField(fld_contact_fn, "fld_contact_fn");
    registerField(fld_contact_ln, "fld_contact_ln");
    registerField(fld_contact_businessname, "fld_contact_businessname");
    registerField(fld_contact_addr, "fld_contact_addr");
    registerField(fld_contact_city, "fld_contact_city");
    registerField(fld_contact_prov, "fld_contact_prov");
    registerField(fld_iContactProv, "fld_iContactProv");
    registerField(fld_contact_postcode, "fld_contact_postcode");
    registerField(fld_contact_tel, "fld_contact_tel");
    registerField(fld_contact_cell, "fld_contact_cell");
    registerField(fld_contact_fax, "fld_contact_fax");
    registerField(fld_NISA_number, "fld_NISA_number");
    registerField(fld_farmsteadprov, "fld_farmsteadprov");
    registerField(fld_years, "fld_years");
    registerField(fld_industry_code, "fld_industry_code");
    registerField(fld_lastyear, "fld_lastyear");
    registerField(fld_CompleteCycle, "fld_CompleteCycle");
    registerField(fld_UnableDisaster, "fld_UnableDisaster");
    registerField(fld_bPublicOfficer, "fld_bPublicOfficer");
    registerField(fld_farmname, "fld_farmname");
    registerField(fld_BusinessNumber, "fld_BusinessNumber");
    registerField(fld_GSTNumber, "fld_GSTNumber");
    registerField(fld_addr, "fld_addr");
    registerField(fld_postcode, "fld_postcode");
    registerField(fld_soleowner, "fld_soleowner");
    registerField(fld_accountmethod, "fld_accountmethod");
    registerField(fld_accountmethodforprint, "fld_accountmethodforprint");
    registerField(fld_beginperiod, "fld_beginperiod");
    registerField(fld_endperiod, "fld_endperiod");
    registerField(fld_feeder, "fld_feeder");
    registerField(fld_landlord, "fld_landlord");
    registerField(fld_tenant, "fld_tenant");
    registerField(fld_qualifypayment_spec_1, "fld_qualifypayment_spec_1");
    registerField(fld_qualifypayment_code_1, "fld_qualifypayment_code_1");
    registerField(fld_qualifypayment_sales_1, "fld_qualifypayment_sales_1");
    registerField(fld_qualifypayment_spec_2, "fld_qualifypayment_spec_2");
    registerField(fld_qualifypayment_code_2, "fld_qualifypayment_code_2");
    registerField(fld_qualifypayment_sales_2, "fld_qualifypayment_sales_2");
    registerField(fld_qualifypayment_spec_3, "fld_qualifypayment_spec_3");
    registerField(fld_qualifypayment_code_3, "fld_qualifypayment_code_3");
    registerField(fld_qualifypayment_sales_3, "fld_qualifypayment_sales_3");
    registerField(fld_qualifypayment_spec_4, "fld_qualifypayment_spec_4");
    registerField(fld_qualifypayment_code_4, "fld_qualifypayment_code_4");
    registerField(fld_qualifypayment_sales_4, "fld_qualifypayment_sales_4");
    registerField(fld_qualifypayment_spec_5, "fld_qualifypayment_spec_5");
    registerField(fld_qualifypayment_code_5, "fld_qualifypayment_code_5");
    registerField(fld_qualifypayment_sales_5, "fld_qualifypayment_sales_5");
    registerField(fld_qualifypayment_spec_6, "fld_qualifypayment_spec_6");
    registerField(fld_qualifypayment_code_6, "fld_qualifypayment_code_6");
    registerField(fld_qualifypayment_sales_6, "fld_qualifypayment_sales_6");
    registerField(fld_qualifypayment_spec_7, "fld_qualifypayment_spec_7");
    registerField(fld_qualifypayment_code_7, "fld_qualifypayment_code_7");
    registerField(fld_qualifypayment_sales_7, "fld_qualifypayment_sales_7");
    registerField(fld_qualifypayment_spec_8, "fld_qualifypayment_spec_8");
    registerField(fld_qualifypayment_code_8, "fld_qualifypayment_code_8");
    registerField(fld_qualifypayment_sales_8, "fld_qualifypayment_sales_8");
    registerField(fld_qualifypayment_spec_9, "fld_qualifypayment_spec_9");
    registerField(fld_qualifypayment_code_9, "fld_qualifypayment_code_9");
    registerField(fld_qualifypayment_sales_9, "fld_qualifypayment_sales_9");
    registerField(fld_qualifypayment_spec_10, "fld_qualifypayment_spec_10");
    registerField(fld_qualifypayment_code_10, "fld_qualifypayment_code_10");
    registerField(fld_qualifypayment_sales_10, "fld_qualifypayment_sales_10");
    registerField(fld_qualifypayment_spec_11, "fld_qualifypayment_spec_11");
    registerField(fld_qualifypayment_code_11, "fld_qualifypayment_code_11");
    registerField(fld_qualifypayment_sales_11, "fld_qualifypayment_sales_11");
    registerField(fld_qualifypayment_spec_12, "fld_qualifypayment_spec_12");
    registerField(fld_qualifypayment_code_12, "fld_qualifypayment_code_12");
    registerField(fld_qualifypayment_sales_12, "fld_qualifypayment_sales_12");
    registerField(fld_qualifypayment_spec_13, "fld_qualifypayment_spec_13");
    registerField(fld_qualifypayment_code_13, "fld_qualifypayment_code_13");
    registerField(fld_qualifypayment_sales_13, "fld_qualifypayment_sales_13");
    registerField(fld_qualifypayment_spec_14, "fld_qualifypayment_spec_14");
    registerField(fld_qualifypayment_code_14, "fld_qualifypayment_code_14");
    registerField(fld_qualifypayment_sales_14, "fld_qualifypayment_sales_14");
    registerField(fld_qualifypayment_spec_15, "fld_qualifypayment_spec_15");
    registerField(fld_qualifypayment_code_15, "fld_qualifypayment_code_15");
    registerField(fld_qualifypayment_sales_15, "fld_qualifypayment_sales_15");
    registerField(fld_qualifypayment_spec_16, "fld_qualifypayment_spec_16");
    registerField(fld_qualifypayment_code_16, "fld_qualifypayment_code_16");
    registerField(fld_qualifypayment_sales_16, "fld_qualifypayment_sales_16");
    registerField(fld_qualifypayment_spec_17, "fld_qualifypayment_spec_17");
    registerField(fld_qualifypayment_code_17, "fld_qualifypayment_code_17");
    registerField(fld_qualifypayment_sales_17, "fld_qualifypayment_sales_17");
    registerField(fld_qualifypayment_spec_18, "fld_qualifypayment_spec_18");
    registerField(fld_qualifypayment_code_18, "fld_qualifypayment_code_18");
    registerField(fld_qualifypayment_sales_18, "fld_qualifypayment_sales_18");
    registerField(fld_qualifypayment_spec_19, "fld_qualifypayment_spec_19");
    registerField(fld_qualifypayment_code_19, "fld_qualifypayment_code_19");
    registerField(fld_qualifypayment_sales_19, "fld_qualifypayment_sales_19");
    registerField(fld_qualifypayment_spec_20, "fld_qualifypayment_spec_20");
    registerField(fld_qualifypayment_code_20, "fld_qualifypayment_code_20");
    registerField(fld_qualifypayment_sales_20, "fld_qualifypayment_sales_20");
    registerField(fld_qualifypayment_spec_21, "fld_qualifypayment_spec_21");
    registerField(fld_qualifypayment_code_21, "fld_qualifypayment_code_21");
    registerField(fld_qualifypayment_sales_21, "fld_qualifypayment_sales_21");
    registerField(fld_qualifypayment_spec_22, "fld_qualifypayment_spec_22");
    registerField(fld_qualifypayment_code_22, "fld_qualifypayment_code_22");
    registerField(fld_qualifypayment_sales_22, "fld_qualifypayment_sales_22");
    registerField(fld_qualifypayment_spec_23, "fld_qualifypayment_spec_23");
    registerField(fld_qualifypayment_code_23, "fld_qualifypayment_code_23");
    registerField(fld_qualifypayment_sales_23, "fld_qualifypayment_sales_23");
    registerField(fld_qualifypayment_spec_24, "fld_qualifypayment_spec_24");
    registerField(fld_qualifypayment_code_24, "fld_qualifypayment_code_24");
    registerField(fld_qualifypayment_sales_24, "fld_qualifypayment_sales_24");
    registerField(fld_qualifypayment_spec_25, "fld_qualifypayment_spec_25");
    registerField(fld_qualifypayment_code_25, "fld_qualifypayment_code_25");
    registerField(fld_qualifypayment_sales_25, "fld_qualifypayment_sales_25");
    registerField(fld_qualifypayment_spec_26, "fld_qualifypayment_spec_26");
    registerField(fld_qualifypayment_code_26, "fld_qualifypayment_code_26");
    registerField(fld_qualifypayment_sales_26, "fld_qualifypayment_sales_26");
    registerField(fld_qualifypayment_spec_27, "fld_qualifypayment_spec_27");
    registerField(fld_qualifypayment_code_27, "fld_qualifypayment_code_27");
    registerField(fld_qualifypayment_sales_27, "fld_qualifypayment_sales_27");
    registerField(fld_qualifypayment_spec_28, "fld_qualifypayment_spec_28");
    registerField(fld_qualifypayment_code_28, "fld_qualifypayment_code_28");
    registerField(fld_qualifypayment_sales_28, "fld_qualifypayment_sales_28");
    registerField(fld_qualifypayment_spec_29, "fld_qualifypayment_spec_29");
    registerField(fld_qualifypayment_code_29, "fld_qualifypayment_code_29");
    registerField(fld_qualifypayment_sales_29, "fld_qualifypayment_sales_29");
    registerField(fld_9950, "fld_9950");
    registerField(fld_9540, "fld_9540");
    registerField(fld_9544, "fld_9544");
    registerField(fld_9574, "fld_9574");
    registerField(fld_9575, "fld_9575");
    registerField(fld_9601, "fld_9601");
    registerField(fld_9605, "fld_9605");
    registerField(fld_9607, "fld_9607");
    registerField(fld_9610, "fld_9610");
    registerField(fld_9611, "fld_9611");
    registerField(fld_9612, "fld_9612");
    registerField(fld_9613, "fld_9613");
    registerField(fld_9614, "fld_9614");
    registerField(fld_9600_spec_1, "fld_9600_spec_1");
    registerField(fld_9600_1, "fld_9600_1");
    registerField(fld_9600_spec_2, "fld_9600_spec_2");
    registerField(fld_9600_2, "fld_9600_2");
    registerField(fld_9600_spec_3, "fld_9600_spec_3");
    registerField(fld_9600_3, "fld_9600_3");
    registerField(fld_9600_spec_4, "fld_9600_spec_4");
    registerField(fld_9600_4, "fld_9600_4");
    registerField(fld_9600_spec_5, "fld_9600_spec_5");
    registerField(fld_9600_5, "fld_9600_5");
    registerField(fld_total_B, "fld_total_B");
    registerField(fld_9959, "fld_9959");
    registerField(fld_qualifypur_spec_1, "fld_qualifypur_spec_1");
    registerField(fld_qualifypur_code_1, "fld_qualifypur_code_1");
    registerField(fld_qualifypur_1, "fld_qualifypur_1");
    registerField(fld_qualifypur_spec_2, "fld_qualifypur_spec_2");
    registerField(fld_qualifypur_code_2, "fld_qualifypur_code_2");
    registerField(fld_qualifypur_2, "fld_qualifypur_2");
    registerField(fld_qualifypur_spec_3, "fld_qualifypur_spec_3");
    registerField(fld_qualifypur_code_3, "fld_qualifypur_code_3");
    registerField(fld_qualifypur_3, "fld_qualifypur_3");
    registerField(fld_qualifypur_spec_4, "fld_qualifypur_spec_4");
    registerField(fld_qualifypur_code_4, "fld_qualifypur_code_4");
    registerField(fld_qualifypur_4, "fld_qualifypur_4");
    registerField(fld_qualifypur_spec_5, "fld_qualifypur_spec_5");
    registerField(fld_qualifypur_code_5, "fld_qualifypur_code_5");
    registerField(fld_qualifypur_5, "fld_qualifypur_5");
    registerField(fld_qualifypur_spec_6, "fld_qualifypur_spec_6");
    registerField(fld_qualifypur_code_6, "fld_qualifypur_code_6");
    registerField(fld_qualifypur_6, "fld_qualifypur_6");
    registerField(fld_qualifypur_spec_7, "fld_qualifypur_spec_7");
    registerField(fld_qualifypur_code_7, "fld_qualifypur_code_7");
    registerField(fld_qualifypur_7, "fld_qualifypur_7");
    registerField(fld_qualifypur_spec_8, "fld_qualifypur_spec_8");
    registerField(fld_qualifypur_code_8, "fld_qualifypur_code_8");
    registerField(fld_qualifypur_8, "fld_qualifypur_8");
    registerField(fld_qualifypur_spec_9, "fld_qualifypur_spec_9");
    registerField(fld_qualifypur_code_9, "fld_qualifypur_code_9");
    registerField(fld_qualifypur_9, "fld_qualifypur_9");
    registerField(fld_qualifypur_spec_10, "fld_qualifypur_spec_10");
    registerField(fld_qualifypur_code_10, "fld_qualifypur_code_10");
    registerField(fld_qualifypur_10, "fld_qualifypur_10");
    registerField(fld_qualifypur_spec_11, "fld_qualifypur_spec_11");
    registerField(fld_qualifypur_code_11, "fld_qualifypur_code_11");
    registerField(fld_qualifypur_11, "fld_qualifypur_11");
    registerField(fld_qualifypur_spec_12, "fld_qualifypur_spec_12");
    registerField(fld_qualifypur_code_12, "fld_qualifypur_code_12");
    registerField(fld_qualifypur_12, "fld_qualifypur_12");
    registerField(fld_qualifypur_spec_13, "fld_qualifypur_spec_13");
    registerField(fld_qualifypur_code_13, "fld_qualifypur_code_13");
    registerField(fld_qualifypur_13, "fld_qualifypur_13");
    registerField(fld_qualifypur_spec_14, "fld_qualifypur_spec_14");
    registerField(fld_qualifypur_code_14, "fld_qualifypur_code_14");
    registerField(fld_qualifypur_14, "fld_qualifypur_14");
    registerField(fld_qualifypur_spec_15, "fld_qualifypur_spec_15");
    registerField(fld_qualifypur_code_15, "fld_qualifypur_code_15");
    registerField(fld_qualifypur_15, "fld_qualifypur_15");
    registerField(fld_9960, "fld_9960");
    registerField(fld_9661, "fld_9661");
    registerField(fld_9662, "fld_9662");
    registerField(fld_9663, "fld_9663");
    registerField(fld_9665, "fld_9665");
    registerField(fld_9713, "fld_9713");
    registerField(fld_9714, "fld_9714");
    registerField(fld_9764, "fld_9764");
    registerField(fld_9799, "fld_9799");
    registerField(fld_9801, "fld_9801");
    registerField(fld_9802, "fld_9802");
    registerField(fld_9815, "fld_9815");
    registerField(fld_9822, "fld_9822");
    registerField(fld_9836, "fld_9836");
    registerField(fld_9953, "fld_9953");
    registerField(fld_total_D, "fld_total_D");
    registerField(fld_9760, "fld_9760");
    registerField(fld_9765, "fld_9765");
    registerField(fld_9792, "fld_9792");
    registerField(fld_9795, "fld_9795");
    registerField(fld_9796, "fld_9796");
    registerField(fld_9798, "fld_9798");
    registerField(fld_9804, "fld_9804");
    registerField(fld_9805, "fld_9805");
    registerField(fld_9807, "fld_9807");
    registerField(fld_9808, "fld_9808");
    registerField(fld_9809, "fld_9809");
    registerField(fld_9810, "fld_9810");
    registerField(fld_9811, "fld_9811");
    registerField(fld_9816, "fld_9816");
    registerField(fld_9819, "fld_9819");
    registerField(fld_9820, "fld_9820");
    registerField(fld_9821, "fld_9821");
    registerField(fld_9823, "fld_9823");
    registerField(fld_9824, "fld_9824");
    registerField(fld_9825, "fld_9825");
    registerField(fld_9826, "fld_9826");
    registerField(fld_9827, "fld_9827");
    registerField(fld_9829, "fld_9829");
    registerField(fld_9936, "fld_9936");
    registerField(fld_9937, "fld_9937");
    registerField(fld_9938, "fld_9938");
    registerField(fld_9896_spec_1, "fld_9896_spec_1");
    registerField(fld_9896, "fld_9896");
    registerField(fld_9896_spec_2, "fld_9896_spec_2");
    registerField(fld_9896_2, "fld_9896_2");
    registerField(fld_9896_spec_3, "fld_9896_spec_3");
    registerField(fld_9896_3, "fld_9896_3");
    registerField(fld_9896_spec_4, "fld_9896_spec_4");
    registerField(fld_9896_4, "fld_9896_4");
    registerField(fld_9896_spec_5, "fld_9896_spec_5");
    registerField(fld_9896_5, "fld_9896_5");
    registerField(fld_9896_spec_6, "fld_9896_spec_6");
    registerField(fld_9896_6, "fld_9896_6");
    registerField(fld_9896_spec_7, "fld_9896_spec_7");
    registerField(fld_9896_7, "fld_9896_7");
    registerField(fld_9896_spec_8, "fld_9896_spec_8");
    registerField(fld_9896_8, "fld_9896_8");
    registerField(fld_9896_spec_9, "fld_9896_spec_9");
    registerField(fld_9896_9, "fld_9896_9");
    registerField(fld_9896_spec_10, "fld_9896_spec_10");
    registerField(fld_9896_10, "fld_9896_10");
    registerField(fld_9896_spec_11, "fld_9896_spec_11");
    registerField(fld_9896_11, "fld_9896_11");
    registerField(fld_9896_spec_12, "fld_9896_spec_12");
    registerField(fld_9896_12, "fld_9896_12");
    registerField(fld_total_E, "fld_total_E");
    registerField(fld_9960_1, "fld_9960_1");
    registerField(fld_total_D_1, "fld_total_D_1");
    registerField(fld_total_E_1, "fld_total_E_1");
    registerField(fld_9968, "fld_9968");
    registerField(fld_9959_1, "fld_9959_1");
    registerField(fld_9968_1, "fld_9968_1");
    registerField(fld_9969, "fld_9969");
    registerField(fld_9940, "fld_9940");
    registerField(fld_9940_after, "fld_9940_after");
    registerField(fld_9941, "fld_9941");
    registerField(fld_9942, "fld_9942");
    registerField(fld_9942_after, "fld_9942_after");
    registerField(fld_a, "fld_a");
    registerField(fld_b, "fld_b");
    registerField(fld_9951, "fld_9951");
    registerField(fld_b4_9944, "fld_b4_9944");
    registerField(fld_9944, "fld_9944");
    registerField(fld_9934, "fld_9934");
    registerField(fld_9934_after, "fld_9934_after");
    registerField(fld_9974, "fld_9974");
    registerField(fld_9946, "fld_9946");
    registerField(fld_bReviewSupportFld, "fld_bReviewSupportFld");
    registerField(fld_5345, "fld_5345");
    registerField(fld_6765, "fld_6765");
    registerField(fld_5507, "fld_5507");
    registerField(fld_6808, "fld_6808");
    registerField(fld_6810, "fld_6810");
    registerField(fld_partnername, "fld_partnername");
    registerField(fld_partnernumber, "fld_partnernumber");
    registerField(fld_your_pin, "fld_your_pin");
    registerField(fld_your_firstname, "fld_your_firstname");
    registerField(fld_your_lastname, "fld_your_lastname");
    registerField(fld_yourshare, "fld_yourshare");
    registerField(fld_partner_PIN_1, "fld_partner_PIN_1");
    registerField(fld_partner_firstname_1, "fld_partner_firstname_1");
    registerField(fld_partner_lastname_1, "fld_partner_lastname_1");
    registerField(fld_partner_businame_1, "fld_partner_businame_1");
    registerField(fld_partnershare_1, "fld_partnershare_1");
    registerField(fld_partner_PIN_2, "fld_partner_PIN_2");
    registerField(fld_partner_firstname_2, "fld_partner_firstname_2");
    registerField(fld_partner_lastname_2, "fld_partner_lastname_2");
    registerField(fld_partner_businame_2, "fld_partner_businame_2");
    registerField(fld_partnershare_2, "fld_partnershare_2");
    registerField(fld_partner_PIN_3, "fld_partner_PIN_3");
    registerField(fld_partner_firstname_3, "fld_partner_firstname_3");
    registerField(fld_partner_lastname_3, "fld_partner_lastname_3");
    registerField(fld_partner_businame_3, "fld_partner_businame_3");
    registerField(fld_partnershare_3, "fld_partnershare_3");
    registerField(fld_partner_PIN_4, "fld_partner_PIN_4");
    registerField(fld_partner_firstname_4, "fld_partner_firstname_4");
    registerField(fld_partner_lastname_4, "fld_partner_lastname_4");
    registerField(fld_partner_businame_4, "fld_partner_businame_4");
    registerField(fld_partnershare_4, "fld_partnershare_4");
    registerField(fld_partner_PIN_5, "fld_partner_PIN_5");
    registerField(fld_partner_firstname_5, "fld_partner_firstname_5");
    registerField(fld_partner_lastname_5, "fld_partner_lastname_5");
    registerField(fld_partner_businame_5, "fld_partner_businame_5");
    registerField(fld_partnershare_5, "fld_partnershare_5");
    registerField(fld_partner_PIN_6, "fld_partner_PIN_6");
    registerField(fld_partner_firstname_6, "fld_partner_firstname_6");
    registerField(fld_partner_lastname_6, "fld_partner_lastname_6");
    registerField(fld_partner_businame_6, "fld_partner_businame_6");
    registerField(fld_partnershare_6, "fld_partnershare_6");
    registerField(fld_partner_PIN_7, "fld_partner_PIN_7");
    registerField(fld_partner_firstname_7, "fld_partner_firstname_7");
    registerField(fld_partner_lastname_7, "fld_partner_lastname_7");
    registerField(fld_partner_businame_7, "fld_partner_businame_7");
    registerField(fld_partnershare_7, "fld_partnershare_7");
    registerField(fld_partner_PIN_8, "fld_partner_PIN_8");
    registerField(fld_partner_firstname_8, "fld_partner_firstname_8");
    registerField(fld_partner_lastname_8, "fld_partner_lastname_8");
    registerField(fld_partner_businame_8, "fld_partner_businame_8");
    registerField(fld_partnershare_8, "fld_partnershare_8");
    registerField(fld_areaB_heat, "fld_areaB_heat");
    registerField(fld_areaB_electricity, "fld_areaB_electricity");
    registerField(fld_areaB_insurance, "fld_areaB_insurance");
    registerField(fld_areaB_maintenance, "fld_areaB_maintenance");
    registerField(fld_areaB_mortgage, "fld_areaB_mortgage");
    registerField(fld_areaB_proptax, "fld_areaB_proptax");
    registerField(fld_areaB_CCA, "fld_areaB_CCA");
    registerField(fld_areaB_other, "fld_areaB_other");
    registerField(fld_areaB_subtotal, "fld_areaB_subtotal");
    registerField(fld_areaB_CCAforward, "fld_areaB_CCAforward");
    registerField(fld_areaB_total, "fld_areaB_total");
    registerCcaAreaA(*this);
    registerField(fld_areaA_1972_year_1, "fld_areaA_1972_year_1");
    registerField(fld_areaA_1972_property_1, "fld_areaA_1972_property_1");
    registerField(fld_areaA_1972_month_1, "fld_areaA_1972_month_1");
    registerField(fld_areaA_1972_cost_1, "fld_areaA_1972_cost_1");
    registerField(fld_areaA_1972_rate_1, "fld_areaA_1972_rate_1");
    registerField(fld_areaA_1972_CCA_1, "fld_areaA_1972_CCA_1");
    registerField(fld_areaA_1972_total_1, "fld_areaA_1972_total_1");
    registerField(fld_areaA_1972_year_2, "fld_areaA_1972_year_2");
    registerField(fld_areaA_1972_property_2, "fld_areaA_1972_property_2");
    registerField(fld_areaA_1972_month_2, "fld_areaA_1972_month_2");
    registerField(fld_areaA_1972_cost_2, "fld_areaA_1972_cost_2");
    registerField(fld_areaA_1972_rate_2, "fld_areaA_1972_rate_2");
    registerField(fld_areaA_1972_CCA_2, "fld_areaA_1972_CCA_2");
    registerField(fld_areaA_1972_total_2, "fld_areaA_1972_total_2");
    registerField(fld_areaA_1972_year_3, "fld_areaA_1972_year_3");
    registerField(fld_areaA_1972_property_3, "fld_areaA_1972_property_3");
    registerField(fld_areaA_1972_month_3, "fld_areaA_1972_month_3");
    registerField(fld_areaA_1972_cost_3, "fld_areaA_1972_cost_3");
    registerField(fld_areaA_1972_rate_3, "fld_areaA_1972_rate_3");
    registerField(fld_areaA_1972_CCA_3, "fld_areaA_1972_CCA_3");
    registerField(fld_areaA_1972_total_3, "fld_areaA_1972_total_3");
    registerField(fld_areaA_1972_year_4, "fld_areaA_1972_year_4");
    registerField(fld_areaA_1972_property_4, "fld_areaA_1972_property_4");
    registerField(fld_areaA_1972_month_4, "fld_areaA_1972_month_4");
    registerField(fld_areaA_1972_cost_4, "fld_areaA_1972_cost_4");
    registerField(fld_areaA_1972_rate_4, "fld_areaA_1972_rate_4");
    registerField(fld_areaA_1972_CCA_4, "fld_areaA_1972_CCA_4");
    registerField(fld_areaA_1972_total_4, "fld_areaA_1972_total_4");
    registerField(fld_areaA_1972_year_5, "fld_areaA_1972_year_5");
    registerField(fld_areaA_1972_property_5, "fld_areaA_1972_property_5");
    registerField(fld_areaA_1972_month_5, "fld_areaA_1972_month_5");
    registerField(fld_areaA_1972_cost_5, "fld_areaA_1972_cost_5");
    registerField(fld_areaA_1972_rate_5, "fld_areaA_1972_rate_5");
    registerField(fld_areaA_1972_CCA_5, "fld_areaA_1972_CCA_5");
    registerField(fld_areaA_1972_total_5, "fld_areaA_1972_total_5");
    registerField(fld_areaA_1972_CCA_6, "fld_areaA_1972_CCA_6");
    registerField(fld_areaC_class_1, "fld_areaC_class_1");
    registerField(fld_areaC_detail_1, "fld_areaC_detail_1");
    registerField(fld_areaC_total_1, "fld_areaC_total_1");
    registerField(fld_areaC_personal_1, "fld_areaC_personal_1");
    registerField(fld_areaC_business_1, "fld_areaC_business_1");
    registerField(fld_areaC_class_2, "fld_areaC_class_2");
    registerField(fld_areaC_detail_2, "fld_areaC_detail_2");
    registerField(fld_areaC_total_2, "fld_areaC_total_2");
    registerField(fld_areaC_personal_2, "fld_areaC_personal_2");
    registerField(fld_areaC_business_2, "fld_areaC_business_2");
    registerField(fld_areaC_class_3, "fld_areaC_class_3");
    registerField(fld_areaC_detail_3, "fld_areaC_detail_3");
    registerField(fld_areaC_total_3, "fld_areaC_total_3");
    registerField(fld_areaC_personal_3, "fld_areaC_personal_3");
    registerField(fld_areaC_business_3, "fld_areaC_business_3");
    registerField(fld_areaC_class_4, "fld_areaC_class_4");
    registerField(fld_areaC_detail_4, "fld_areaC_detail_4");
    registerField(fld_areaC_total_4, "fld_areaC_total_4");
    registerField(fld_areaC_personal_4, "fld_areaC_personal_4");
    registerField(fld_areaC_business_4, "fld_areaC_business_4");
    registerField(fld_areaC_class_5, "fld_areaC_class_5");
    registerField(fld_areaC_detail_5, "fld_areaC_detail_5");
    registerField(fld_areaC_total_5, "fld_areaC_total_5");
    registerField(fld_areaC_personal_5, "fld_areaC_personal_5");
    registerField(fld_areaC_business_5, "fld_areaC_business_5");
    registerField(fld_areaC_class_6, "fld_areaC_class_6");
    registerField(fld_areaC_detail_6, "fld_areaC_detail_6");
    registerField(fld_areaC_total_6, "fld_areaC_total_6");
    registerField(fld_areaC_personal_6, "fld_areaC_personal_6");
    registerField(fld_areaC_business_6, "fld_areaC_business_6");
    registerField(fld_areaC_class_7, "fld_areaC_class_7");
    registerField(fld_areaC_detail_7, "fld_areaC_detail_7");
    registerField(fld_areaC_total_7, "fld_areaC_total_7");
    registerField(fld_areaC_personal_7, "fld_areaC_personal_7");
    registerField(fld_areaC_business_7, "fld_areaC_business_7");
    registerField(fld_9925, "fld_9925");
    registerField(fld_9925_forprint, "fld_9925_forprint");
    registerField(fld_areaD_class_1, "fld_areaD_class_1");
    registerField(fld_areaD_detail_1, "fld_areaD_detail_1");
    registerField(fld_areaD_total_1, "fld_areaD_total_1");
    registerField(fld_areaD_personal_1, "fld_areaD_personal_1");
    registerField(fld_areaD_business_1, "fld_areaD_business_1");
    registerField(fld_areaD_class_2, "fld_areaD_class_2");
    registerField(fld_areaD_detail_2, "fld_areaD_detail_2");
    registerField(fld_areaD_total_2, "fld_areaD_total_2");
    registerField(fld_areaD_personal_2, "fld_areaD_personal_2");
    registerField(fld_areaD_business_2, "fld_areaD_business_2");
    registerField(fld_areaD_class_3, "fld_areaD_class_3");
    registerField(fld_areaD_detail_3, "fld_areaD_detail_3");
    registerField(fld_areaD_total_3, "fld_areaD_total_3");
    registerField(fld_areaD_personal_3, "fld_areaD_personal_3");
    registerField(fld_areaD_business_3, "fld_areaD_business_3");
    registerField(fld_9927, "fld_9927");
    registerField(fld_9927_forprint, "fld_9927_forprint");
    registerField(fld_areaE_class_1, "fld_areaE_class_1");
    registerField(fld_areaE_detail_1, "fld_areaE_detail_1");
    registerField(fld_areaE_total_1, "fld_areaE_total_1");
    registerField(fld_areaE_personal_1, "fld_areaE_personal_1");
    registerField(fld_areaE_business_1, "fld_areaE_business_1");
    registerField(fld_areaE_class_2, "fld_areaE_class_2");
    registerField(fld_areaE_detail_2, "fld_areaE_detail_2");
    registerField(fld_areaE_total_2, "fld_areaE_total_2");
    registerField(fld_areaE_personal_2, "fld_areaE_personal_2");
    registerField(fld_areaE_business_2, "fld_areaE_business_2");
    registerField(fld_areaE_class_3, "fld_areaE_class_3");
    registerField(fld_areaE_detail_3, "fld_areaE_detail_3");
    registerField(fld_areaE_total_3, "fld_areaE_total_3");
    registerField(fld_areaE_personal_3, "fld_areaE_personal_3");
    registerField(fld_areaE_business_3, "fld_areaE_business_3");
    registerField(fld_areaE_class_4, "fld_areaE_class_4");
    registerField(fld_areaE_detail_4, "fld_areaE_detail_4");
    registerField(fld_areaE_total_4, "fld_areaE_total_4");
    registerField(fld_areaE_personal_4, "fld_areaE_personal_4");
    registerField(fld_areaE_business_4, "fld_areaE_business_4");
    registerField(fld_areaE_class_5, "fld_areaE_class_5");
    registerField(fld_areaE_detail_5, "fld_areaE_detail_5");
    registerField(fld_areaE_total_5, "fld_areaE_total_5");
    registerField(fld_areaE_personal_5, "fld_areaE_personal_5");
    registerField(fld_areaE_business_5, "fld_areaE_business_5");
    registerField(fld_areaE_class_6, "fld_areaE_class_6");
    registerField(fld_areaE_detail_6, "fld_areaE_detail_6");
    registerField(fld_areaE_total_6, "fld_areaE_total_6");
    registerField(fld_areaE_personal_6, "fld_areaE_personal_6");
    registerField(fld_areaE_business_6, "fld_areaE_business_6");
    registerField(fld_9926, "fld_9926");
    registerField(fld_9926_forprint, "fld_9926_forprint");
    registerField(fld_areaF_class_1, "fld_areaF_class_1");
    registerField(fld_areaF_detail_1, "fld_areaF_detail_1");
    registerField(fld_areaF_total_1, "fld_areaF_total_1");
    registerField(fld_areaF_personal_1, "fld_areaF_personal_1");
    registerField(fld_areaF_business_1, "fld_areaF_business_1");
    registerField(fld_areaF_class_2, "fld_areaF_class_2");
    registerField(fld_areaF_detail_2, "fld_areaF_detail_2");
    registerField(fld_areaF_total_2, "fld_areaF_total_2");
    registerField(fld_areaF_personal_2, "fld_areaF_personal_2");
    registerField(fld_areaF_business_2, "fld_areaF_business_2");
    registerField(fld_areaF_class_3, "fld_areaF_class_3");
    registerField(fld_areaF_detail_3, "fld_areaF_detail_3");
    registerField(fld_areaF_total_3, "fld_areaF_total_3");
    registerField(fld_areaF_personal_3, "fld_areaF_personal_3");
    registerField(fld_areaF_business_3, "fld_areaF_business_3");
    registerField(fld_9928, "fld_9928");
    registerField(fld_9928_forprint, "fld_9928_forprint");
    registerField(fld_9923, "fld_9923");
    registerField(fld_9924, "fld_9924");
    registerField(fld_elect_105, "fld_elect_105");
    registerEpop(*this);
    registerField(fld_9929, "fld_9929");
    registerField(fld_9930, "fld_9930");
    registerField(fld_9931, "fld_9931");
    registerField(fld_9932, "fld_9932");
    registerField(fld_9933, "fld_9933");
    fld_beginperiod = QDate(2023, 1, 1);
    fld_endperiod = QDate(2023, 12, 31);
    fld_yourshare = 100.0;
}

TaxData_T1163New::~TaxData_T1163New() = default;

bool TaxData_T1163New::IsShared()
{
    return fld_yourshare.value < 100.0 && amountExceeds(100.0, fld_yourshare.value);
}

void TaxData_T1163New::GetDisplayName(CString &name)
{
    if (!fld_farmname.value.IsEmpty())
        name = fld_farmname.value;
    else
        CTaxData_Form::GetDisplayName(name);
}

double TaxData_T1163New::sum(std::initializer_list<const CFloatField *> amounts)
{
    double total = 0.0;
    for (const CFloatField *amount : amounts)
        total += amount->value;
    return total;
}

template <size_t N>
double TaxData_T1163New::sum(const std::array<CFloatField *, N> &amounts)
{
    double total = 0.0;
    for (const CFloatField *amount : amounts)
        total += amount->value;
    return total;
}

#define T1163_ROWS_29(stem)                                                                        \
    {                                                                                              \
        &stem##1, &stem##2, &stem##3, &stem##4, &stem##5, &stem##6, &stem##7, &stem##8, &stem##9,  \
            &stem##10, &stem##11, &stem##12, &stem##13, &stem##14, &stem##15, &stem##16,           \
            &stem##17, &stem##18, &stem##19, &stem##20, &stem##21, &stem##22, &stem##23,           \
            &stem##24, &stem##25, &stem##26, &stem##27, &stem##28, &stem##29                       \
    }
#define T1163_ROWS_15(stem)                                                                        \
    {                                                                                              \
        &stem##1, &stem##2, &stem##3, &stem##4, &stem##5, &stem##6, &stem##7, &stem##8, &stem##9,  \
            &stem##10, &stem##11, &stem##12, &stem##13, &stem##14, &stem##15                       \
    }

std::array<CStringField *, TaxData_T1163New::kSaleRows> TaxData_T1163New::saleCodes()
{
    return T1163_ROWS_29(fld_qualifypayment_code_);
}

std::array<CFloatField *, TaxData_T1163New::kSaleRows> TaxData_T1163New::saleAmounts()
{
    return T1163_ROWS_29(fld_qualifypayment_sales_);
}

std::array<CStringField *, TaxData_T1163New::kPurchaseRows> TaxData_T1163New::purchaseCodes()
{
    return T1163_ROWS_15(fld_qualifypur_code_);
}

std::array<CFloatField *, TaxData_T1163New::kPurchaseRows> TaxData_T1163New::purchaseAmounts()
{
    return T1163_ROWS_15(fld_qualifypur_);
}

#undef T1163_ROWS_29
#undef T1163_ROWS_15

TaxData_T1163New::Partner TaxData_T1163New::partner(int row)
{
    switch (row) {
    case 1:
        return {&fld_partner_PIN_1,
            &fld_partner_firstname_1,
            &fld_partner_lastname_1,
            &fld_partner_businame_1,
            &fld_partnershare_1};
    case 2:
        return {&fld_partner_PIN_2,
            &fld_partner_firstname_2,
            &fld_partner_lastname_2,
            &fld_partner_businame_2,
            &fld_partnershare_2};
    case 3:
        return {&fld_partner_PIN_3,
            &fld_partner_firstname_3,
            &fld_partner_lastname_3,
            &fld_partner_businame_3,
            &fld_partnershare_3};
    case 4:
        return {&fld_partner_PIN_4,
            &fld_partner_firstname_4,
            &fld_partner_lastname_4,
            &fld_partner_businame_4,
            &fld_partnershare_4};
    default:
        return {&fld_partner_PIN_5,
            &fld_partner_firstname_5,
            &fld_partner_lastname_5,
            &fld_partner_businame_5,
            &fld_partnershare_5};
    }
}

TaxData_T1163New &TaxData_T1163New::operator=(TaxData_T1163New &other)
{
    // The base copies every registered field, the sharable base's two included.
    CTaxData_Form::operator=(other);
    return *this;
}

int TaxData_T1163New::getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner)
{
    pages.push_back(new TaxForm_T1163New_tab1(1, this, owner));
    pages.push_back(new TaxForm_T1163New_tab2(2, this, owner));
    pages.push_back(new TaxForm_T1163New_tab3(3, this, owner));
    pages.push_back(new TaxForm_T1163New_tab4(4, this, owner));
    pages.push_back(new TaxForm_T1163New_CCA01(5, this, owner));
    pages.push_back(new TaxForm_T1163New_CCA02(6, this, owner));
    return 1;
}

bool TaxData_T1163New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void TaxData_T1163New::ChangeToNewYearData(bool keepAll)
{
    StatementRules::rollOver(*this, *this, nullptr, keepAll);
}

void TaxData_T1163New::SyncSharedData(CTaxData_Form *edited)
{
    auto *source = dynamic_cast<TaxData_T1163New *>(edited);
    if (!source || source == this)
        return;
    const double ownShare = fld_yourshare.value;
    const CString partnerFirstName = fld_partner_firstname_1.value;
    const CString partnerLastName = fld_partner_lastname_1.value;
    const CString partnerBusinessName = fld_partner_businame_1.value;
    const double partnerShare = fld_partnershare_1.value;
    const CString partnerPin = fld_partner_PIN_1.value;
    const CString pin = fld_NISA_number.value;
    *this = *source;
    fld_yourshare.value = fld_bOverwritePercentIfShared.IsChecked()
        ? ownShare
        : 100.0 - source->fld_yourshare.value;
    fld_partner_firstname_1.value = partnerFirstName;
    fld_partner_lastname_1.value = partnerLastName;
    fld_partner_businame_1.value = partnerBusinessName;
    fld_partnershare_1.value = partnerShare;
    fld_partner_PIN_1.value = partnerPin;
    fld_NISA_number.value = pin;
}

void TaxData_T1163New::Warning(std::list<CString> &messages)
{
    if (fld_NISA_number.value.CompareNoCase("00000000") == 0)
        messages.push_back("Please confirm you want the AgriStability and AgriInvest PIN entered "
                           "as 8 zeros on page 1 of form T1163?");
}

int TaxData_T1163New::CalculateT1175()
{
    calculateCcaAreaA();

    CPercentField *const rates[] = {&fld_areaA_1972_rate_1,
        &fld_areaA_1972_rate_2,
        &fld_areaA_1972_rate_3,
        &fld_areaA_1972_rate_4,
        &fld_areaA_1972_rate_5};
    CFloatField *const costs[] = {&fld_areaA_1972_cost_1,
        &fld_areaA_1972_cost_2,
        &fld_areaA_1972_cost_3,
        &fld_areaA_1972_cost_4,
        &fld_areaA_1972_cost_5};
    CFloatField *const allowances[] = {&fld_areaA_1972_CCA_1,
        &fld_areaA_1972_CCA_2,
        &fld_areaA_1972_CCA_3,
        &fld_areaA_1972_CCA_4,
        &fld_areaA_1972_CCA_5};
    double allowance = 0.0;
    for (size_t k = 0; k < std::size(rates); ++k) {
        if (rates[k]->value > 100.0)
            rates[k]->value = 100.0;
        *allowances[k] = rates[k]->value * costs[k]->value / 100.0;
        allowance += allowances[k]->value;
    }
    fld_areaA_1972_CCA_6 = allowance;

    fld_areaB_subtotal = fld_areaB_heat.value + fld_areaB_electricity.value
        + fld_areaB_insurance.value + fld_areaB_maintenance.value + fld_areaB_mortgage.value
        + fld_areaB_proptax.value + fld_areaB_CCA.value + fld_areaB_other.value;
    fld_areaB_total = fld_areaB_CCAforward.value + fld_areaB_subtotal.value;

    // Equipment and building additions, then dispositions: lines 9925, 9927, 9926 and 9928.
    const int mostRows = 7;
    StatementRules::calculateAssetAreas(*this,
        mostRows,
        {"fld_areaC_", "fld_areaD_", "fld_areaE_", "fld_areaF_"},
        {"total", "personal", "business"},
        true);
    return 0;
}

int TaxData_T1163New::Calculate01()
{
    if (fld_CompleteCycle.value == 0)
        fld_UnableDisaster.value = -1;
    CalculateT1175();
    if (fld_soleowner.value == 0)
        fld_yourshare.value = 100.0;

    for (CStringField *code : saleCodes())
        code->RemoveBlanks();
    fld_9950 = sum(saleAmounts());
    fld_total_B = fld_9540.value + fld_9544.value + fld_9574.value + fld_9575.value + fld_9601.value
        + fld_9605.value + fld_9607.value + fld_9610.value + fld_9611.value + fld_9612.value
        + fld_9613.value + fld_9614.value
        + (fld_9600_1.value + fld_9600_2.value + fld_9600_3.value + fld_9600_4.value
            + fld_9600_5.value);
    fld_9959 = std::max(0.0, fld_9950.value + fld_total_B.value);
    fld_9959_1.value = fld_9959.value;

    // Point-of-sale adjustments always take the first purchase row.
    fld_qualifypur_spec_1.value = "Point of sale adjustments";
    fld_qualifypur_code_1.value = "575";
    for (int k = 2; k <= kPurchaseRows; ++k)
        purchaseCodes()[k - 1]->RemoveBlanks();
    fld_9960 = sum(purchaseAmounts());

    fld_total_D = sum({&fld_9661,
        &fld_9662,
        &fld_9663,
        &fld_9665,
        &fld_9713,
        &fld_9714,
        &fld_9764,
        &fld_9799,
        &fld_9801,
        &fld_9802,
        &fld_9815,
        &fld_9822,
        &fld_9836,
        &fld_9953});
    fld_9936 = std::max(0.0, fld_a_cca.value + fld_areaA_1972_CCA_6.value - fld_areaB_CCA.value);
    fld_total_E = sum({&fld_9760,
                      &fld_9765,
                      &fld_9792,
                      &fld_9795,
                      &fld_9796,
                      &fld_9798,
                      &fld_9804,
                      &fld_9805,
                      &fld_9807,
                      &fld_9808,
                      &fld_9809,
                      &fld_9810,
                      &fld_9811,
                      &fld_9816,
                      &fld_9819,
                      &fld_9820,
                      &fld_9821,
                      &fld_9823,
                      &fld_9824,
                      &fld_9825,
                      &fld_9826,
                      &fld_9827,
                      &fld_9829,
                      &fld_9936,
                      &fld_9937,
                      &fld_9938})
        + sum({&fld_9896,
            &fld_9896_2,
            &fld_9896_3,
            &fld_9896_4,
            &fld_9896_5,
            &fld_9896_6,
            &fld_9896_7,
            &fld_9896_8,
            &fld_9896_9,
            &fld_9896_10,
            &fld_9896_11,
            &fld_9896_12});
    fld_9968 = fld_9960.value + fld_total_D.value + fld_total_E.value;
    // The expense page's summary repeats the three totals and line 9968.
    fld_9960_1.value = fld_9960.value;
    fld_total_D_1.value = fld_total_D.value;
    fld_total_E_1.value = fld_total_E.value;
    fld_9968_1.value = fld_9968.value;

    fld_9969 = fld_9959.value - fld_9968.value;
    fld_9940_after = fld_9969.value - fld_9940.value;
    fld_9942_after = fld_9941.value + fld_9942.value;
    fld_a = fld_9940_after.value + fld_9942_after.value;
    fld_your_pin.value = fld_NISA_number.value;
    if (fld_yourshare.value > 100.0)
        fld_yourshare.value = 100.0;
    if (fld_soleowner.value == 0)
        fld_b.value = fld_a.value;
    else
        fld_b = fld_a.value * fld_yourshare.value / 100.0;
    fld_b4_9944 = fld_b.value + fld_9951.value;
    fld_9944 = fld_b4_9944.value;
    // Home expenses can only bring a loss back towards zero.
    const double loss = -fld_9944.value;
    fld_9934.value = amountExceeds(loss, 0.0) ? std::min(loss, fld_areaB_total.value) : 0.0;
    fld_9934_after = fld_9934.value + fld_9944.value;
    fld_9946 = fld_9934_after.value + fld_9974.value;
    calculateEpop();
    return 0;
}

int TaxData_T1163New::Validate(unsigned char, std::list<CString> &messages)
{
    const std::size_t before = messages.size();
    const char *const postCodeMessage
        = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
    const char *const zeroShareMessage
        = "Tax payer's ownership or partner's ownership percentage can NOT be zero.";
    auto utf8 = [](const CStringField &field) {
        return field.value.toUtf8();
    };

    if (ChkPhoneStrHasSomething(fld_fax.value) && !CheckPhoneNumber(fld_fax.value))
        messages.push_back("Telephone and/or fax number is not correct.");
    if (fld_hasContact.IsChecked()) {
        if (fld_contact_fn.IsEmptyIfRemoveBlank() || fld_contact_ln.IsEmptyIfRemoveBlank())
            messages.push_back("Please complete contact person firstname and lastname.");
        if (fld_iContactProv.value <= 0)
            messages.push_back("The province of contact person is not answered.");
        if (!CheckPhoneNumber(fld_contact_tel.value) || !CheckPhoneNumber(fld_contact_fax.value))
            messages.push_back("Contact person's telephone and/or fax number is not correct.");
    }
    if (fld_CompleteCycle.value < 0)
        messages.push_back("Answer whether a production cycle on at least one of the commodities "
                           "was completed.");
    if (fld_CompleteCycle.value == 1 && fld_UnableDisaster.value == -1)
        messages.push_back("Answer whether you are unable to complete a production cycle due to "
                           "disaster circumstances.");
    if (fld_bPublicOfficer.value < 0)
        messages.push_back("Answer whether any current or former federal public office holder or "
                           "employee of Agriculture and Agri-Food Canada participated in the "
                           "preparation of this form.");
    if (fld_farmsteadprov.value == 0)
        messages.push_back("Please choose the province of main farmstead on page 1.");
    const int longestFarmName = 24;
    if (fld_farmname.IsEmptyIfRemoveBlank()
        || fld_farmname.GetTrimedString().GetLength() > longestFarmName)
        messages.push_back(
            "Please enter the farm name and make sure the name is less than 24 characters.");
    if (fld_addr.IsEmptyIfRemoveBlank() || fld_postcode.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter the address and postcode of the farm.");
    if (fld_soleowner.value < 0)
        messages.push_back("Please specify the ownership type on page 2.");
    const bool partnership = fld_soleowner.value == 1;
    bool anyPartnerPin = false;
    for (int r = 1; r <= kCheckedPartners; ++r)
        anyPartnerPin = anyPartnerPin || !partner(r).pin->IsEmptyIfRemoveBlank();
    if (partnership && !anyPartnerPin)
        messages.push_back("Fill the partnership name, number and partner information on page 4.");
    if (!fld_partnernumber.IsEmptyIfRemoveBlank()
        && !CheckPartnershipIDOrFileID(fld_partnernumber.value))
        messages.push_back(
            "Invalid partnership number was entered. It should be of format NNNNNNNNN.");
    if (partnership && fld_partnernumber.IsEmptyIfRemoveBlank())
        messages.push_back("Please enter partnership number on page 4, and make sure it's in "
                           "format NNNNNNNNN.");
    if (fld_accountmethod.value != 0 && fld_accountmethod.value != 1)
        messages.push_back("Select the accounting method on page 2.");
    const bool cashOnlyClaimed = isNonZeroAmount(fld_9937.value) || isNonZeroAmount(fld_9938.value)
        || isNonZeroAmount(fld_9941.value) || isNonZeroAmount(fld_9942.value);
    if (fld_accountmethod.value != 1 && cashOnlyClaimed)
        messages.push_back("Accounting method should be Cash since field 9937, 9938, 9941, "
                           "and/or 9942 is claimed.");
    const QByteArray industryCode = utf8(fld_industry_code);
    if (!CheckNAICS(industryCode.constData()))
        messages.push_back(CString::asprintf(
            "The industry code %s is empty or invalid.", industryCode.constData()));
    if (!CheckNISAPIN(fld_NISA_number.value))
        messages.push_back("AgriStability and AgriInvest PIN is invalid, make sure it's 8 digits.");
    // This statement's period ends in 2023 only.
    if (!StatementRules::isFiscalPeriodValid(fld_beginperiod.value, fld_endperiod.value, false))
        messages.push_back("Invalid business period dates were entered.");
    if (!fld_contact_postcode.value.IsEmpty() && !CheckCAPostCode(fld_contact_postcode.value))
        messages.push_back(postCodeMessage);
    if (!CheckCAPostCode(fld_postcode.value))
        messages.push_back(postCodeMessage);

    auto invalidCode = [](const auto &codes) {
        for (auto it = codes.rbegin(); it != codes.rend(); ++it) {
            if (!IsValidT1163CommodityOrProgramPaymentCode((*it)->value))
                return true;
        }
        return false;
    };
    auto codeMissing = [](const auto &codes, const auto &amounts, size_t first) {
        for (size_t k = first; k < codes.size(); ++k) {
            if (isNonZeroAmount(amounts[k]->value) && codes[k]->value.IsEmpty())
                return true;
        }
        return false;
    };
    if (invalidCode(saleCodes()))
        messages.push_back(
            "There is invalid commodity or program payment code in page 2 section 4.");
    if (codeMissing(saleCodes(), saleAmounts(), 0))
        messages.push_back("Some qualifying commodities and program payments code is missing.");
    if (invalidCode(purchaseCodes()))
        messages.push_back(
            "There is invalid commodity or program payment code in page 3 section 5.");
    // Row 1 is the point-of-sale row whose code the calculation sets.
    if (codeMissing(purchaseCodes(), purchaseAmounts(), 1))
        messages.push_back(
            "Some qualifying commodities and repayments of program benefits code is missing.");
    if (!fld_bReviewSupportFld.IsChecked())
        messages.push_back("Please review the supporting fields for net farm income. Check the "
                           "checkbox of reviewing supporting fields on page 4.");

    auto anyForbidden = [](std::initializer_list<const CStringField *> texts) {
        for (const CStringField *text : texts) {
            if (StatementRules::hasForbiddenCharacters(text->value))
                return true;
        }
        return false;
    };
    if (anyForbidden({&fld_BusinessNumber, &fld_partnernumber, &fld_farmname, &fld_addr})
        || !CheckAddress(fld_addr.value))
        messages.push_back(
            "Farm name/address, business number and partnership ID have invalid characters.");
    if (anyForbidden({&fld_contact_fn, &fld_contact_ln, &fld_contact_addr, &fld_contact_city})
        || !CheckAddress(fld_contact_addr.value))
        messages.push_back("AgriStability and AgriInvest contact person's name, address and city "
                           "have invalid characters.");
    bool partnerForbidden = false;
    for (int r = 1; r <= kCheckedPartners; ++r) {
        const Partner p = partner(r);
        partnerForbidden
            = partnerForbidden || anyForbidden({p.pin, p.firstName, p.lastName, p.businessName});
    }
    if (partnerForbidden)
        messages.push_back("Partner's names and numbers have invalid characters.");

    std::list<CString> pins;
    for (int r = 1; r <= kCheckedPartners; ++r) {
        if (!partner(r).pin->IsEmptyIfRemoveBlank())
            pins.push_back(partner(r).pin->value);
    }
    pins.push_back(fld_NISA_number.value);
    // False when two entries are equal.
    if (!CheckIfAllSomeStringsAreSame(pins))
        messages.push_back("Duplicate partners' PIN. numbers were entered.");

    double shares = fld_yourshare.value;
    for (int r = 1; r <= kCheckedPartners; ++r)
        shares += partner(r).share->value;
    // The window is measured from 99.9995 below and from 100 above.
    if (amountExceeds(99.9995, shares) || amountExceeds(shares, 100.0))
        messages.push_back(
            "The total of all partners' ownership percentage doesn't equal 100 percent.");
    for (int r = 1; r <= kCheckedPartners; ++r) {
        const Partner p = partner(r);
        const bool named = !p.firstName->IsEmptyIfRemoveBlank()
            || !p.lastName->IsEmptyIfRemoveBlank() || !p.businessName->IsEmptyIfRemoveBlank();
        if (named && isZeroAmount(p.share->value))
            messages.push_back(zeroShareMessage);
    }
    if (isZeroAmount(fld_yourshare.value))
        messages.push_back(zeroShareMessage);
    for (int r = 1; r <= kCheckedPartners; ++r) {
        const Partner p = partner(r);
        if (!isPositiveAmount(p.share->value))
            continue;
        if (p.businessName->IsEmptyIfRemoveBlank()
            && (p.firstName->IsEmptyIfRemoveBlank() || p.lastName->IsEmptyIfRemoveBlank()))
            messages.push_back(CString::asprintf(
                "Partner's firstname or lastname, or business name is missing at row %d.", r));
        if (p.pin->IsEmptyIfRemoveBlank())
            messages.push_back(CString::asprintf("Partner's PIN at row %d is empty.", r));
        else if (!CheckNISAPIN(p.pin->value))
            messages.push_back(CString::asprintf("Partner's PIN at row %d invalid", r));
    }
    return int(messages.size() - before);
}

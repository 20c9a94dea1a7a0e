// The federal forms that the return model creates by id before their own calculations exist:
// each one's identity, stored layout and record, the keys the calculation driver reaches, and
// the few operations whose results the driver already relies on.
#include "CTaxData_GST370.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2222.h"
#include "TaxData_RC383.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_T1159.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T2203.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T626_New.h"
#include "TaxData_T691New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CWSBaseData.h"
#include "FormRecord.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct DriverKey
{
    const char *key;
    int type;
    // The field a former or alternative key lands on; null when it is the key itself.
    const char *resolvesTo = nullptr;
};

struct FormCase
{
    const char *className;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    int id;
    size_t fieldCount;
    const char *firstKey;
    const char *lastKey;
    // Names of the worksheets stored after the fields, in order, blank-separated.
    const char *worksheets;
    std::vector<DriverKey> driverKeys;
};

void PrintTo(const FormCase &c, std::ostream *os)
{
    *os << c.className;
}

template <class T>
std::unique_ptr<CTaxData_Form> make()
{
    return std::make_unique<T>();
}

const std::vector<FormCase> &formCases()
{
    static const std::vector<FormCase> cases = {
        {"TaxData_Sch2",
            make<TaxData_Sch2>,
            3,
            16,
            "fld_overwrite_353",
            "fld_after_351",
            "",
            {{"fld_overwrite_353", CField::TypeBool},
                {"fld_35200", CField::TypeAmount},
                {"fld_35300", CField::TypeAmount},
                {"fld_355", CField::TypeAmount},
                {"fld_357", CField::TypeAmount},
                {"fld_360", CField::TypeAmount},
                {"fld_SpTaxInc", CField::TypeAmount},
                {"fld_tax_inc", CField::TypeAmount},
                {"fld_SpF30000", CField::TypeAmount},
                {"fld_SpLine24", CField::TypeAmount},
                {"fld_SpF32300", CField::TypeAmount},
                {"fld_351", CField::TypeAmount},
                {"fld_after_351", CField::TypeAmount}}},
        {"TaxData_Sch5",
            make<TaxData_Sch5>,
            6,
            66,
            "fld_ws_ReconcileOrLivingApart",
            "fld_5112",
            "",
            {{"fld_ws_ReconcileOrLivingApart", CField::TypeBool},
                {"fld_ws_maritalchange_date", CField::TypeDate},
                {"fld_ws_303_apply", CField::TypeBool},
                {"fld_30300", CField::TypeAmount},
                {"fld_SpouseIncomeLine236", CField::TypeAmount},
                {"fld_idxDep", CField::TypeInt},
                {"fld_eqspouse_sin", CField::TypeString},
                {"fld_eqspouse_claim", CField::TypeAmount},
                {"fld_F304Line5", CField::TypeAmount},
                {"fld_InfirmDep_claim", CField::TypeAmount},
                {"fld_303_apply", CField::TypeBool, "fld_ws_303_apply"}}},
        {"TaxData_T2203",
            make<TaxData_T2203>,
            156,
            448,
            "fld_line236",
            "fld_total_tax",
            "",
            {{"fld_line236", CField::TypeAmount},
                {"fld_BusiInc", CField::TypeAmount},
                {"fld_AlocIncPercent_ON", CField::TypePercent},
                {"fld_5223_NU", CField::TypeAmount},
                {"fld_BasicFedTax", CField::TypeAmount},
                {"fld_SplitIncTax", CField::TypeAmount},
                {"fld_SurTaxOutCAN", CField::TypeAmount},
                {"fld_RefQCAbate", CField::TypeAmount},
                {"fld_nl_tax", CField::TypeAmount},
                {"fld_pe_tax", CField::TypeAmount},
                {"fld_ns_tax", CField::TypeAmount},
                {"fld_nb_tax", CField::TypeAmount},
                {"fld_on_tax", CField::TypeAmount},
                {"fld_mb_tax", CField::TypeAmount},
                {"fld_sk_tax", CField::TypeAmount},
                {"fld_ab_tax", CField::TypeAmount},
                {"fld_bc_tax", CField::TypeAmount},
                {"fld_yt_tax", CField::TypeAmount},
                {"fld_nt_tax", CField::TypeAmount},
                {"fld_nu_tax", CField::TypeAmount},
                {"fld_total_tax", CField::TypeAmount}}},
        {"TaxData_SchA_B",
            make<TaxData_SchA_B>,
            167,
            35,
            "fld_Line236",
            "fld_OutIncSlips",
            "",
            {{"fld_Line236", CField::TypeAmount},
                {"fld_NetWorldAdjustedInc", CField::TypeAmount},
                {"fld_PartALine236", CField::TypeAmount},
                {"fld_partA_amount4", CField::TypeAmount},
                {"fld_partA_F34900", CField::TypeAmount},
                {"fld_F35000", CField::TypeAmount},
                {"fld_partB_amount10", CField::TypeAmount},
                {"fld_partB_Box133SchC", CField::TypeAmount}}},
        {"TaxData_SchC",
            make<TaxData_SchC>,
            168,
            60,
            "fld_OASPension",
            "fld_F445Sch1",
            "",
            {{"fld_13300", CField::TypeAmount},
                {"fld_NetWrldIncAfterAdj", CField::TypeAmount},
                {"fld_TaxInc", CField::TypeAmount},
                {"fld_F417Sch1", CField::TypeAmount},
                {"fld_JournalismCredit", CField::TypeAmount},
                {"fld_F445Sch1", CField::TypeAmount}}},
        {"TaxData_T1159",
            make<TaxData_T1159>,
            161,
            73,
            "fld_FirstName",
            "fld_profphone",
            "",
            {{"fld_FirstName", CField::TypeString},
                {"fld_LastName", CField::TypeString},
                {"fld_SinNum", CField::TypeString},
                {"fld_DOB", CField::TypeDate},
                {"fld_profname", CField::TypeString},
                {"fld_profphone", CField::TypeString}}},
        {"TaxData_Sch6",
            make<TaxData_Sch6>,
            119,
            71,
            "fld_38100",
            "fld_41500",
            "",
            {{"fld_38100", CField::TypeInt},
                {"fld_38101", CField::TypeInt},
                {"fld_38104", CField::TypeInt},
                {"fld_38105", CField::TypeInt},
                {"fld_101and104", CField::TypeAmount},
                {"fld_spouse_101and104", CField::TypeAmount},
                {"fld_383", CField::TypeAmount},
                {"fld_384", CField::TypeAmount},
                {"fld_selfemp_inc", CField::TypeAmount},
                {"fld_spouse_selfemp_inc", CField::TypeAmount},
                {"fld_386", CField::TypeAmount},
                {"fld_236", CField::TypeAmount},
                {"fld_spouse_236", CField::TypeAmount},
                {"fld_389", CField::TypeAmount},
                {"fld_213", CField::TypeAmount},
                {"fld_spouse_213", CField::TypeAmount},
                {"fld_117", CField::TypeAmount},
                {"fld_spouse_117", CField::TypeAmount},
                {"fld_WITB", CField::TypeAmount},
                {"fld_38121", CField::TypeAmount},
                {"fld_41500", CField::TypeAmount},
                {"fld_381", CField::TypeInt, "fld_38100"}}},
        {"TaxData_Sch9",
            make<TaxData_Sch9>,
            9,
            43,
            "fld_LastYearAmount",
            "fld_UnusedDonation",
            "fld_ws_1 fld_ws_32900",
            {{"fld_1", CField::TypeAmount},
                {"fld_ws_1_fld_1_fromslip", CField::TypeAmount},
                {"fld_ws_1_fld_1_fromother", CField::TypeAmount},
                {"fld_329", CField::TypeAmount},
                {"fld_ws_32900_fld_329_fromslip", CField::TypeAmount},
                {"fld_236fromT1", CField::TypeAmount},
                {"fld_337", CField::TypeAmount},
                {"fld_339", CField::TypeAmount},
                {"fld_34000", CField::TypeAmount},
                {"fld_34200", CField::TypeAmount},
                {"fld_Line16", CField::TypeAmount},
                {"fld_347", CField::TypeAmount},
                {"fld_TaxInc", CField::TypeAmount},
                {"fld_TaxCredit", CField::TypeAmount},
                {"fld_340", CField::TypeAmount, "fld_34000"}}},
        {"TaxData_Sch11",
            make<TaxData_Sch11>,
            11,
            32,
            "fld_320",
            "fld_carryforward",
            "",
            {{"fld_320", CField::TypeAmount},
                {"fld_CTC_limit", CField::TypeAmount},
                {"fld_45350", CField::TypeAmount},
                {"fld_CurTuitionAmt", CField::TypeAmount},
                {"fld_Unused", CField::TypeAmount},
                {"fld_BaseTax", CField::TypeAmount},
                {"fld_TaxInc", CField::TypeAmount},
                {"fld_CreditsFromS1", CField::TypeAmount},
                {"fld_educlaim_amt", CField::TypeAmount},
                {"fld_345", CField::TypeBool},
                {"fld_overwrite_ColBMonth", CField::TypeBool},
                {"fld_ColB_Month", CField::TypeAmount},
                {"fld_overwrite_ColCMonth", CField::TypeBool},
                {"fld_ColC_Month", CField::TypeAmount},
                {"fld_transferamt", CField::TypeAmount},
                {"fld_carryforward", CField::TypeAmount},
                {"fld_1", CField::TypeAmount, "fld_Unused"}}},
        {"TaxData_T691New",
            make<TaxData_T691New>,
            31,
            188,
            "fld_1",
            "fld_t1con_6790",
            "",
            {{"fld_1", CField::TypeAmount},
                {"fld_6782", CField::TypeAmount},
                {"fld_6783", CField::TypeAmount},
                {"fld_6784", CField::TypeAmount},
                {"fld_6786", CField::TypeAmount},
                {"fld_18", CField::TypeAmount},
                {"fld_6789", CField::TypeAmount},
                {"fld_12700", CField::TypeAmount},
                {"fld_5569", CField::TypeAmount},
                {"fld_5570", CField::TypeAmount},
                {"fld_37", CField::TypeAmount},
                {"fld_from_F120", CField::TypeAmount},
                {"fld_from_F180", CField::TypeAmount},
                {"fld_45_a", CField::TypeAmount},
                {"fld_NetAdjTaxInc", CField::TypeAmount},
                {"fld_35000_1", CField::TypeAmount},
                {"fld_55", CField::TypeAmount},
                {"fld_MinAmt", CField::TypeAmount},
                {"fld_60", CField::TypeAmount},
                {"fld_35000_2", CField::TypeAmount},
                {"fld_40425", CField::TypeAmount},
                {"fld_RecaptureInvTaxCredit", CField::TypeAmount},
                {"fld_FedFrgnTC", CField::TypeAmount},
                {"fld_fed_loggingcredit", CField::TypeAmount},
                {"fld_FedPolTC", CField::TypeAmount},
                {"fld_ITCFromT2038", CField::TypeAmount},
                {"fld_41400", CField::TypeAmount},
                {"fld_80", CField::TypeAmount},
                {"fld_84_a", CField::TypeAmount},
                {"fld_SpclFrgnTC", CField::TypeAmount},
                {"fld_95", CField::TypeAmount},
                {"fld_Line20T1206", CField::TypeAmount},
                {"fld_102", CField::TypeAmount},
                {"fld_Line20T1206_1", CField::TypeAmount},
                {"fld_Line22T1206", CField::TypeAmount},
                {"fld_67930", CField::TypeAmount},
                {"fld_FedTaxT1206_1", CField::TypeAmount},
                {"fld_CarryOverApplied", CField::TypeAmount},
                {"fld_131", CField::TypeAmount},
                {"fld_155", CField::TypeAmount},
                {"fld_t1con_6782", CField::TypeAmount},
                {"fld_t1con_6783", CField::TypeAmount},
                {"fld_t1con_6786", CField::TypeAmount}}},
        {"CTaxData_T1219",
            make<CTaxData_T1219>,
            89,
            39,
            "fld_nl_1",
            "fld_nu_l",
            "",
            {{"fld_nl_1", CField::TypeAmount}, {"fld_nu_l", CField::TypeAmount}}},
        {"TaxData_T1206New",
            make<TaxData_T1206New>,
            29,
            72,
            "fld_A",
            "fld_prov_splitax",
            "",
            {{"fld_6835", CField::TypeAmount},
                {"fld_6834", CField::TypeAmount},
                {"fld_6836", CField::TypeAmount},
                {"fld_NetInc", CField::TypeAmount},
                {"fld_TOSIAdjInc", CField::TypeAmount},
                {"fld_taxonsplitincome", CField::TypeAmount},
                {"fld_TOSITaxInc", CField::TypeAmount},
                {"fld_F41500", CField::TypeAmount},
                {"fld_F316Sch1", CField::TypeAmount},
                {"fld_F318Sch1", CField::TypeAmount},
                {"fld_tax_aftercredit", CField::TypeAmount},
                {"fld_F405Sch1", CField::TypeAmount},
                {"fld_tax_afterforeigncredit", CField::TypeAmount},
                {"fld_F406_S1", CField::TypeAmount},
                {"fld_F416_S1", CField::TypeAmount},
                {"fld_F415Sch1", CField::TypeAmount},
                {"fld_fed_split_tax", CField::TypeAmount}}},
        {"TaxData_T2209_2036",
            make<TaxData_T2209_2036>,
            35,
            30,
            "fld_Country",
            "fld_t2036_5",
            "fld_ws431 fld_ws433 fld_ws_434 fld_ws_439",
            {{"fld_1", CField::TypeAmount},
                {"fld_ws431_fld_ws_1_fromslip", CField::TypeAmount},
                {"fld_2a", CField::TypeAmount},
                {"fld_ws433_fld_ws_nbincome_fromslip", CField::TypeAmount},
                {"fld_2c", CField::TypeAmount},
                {"fld_2b", CField::TypeAmount},
                {"fld_overwrite_2b", CField::TypeBool},
                {"fld_3", CField::TypeAmount},
                {"fld_4", CField::TypeAmount},
                {"fld_ws_434_fld_ws_4_fromslip", CField::TypeAmount},
                {"fld_5a", CField::TypeAmount},
                {"fld_ws_439_fld_ws_bsincome_fromslip", CField::TypeAmount},
                {"fld_5c", CField::TypeAmount},
                {"fld_5b", CField::TypeAmount},
                {"fld_ForeignTC", CField::TypeAmount},
                {"fld_t2036_1", CField::TypeAmount},
                {"fld_t2036_2", CField::TypeAmount},
                {"fld_t2036_4a", CField::TypeAmount},
                {"fld_t2036_4b", CField::TypeAmount},
                {"fld_t2036_4c", CField::TypeAmount},
                {"fld_t2036_5", CField::TypeAmount}}},
        {"TaxData_T626_New",
            make<TaxData_T626_New>,
            30,
            44,
            "fld_taxyear",
            "fld_6774",
            "",
            {{"fld_6769", CField::TypeInt},
                {"fld_6770", CField::TypeAmount},
                {"fld_6772", CField::TypeAmount},
                {"fld_6773", CField::TypeAmount},
                {"fld_6774", CField::TypeAmount}}},
        {"TaxData_T224",
            make<TaxData_T224>,
            173,
            9,
            "fld_62300",
            "fld_SignDate",
            "",
            {{"fld_62300", CField::TypeAmount},
                {"fld_line2", CField::TypeAmount},
                {"fld_Claim", CField::TypeAmount}}},
        {"TaxData_T225",
            make<TaxData_T225>,
            174,
            9,
            "fld_62250",
            "fld_SignDate",
            "",
            {{"fld_62250", CField::TypeAmount},
                {"fld_line2", CField::TypeAmount},
                {"fld_Claim", CField::TypeAmount}}},
        {"TaxData_T1212New",
            make<TaxData_T1212New>,
            18,
            3,
            "fld_1",
            "fld_65220",
            "",
            {{"fld_1", CField::TypeAmount},
                {"fld_6521", CField::TypeAmount},
                {"fld_65220", CField::TypeAmount}}},
        {"TaxData_T1ANew",
            make<TaxData_T1ANew>,
            39,
            75,
            "fld_fullname",
            "fld_6655",
            "",
            {{"fld_fullname", CField::TypeString},
                {"fld_address", CField::TypeString},
                {"fld_SIN", CField::TypeString},
                {"fld_income_1", CField::TypeAmount},
                {"fld_loss_1", CField::TypeAmount},
                {"fld_income_9", CField::TypeAmount},
                {"fld_loss_9", CField::TypeAmount},
                {"fld_income_10", CField::TypeAmount},
                {"fld_income_11", CField::TypeAmount},
                {"fld_loss_12", CField::TypeAmount},
                {"fld_loss_13", CField::TypeAmount},
                {"fld_loss_14", CField::TypeAmount},
                {"fld_loss_fromF244", CField::TypeAmount},
                {"fld_loss_16", CField::TypeAmount},
                {"fld_loss_17", CField::TypeAmount},
                {"fld_loss_18", CField::TypeAmount},
                {"fld_income_19", CField::TypeAmount},
                {"fld_a1_overwrite", CField::TypeBool},
                {"fld_a1", CField::TypeAmount},
                {"fld_6625", CField::TypeAmount},
                {"fld_6626", CField::TypeAmount},
                {"fld_6627", CField::TypeAmount},
                {"fld_6630", CField::TypeAmount},
                {"fld_6631", CField::TypeAmount},
                {"fld_6632", CField::TypeAmount},
                {"fld_6648", CField::TypeAmount},
                {"fld_6649", CField::TypeAmount},
                {"fld_6650", CField::TypeAmount},
                {"fld_k", CField::TypeAmount},
                {"fld_l", CField::TypeAmount},
                {"fld_m", CField::TypeAmount},
                {"fld_n", CField::TypeAmount},
                {"fld_p", CField::TypeAmount},
                {"fld_6642", CField::TypeAmount},
                {"fld_6643", CField::TypeAmount},
                {"fld_6644", CField::TypeAmount},
                {"fld_FirstName", CField::TypeString},
                {"fld_LastName", CField::TypeString},
                {"fld_phone", CField::TypeString}}},
        {"CTaxData_T1DD",
            make<CTaxData_T1DD>,
            52,
            11,
            "fld_firstname",
            "fld_462",
            "",
            {{"fld_firstname", CField::TypeString},
                {"fld_lastname", CField::TypeString},
                {"fld_SIN", CField::TypeString},
                {"fld_addr", CField::TypeString},
                {"fld_pobox", CField::TypeString},
                {"fld_city", CField::TypeString},
                {"fld_postcode", CField::TypeString},
                {"fld_460", CField::TypeString},
                {"fld_461", CField::TypeString},
                {"fld_462", CField::TypeString}}},
        {"CTaxData_T1153",
            make<CTaxData_T1153>,
            97,
            15,
            "fld_busi_name",
            "fld_retyear",
            "",
            {{"fld_busi_name", CField::TypeString},
                {"fld_discountercode", CField::TypeString},
                {"fld_busi_addr", CField::TypeString},
                {"fld_efilenum", CField::TypeString},
                {"fld_busi_city", CField::TypeString},
                {"fld_busi_prov", CField::TypeString},
                {"fld_busi_postcode", CField::TypeString},
                {"fld_client_name", CField::TypeString},
                {"fld_SIN", CField::TypeString},
                {"fld_client_addr", CField::TypeString},
                {"fld_DOB", CField::TypeDate},
                {"fld_client_city", CField::TypeString},
                {"fld_client_prov", CField::TypeString},
                {"fld_client_postcode", CField::TypeString}}},
        {"CTaxData_GST370",
            make<CTaxData_GST370>,
            28,
            237,
            "fld_lasname",
            "fld_6486_credit",
            "",
            {{"fld_lasname", CField::TypeString},
                {"fld_firstname", CField::TypeString},
                {"fld_SIN", CField::TypeString},
                {"fld_taxyear", CField::TypeString},
                {"fld_457", CField::TypeAmount},
                {"fld_lastname", CField::TypeString, "fld_lasname"}}},
        {"TaxData_Sch12_2016",
            make<TaxData_Sch12_2016>,
            157,
            74,
            "fld_date_1",
            "fld_HAEAmount",
            "",
            {{"fld_HAEAmount", CField::TypeAmount}}},
        {"CTaxData_T1223",
            make<CTaxData_T1223>,
            103,
            47,
            "fld_lastname",
            "fld_line11",
            "",
            {{"fld_lastname", CField::TypeString},
                {"fld_firstname", CField::TypeString},
                {"fld_taxyear", CField::TypeString},
                {"fld_SIN", CField::TypeString},
                {"fld_homeaddr", CField::TypeString}}},
        {"CTaxData_T1229",
            make<CTaxData_T1229>,
            107,
            109,
            "fld_id_1",
            "fld_part5_1",
            "",
            {{"fld_part3_4", CField::TypeAmount},
                {"fld_F224_6765", CField::TypeAmount},
                {"fld_F224_6786", CField::TypeAmount},
                {"fld_part4_3", CField::TypeAmount},
                {"fld_part4_cmetc_3", CField::TypeAmount},
                {"fld_part5_1", CField::TypeAmount}}},
        {"TaxData_T1MNew",
            make<TaxData_T1MNew>,
            102,
            59,
            "fld_year",
            "fld_unused_amt",
            "",
            {{"fld_year", CField::TypeString},
                {"fld_lastname", CField::TypeString},
                {"fld_firstname", CField::TypeString},
                {"fld_SIN", CField::TypeString},
                {"fld_net_move_exp", CField::TypeAmount},
                {"fld_allowable_move_exp", CField::TypeAmount},
                {"fld_unused_amt", CField::TypeAmount}}},
        {"CTaxData_T2222",
            make<CTaxData_T2222>,
            49,
            248,
            "fld_AorB_1",
            "fld_Total_Deduction",
            "",
            {{"fld_ZoneA_Days", CField::TypeAmount},
                {"fld_ZoneA_AddDays", CField::TypeAmount},
                {"fld_6757", CField::TypeAmount},
                {"fld_ZoneB_Days", CField::TypeAmount},
                {"fld_ZoneB_AddDays", CField::TypeAmount},
                {"fld_6759", CField::TypeAmount},
                {"fld_Line236", CField::TypeAmount},
                {"fld_Total_Deduction", CField::TypeAmount}}},
        {"TaxData_T778New",
            make<TaxData_T778New>,
            13,
            140,
            "fld_idxFullInfoDep_1",
            "fld_result",
            "fld_ws_6_a",
            {{"fld_6_a", CField::TypeAmount},
                {"fld_ws_6_a_fld_ws_earnincome", CField::TypeAmount},
                {"fld_ws_6_a_fld_ws_adjustment", CField::TypeAmount},
                {"fld_bIsHigherIncome", CField::TypeBool},
                {"fld_bOnlySupportPerson", CField::TypeBool},
                {"fld_8", CField::TypeAmount},
                {"fld_21_a", CField::TypeAmount},
                {"fld_result", CField::TypeAmount}}},
        {"TaxData_T90",
            make<TaxData_T90>,
            171,
            22,
            "fld_Box71T4",
            "fld_10026",
            "",
            {{"fld_Box71T4", CField::TypeAmount},
                {"fld_10000", CField::TypeAmount},
                {"fld_PensionBenefits", CField::TypeAmount},
                {"fld_10026", CField::TypeAmount}}},
        {"TaxData_T929New",
            make<TaxData_T929New>,
            14,
            44,
            "fld_device_1",
            "fld_15",
            "",
            {{"fld_4", CField::TypeAmount}, {"fld_11", CField::TypeAmount}}},
        {"TaxData_RC383",
            make<TaxData_RC383>,
            149,
            14,
            "fld_Lastname",
            "fld_TotalRepayment",
            "",
            {{"fld_5875", CField::TypeAmount},
                {"fld_total", CField::TypeAmount},
                {"fld_Line4", CField::TypeAmount},
                {"fld_Line5", CField::TypeAmount}}},
    };
    return cases;
}

std::vector<CField *> allFields(const CTaxData_Form &form)
{
    std::vector<CField *> fields = form.fields();
    for (const CWSBaseData *ws : form.worksheets())
        fields.insert(fields.end(), ws->registry().fields().begin(), ws->registry().fields().end());
    return fields;
}

// Gives every field a value unlike its default and unlike its neighbours'.
void fillDistinct(const CTaxData_Form &form)
{
    int n = 0;
    for (CField *field : allFields(form)) {
        ++n;
        switch (field->GetType()) {
        case CField::TypeInt:
            static_cast<CIntField *>(field)->value = n;
            break;
        case CField::TypeBool:
            static_cast<CBoolField *>(field)->value = 1;
            break;
        case CField::TypeAmount:
        case CField::TypePercent:
            static_cast<CFloatField *>(field)->value = n + 0.25;
            break;
        case CField::TypeString:
            static_cast<CStringField *>(field)->value = CString(("t" + std::to_string(n)).c_str());
            break;
        case CField::TypeDate:
            static_cast<CDateField *>(field)->value = QDate(2023, 1, 1).addDays(n % 365);
            break;
        default:
            FAIL() << "unexpected field kind of " << field->GetKey();
        }
    }
}

class ContractForms : public ::testing::TestWithParam<FormCase>
{ };

TEST_P(ContractForms, construct_with_their_id_and_stored_layout)
{
    const FormCase &c = GetParam();
    const std::unique_ptr<CTaxData_Form> form = c.make();
    EXPECT_EQ(form->GetFormType(), c.id);
    EXPECT_EQ(form->getObjectKind(), CTaxData_Form::KindForm);
    ASSERT_EQ(form->fields().size(), c.fieldCount);
    EXPECT_EQ(form->fields().front()->GetKey(), c.firstKey);
    EXPECT_EQ(form->fields().back()->GetKey(), c.lastKey);

    std::set<std::string> keys;
    for (const CField *field : form->fields())
        EXPECT_TRUE(keys.insert(field->GetKey()).second) << "key twice: " << field->GetKey();

    std::string names;
    for (const CWSBaseData *ws : form->worksheets())
        names += (names.empty() ? "" : " ") + ws->GetName();
    EXPECT_EQ(names, c.worksheets);
}

TEST_P(ContractForms, record_reads_back_every_value_and_saves_byte_identical)
{
    const FormCase &c = GetParam();
    const std::unique_ptr<CTaxData_Form> written = c.make();
    fillDistinct(*written);
    int result = -2;
    const QByteArray bytes = writeFormRecord(*written, FileVersion::Current, &result);
    ASSERT_EQ(result, 0);

    const std::unique_ptr<CTaxData_Form> read = c.make();
    ASSERT_EQ(readFormRecord(*read, bytes, FileVersion::Current), 0);
    const std::vector<CField *> before = allFields(*written);
    const std::vector<CField *> after = allFields(*read);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i]->IsStoredIn(FileVersion::Current)) {
            EXPECT_TRUE(after[i]->ValueEquals(*before[i])) << after[i]->GetKey();
        }
    }
    EXPECT_EQ(writeFormRecord(*read, FileVersion::Current), bytes);
}

TEST_P(ContractForms, find_every_key_the_calculation_driver_uses)
{
    const FormCase &c = GetParam();
    const std::unique_ptr<CTaxData_Form> form = c.make();
    for (const DriverKey &k : c.driverKeys) {
        const CField *field = form->FindField(k.key);
        ASSERT_NE(field, nullptr) << k.key;
        EXPECT_EQ(field->GetType(), k.type) << k.key;
        const std::string expected = k.resolvesTo ? k.resolvesTo : k.key;
        const std::string key = field->GetKey();
        // A worksheet's field answers to "<worksheet>_<key>".
        const bool viaWorksheet = expected.size() > key.size()
            && expected.compare(expected.size() - key.size() - 1, std::string::npos, "_" + key)
                == 0;
        EXPECT_TRUE(key == expected || viaWorksheet) << k.key << " found " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(ByForm,
    ContractForms,
    ::testing::ValuesIn(formCases()),
    [](const ::testing::TestParamInfo<FormCase> &p) { return std::string(p.param.className); });

} // namespace

namespace {

struct VersionCase
{
    const char *form;
    std::function<std::unique_ptr<CTaxData_Form>()> make;
    unsigned version;
    const char *key;
    bool stored;
};

// Fields added to (or retired from) the record in later file versions: a record of an older
// version neither holds nor expects them.
TEST(ContractFormVersions, a_field_loads_only_from_the_versions_that_store_it)
{
    const VersionCase cases[] = {
        {"T1159", make<TaxData_T1159>, 65618, "fld_484", false},
        {"T1159", make<TaxData_T1159>, 65619, "fld_485", true},
        {"T1159", make<TaxData_T1159>, 65923, "fld_486", false},
        {"T1159", make<TaxData_T1159>, 65924, "fld_486", true},
        {"T929", make<TaxData_T929New>, 65730, "fld_8a", false},
        {"T929", make<TaxData_T929New>, 65730, "fld_9a", true},
        {"T929", make<TaxData_T929New>, 65731, "fld_8a", true},
        {"T929", make<TaxData_T929New>, 65731, "fld_15", false},
        {"T2209", make<TaxData_T2209_2036>, 65711, "fld_bFromNonRealProperty", false},
        {"T2209", make<TaxData_T2209_2036>, 66003, "fld_line10", false},
        {"T2209", make<TaxData_T2209_2036>, 66004, "fld_line10", true},
        {"T626", make<TaxData_T626_New>, 65991, "fld_EmployerName", false},
        {"T626", make<TaxData_T626_New>, 65992, "fld_SignDate", true},
        {"T626", make<TaxData_T626_New>, 66015, "fld_6769", false},
        {"T626", make<TaxData_T626_New>, 66016, "fld_6769", true},
        {"T2222", make<CTaxData_T2222>, 65751, "fld_iprov_1", false},
        {"T2222", make<CTaxData_T2222>, 65752, "fld_todate_4", true},
        {"T2222", make<CTaxData_T2222>, 65827, "fld_ZoneA_Days", false},
        {"T2222", make<CTaxData_T2222>, 65827, "fld_residence_1", true},
        {"T2222", make<CTaxData_T2222>, 65828, "fld_Other_Col7_20", true},
        {"T1229", make<CTaxData_T1229>, 65986, "fld_other_expense", false},
        {"T1229", make<CTaxData_T1229>, 65987, "fld_other_expense", true},
        {"T691", make<TaxData_T691New>, 65989, "fld_t1con_6790", false},
        {"T691", make<TaxData_T691New>, 65990, "fld_t1con_6790", true},
    };
    for (const VersionCase &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.key + " v" + std::to_string(c.version));
        const std::unique_ptr<CTaxData_Form> written = c.make();
        fillDistinct(*written);
        const QByteArray bytes = writeFormRecord(*written, c.version);
        const std::unique_ptr<CTaxData_Form> read = c.make();
        ASSERT_EQ(readFormRecord(*read, bytes, c.version), 0);
        const std::unique_ptr<CTaxData_Form> fresh = c.make();
        const CField *loaded = read->FindField(c.key);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->ValueEquals(*written->FindField(c.key)), c.stored);
        EXPECT_EQ(loaded->ValueEquals(*fresh->FindField(c.key)), !c.stored);
    }
}

// Business income attributed to a jurisdiction selects its column of T2203, in the
// accumulators' own order (NT before YT, Other last).
TEST(TaxData_T2203, business_income_lands_in_the_column_of_its_jurisdiction)
{
    const struct
    {
        ENUMTYPE_PROVINCE code;
        int index;
    } columns[] = {{5, 0},
        {10, 1},
        {6, 2},
        {4, 3},
        {11, 4},
        {9, 5},
        {3, 6},
        {12, 7},
        {1, 8},
        {2, 9},
        {7, 10},
        {13, 11},
        {8, 12},
        {14, 13},
        {0, 13},
        {15, 13},
        {16, 13},
        // A code from a damaged file lands in Other rather than outside the columns.
        {-1, 13},
        {99, 13}};
    for (const auto &column : columns) {
        SCOPED_TRACE(column.code);
        TaxData_T2203 form;
        form.addBusiInc(column.code, 1234.5);
        for (int i = 0; i < StruMultipleProvInd::Count; ++i) {
            EXPECT_DOUBLE_EQ(form.busiIncOfProvs[i], i == column.index ? 1234.5 : 0.0);
            EXPECT_EQ(form.provIndByBusiInc.flags[i], i == column.index);
        }
        EXPECT_EQ(form.getCountOfActiveProvs(), 1);
        // The Other column takes part in the count but is never reported as a province.
        EXPECT_EQ(form.isProvActiveByBusiInc(column.code), column.index != 13);
    }
}

TEST(TaxData_T2203, any_amount_makes_a_jurisdiction_take_part_until_the_reset)
{
    TaxData_T2203 form;
    EXPECT_EQ(form.getCountOfActiveProvs(), 0);
    form.addBusiInc(Province::ON, 0.0); // the person's own jurisdiction, no partnership income
    form.addBusiInc(Province::MB, 1500.0);
    form.addBusiInc(Province::MB, -2000.0); // a statement with a loss
    form.addBusiInc(Province::NonResident, 50.0);
    EXPECT_TRUE(form.isProvActiveByBusiInc(Province::ON));
    EXPECT_TRUE(form.isProvActiveByBusiInc(Province::MB));
    EXPECT_FALSE(form.isProvActiveByBusiInc(Province::QC));
    EXPECT_DOUBLE_EQ(form.busiIncOfProvs[6], -500.0);
    EXPECT_EQ(form.getCountOfActiveProvs(), 3);

    EXPECT_EQ(form.resetBusiIncFromAllProvs(), 0);
    EXPECT_EQ(form.getCountOfActiveProvs(), 0);
    EXPECT_FALSE(form.isProvActiveByBusiInc(Province::ON));
    EXPECT_DOUBLE_EQ(form.busiIncOfProvs[6], 0.0);
    EXPECT_DOUBLE_EQ(form.busiIncOfProvs[13], 0.0);
}

TEST(TaxData_T2203, init_amounts_clears_the_part_5_taxes_and_nothing_else)
{
    TaxData_T2203 form;
    fillDistinct(form);
    const double allocatedOntario = form.fld_5215_ON.value;
    const double surtax = form.fld_SurTaxOutCAN.value;
    form.initAmounts();
    for (const char *key : {"fld_nl_tax",
             "fld_pe_tax",
             "fld_ns_tax",
             "fld_nb_tax",
             "fld_on_tax",
             "fld_mb_tax",
             "fld_sk_tax",
             "fld_ab_tax",
             "fld_bc_tax",
             "fld_yt_tax",
             "fld_nt_tax",
             "fld_nu_tax",
             "fld_total_tax"})
        EXPECT_EQ(static_cast<CFloatField *>(form.FindField(key))->value, 0.0) << key;
    EXPECT_DOUBLE_EQ(form.fld_5215_ON.value, allocatedOntario);
    EXPECT_DOUBLE_EQ(form.fld_SurTaxOutCAN.value, surtax);
}

TEST(TaxData_SchA_B, the_ninety_percent_test_and_the_credits_allowed_otherwise)
{
    TaxData_SchA_B form;
    form.fld_partA_amount8 = 1500.0;
    form.fld_partB_amount17 = 900.0;
    form.fld_PartARateA = 90.0;
    EXPECT_TRUE(form.isF350MaybeRate90());
    form.fld_PartARateA = 89.999;
    EXPECT_FALSE(form.isF350MaybeRate90());

    form.setMainTaxProvince(Province::NonResident);
    EXPECT_DOUBLE_EQ(form.GetF350CaculatedUnderRate90(), 1500.0); // Part A line 8
    form.setMainTaxProvince(Province::Section217);
    EXPECT_DOUBLE_EQ(form.GetF350CaculatedUnderRate90(), 900.0); // Part B line 17
}

TEST(TaxData_T1159, answers_the_claimed_values_of_a_return_without_a_T1)
{
    TaxData_T1159 form;
    form.fld_FirstName = "Ana";
    form.fld_LastName = "Silva";
    form.fld_SinNum = "046454286";
    form.fld_Phone = "416-555-0100";
    form.fld_150 = 150.5;
    form.fld_NetInc = 236.5;
    form.fld_T1F260 = 260.5;
    form.fld_483 = -483.5;
    form.fld_484 = 484.5;
    form.fld_485 = 485.5;

    const struct
    {
        int id;
        const char *text;
    } texts[]
        = {{1, "046454286"}, {11, "Ana"}, {12, "Silva"}, {17, "Ana Silva"}, {19, "416-555-0100"}};
    for (const auto &t : texts) {
        CString out("unchanged");
        EXPECT_TRUE(form.getFedStringClaimed(t.id, out)) << t.id;
        EXPECT_EQ(out, CString(t.text)) << t.id;
    }
    const struct
    {
        int id;
        double amount;
    } amounts[]
        = {{150, 150.5}, {236, 236.5}, {260, 260.5}, {483, -483.5}, {484, 484.5}, {485, 485.5}};
    for (const auto &a : amounts) {
        double out = -1.0;
        EXPECT_TRUE(form.getFedAmountClaimed(a.id, out)) << a.id;
        EXPECT_DOUBLE_EQ(out, a.amount) << a.id;
    }

    // Codes only a T1 answers leave the output as it was.
    CString text("unchanged");
    EXPECT_FALSE(form.getFedStringClaimed(15, text));
    EXPECT_FALSE(form.getFedStringClaimed(16, text));
    EXPECT_EQ(text, CString("unchanged"));
    double amount = -1.0;
    EXPECT_FALSE(form.getFedAmountClaimed(367, amount));
    EXPECT_DOUBLE_EQ(amount, -1.0);
}

TEST(TaxData_T1159, full_name_keeps_its_blank_when_a_part_is_empty)
{
    TaxData_T1159 form;
    form.fld_LastName = "Silva";
    CString out;
    ASSERT_TRUE(form.getFedStringClaimed(17, out));
    EXPECT_EQ(out, CString(" Silva"));
}

TEST(TaxData_Sch6, advance_payments_replace_a_line_only_when_its_question_is_answered_yes)
{
    TaxData_Sch6 form;
    form.fld_38120 = 100.0;
    form.fld_38122 = 50.0;
    form.setACWBAmounts(700.0, 250.0); // unanswered questions: the entries stand
    EXPECT_DOUBLE_EQ(form.acwbPaid, 700.0);
    EXPECT_DOUBLE_EQ(form.fld_38120.value, 100.0);
    EXPECT_DOUBLE_EQ(form.fld_38122.value, 50.0);

    form.fld_38102 = 0; // claiming the basic benefit
    form.fld_38103 = 1; // not eligible for the disability supplement
    form.setACWBAmounts(600.0, 250.0);
    EXPECT_DOUBLE_EQ(form.acwbPaid, 600.0);
    EXPECT_DOUBLE_EQ(form.fld_38120.value, 600.0);
    EXPECT_DOUBLE_EQ(form.fld_38122.value, 50.0);

    form.fld_38103 = 0;
    form.setACWBAmounts(600.0, 250.0);
    EXPECT_DOUBLE_EQ(form.fld_38122.value, 250.0);
}

TEST(TaxData_Sch9, line_1_and_line_32900_come_from_their_worksheets)
{
    TaxData_Sch9 form;
    form.fld_ws_1.fld_1_fromslip = 300.0;
    form.fld_ws_1.fld_1_fromother = 200.0;
    form.donationSplitAdjustment = -100.0; // moved to the spouse by the optimiser
    form.fld_ws_32900.fld_329_fromslip = 50.0;
    form.fld_ws_32900.fld_329_fromother = 25.0;
    form.fld_333 = 10.0;
    form.fld_334 = 5.0;
    EXPECT_EQ(form.CalculateField1(), 0);
    EXPECT_DOUBLE_EQ(form.fld_1.value, 400.0); // 300 + 200 - 100
    EXPECT_DOUBLE_EQ(form.fld_329.value, 75.0); // 50 + 25
    EXPECT_DOUBLE_EQ(form.fld_total_donation.value, 490.0); // lines 1 to 4
}

TEST(TaxData_T2209_2036, worksheet_totals_reach_lines_1_2a_4_and_5a)
{
    TaxData_T2209_2036 form;
    form.fld_ws431.fld_ws_1_fromslip = 120.0;
    form.fld_ws431.fld_ws_1_other = 30.0;
    form.fld_ws433.fld_ws_nbincome_fromslip = 100.0;
    form.fld_ws433.fld_ws_nbincome_other = -300.0;
    form.fld_ws_434.fld_ws_4_fromslip = -40.0;
    form.fld_ws_434.fld_ws_4_other = 10.0;
    form.fld_ws_439.fld_ws_bsincome_fromslip = 500.0;
    form.fld_ws_439.fld_ws_bsincome_other = 250.0;
    form.CalculateForeignNonBusinessTaxByWorkSheet();
    form.CalculateForeignNonBusinessIncomeByWorkSheet();
    form.CalculateForeignBusinessByWorkSheet();
    EXPECT_DOUBLE_EQ(form.fld_1.value, 150.0); // line 43100
    EXPECT_DOUBLE_EQ(form.fld_2a.value, 0.0); // line 43300, never below 0
    EXPECT_DOUBLE_EQ(form.fld_4.value, 0.0); // line 43400: -30 is floored
    EXPECT_DOUBLE_EQ(form.fld_5a.value, 750.0); // line 43900
}

TEST(TaxData_T778New, earned_income_comes_from_its_worksheet)
{
    TaxData_T778New form;
    form.fld_ws_6_a.fld_ws_earnincome = 30000.0;
    form.fld_ws_6_a.fld_ws_adjustment = 1500.0;
    EXPECT_EQ(form.CalculateByWorkSheet(), 0);
    EXPECT_DOUBLE_EQ(form.fld_6_a.value, 31500.0);
}

TEST(TaxData_Sch11, current_year_tuition_is_read_as_it_stands)
{
    TaxData_Sch11 form;
    form.fld_CurTuitionAmt = 4321.5;
    EXPECT_DOUBLE_EQ(form.getF59140(), 4321.5);
}

} // namespace

#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

// The fields of the tax result form in stored order, each with its kind and construction:
// TEXT(key, maximum length), AMOUNT(key, line code), AMOUNT_FS(key, entry, line code, calculated,
// since-version), FLAG, ANSWER (-1 not answered), DATE and PERCENT.
// clang-format off
#define TAXDATA_T1KSNEW_FIELDS(TEXT, AMOUNT, AMOUNT_FS, FLAG, ANSWER, DATE, PERCENT) \
    /* identification of the person and the spouse */ \
    TEXT(fld_SIN, 10) \
    TEXT(fld_Phone, 16) \
    TEXT(FirstName, 40) \
    TEXT(LastName, 40) \
    TEXT(FullName, 80) \
    TEXT(field_TP_name, 80) \
    TEXT(field_TP_name2, 80) \
    TEXT(field_preparer, 80) \
    TEXT(AuditLegalTxt, 160) \
    TEXT(Addr, 80) \
    TEXT(Careof, 80) \
    TEXT(LargerPOBox, 80) \
    TEXT(LargerCity, 80) \
    TEXT(Province, 40) \
    TEXT(PostCode, 8) \
    ANSWER(fld_iTaxProv) \
    ANSWER(nLanguage) \
    DATE(DOD) \
    ANSWER(nMaritalStatus) \
    TEXT(SinNumOfSpouse, 10) \
    TEXT(FirstNameSpouse, 40) \
    TEXT(EFileNumber, 20) \
    TEXT(EFileConfirmation, 40) \
    DATE(DateOfSavingFile) \
    DATE(DOB) \
    FLAG(bSpouseSelfEmp) \
    FLAG(m_bMarritalChange) \
    DATE(SpouseDOB) \
    AMOUNT(SpouseIncomeLine236, 0) \
    AMOUNT_FS(fld_5229, true, 0, false, FileVersion::V65959) \
    AMOUNT(fld_5230, 0) \
    AMOUNT(SpouseIncomeLine260, 0) \
    ANSWER(nForeignProperty) \
    ANSWER(nElectoral) \
    FLAG(IsRefund) \
    ANSWER(m_iSameNameAddrAsLastYear) \
    FLAG(m_bRefundTransfer) \
    /* headline amounts and benefit estimates with their switches */ \
    AMOUNT_FS(field_101, false, 101, true, FileVersion::First) \
    AMOUNT_FS(field_104, false, 104, true, FileVersion::First) \
    AMOUNT_FS(field_126, false, 126, true, FileVersion::First) \
    AMOUNT_FS(field_selfinc, false, 0, true, FileVersion::First) \
    AMOUNT_FS(field_130, false, 130, true, FileVersion::First) \
    AMOUNT_FS(field_150, false, 150, true, FileVersion::First) \
    AMOUNT_FS(field_420, false, 420, true, FileVersion::First) \
    AMOUNT_FS(field_428, false, 428, true, FileVersion::First) \
    AMOUNT_FS(field_totaltax, false, 0, true, FileVersion::First) \
    FLAG(fld_GST_switch) \
    AMOUNT_FS(fld_GST_credit, false, 0, true, FileVersion::First) \
    FLAG(fld_CCTB_switch) \
    AMOUNT_FS(fld_CCTB, false, 0, true, FileVersion::First) \
    FLAG(fld_TrilliumBenefit_switch) \
    AMOUNT_FS(fld_TrilliumBenefit, false, 0, true, FileVersion::First) \
    FLAG(fld_ProvChildBenefit_switch) \
    AMOUNT_FS(fld_ProvChildBenefit, false, 0, true, FileVersion::First) \
    AMOUNT_FS(fld_RRSP_Limit_NextYear, false, 0, true, FileVersion::First) \
    /* T1 income lines under their old three-digit codes */ \
    AMOUNT(field_102, 102) \
    AMOUNT(field_113, 113) \
    AMOUNT(field_114, 114) \
    AMOUNT(field_152, 0) \
    AMOUNT(field_115, 115) \
    AMOUNT(field_116, 116) \
    AMOUNT(field_117, 117) \
    AMOUNT(field_119, 119) \
    AMOUNT(field_120, 120) \
    AMOUNT(field_121, 121) \
    AMOUNT(field_122, 122) \
    AMOUNT(field_125, 125) \
    AMOUNT(field_160, 160) \
    AMOUNT(field_127, 127) \
    AMOUNT(field_156, 156) \
    AMOUNT(field_128, 128) \
    AMOUNT(field_129, 129) \
    TEXT(field_taxyear, 40) \
    AMOUNT(field_162, 162) \
    AMOUNT(field_135, 135) \
    AMOUNT(field_164, 164) \
    AMOUNT(field_137, 137) \
    AMOUNT(field_166, 166) \
    AMOUNT(field_139, 139) \
    AMOUNT(field_168, 168) \
    AMOUNT(field_141, 141) \
    FLAG(field_farmincome_section31) \
    AMOUNT(field_170, 170) \
    AMOUNT(field_143, 143) \
    AMOUNT(field_144, 144) \
    AMOUNT(field_145, 145) \
    AMOUNT(field_146, 146) \
    AMOUNT(field_147, 147) \
    AMOUNT(field_use01, 0) \
    AMOUNT(field_use02, 0) \
    AMOUNT(field_use03, 0) \
    AMOUNT(field_use04, 0) \
    AMOUNT(field_use05, 0) \
    AMOUNT(field_use06, 0) \
    /* deductions and taxable income */ \
    AMOUNT(field_206, 206) \
    AMOUNT(field_207, 207) \
    AMOUNT(field_208, 208) \
    AMOUNT(field_209, 209) \
    AMOUNT(field_210, 210) \
    AMOUNT(field_212, 212) \
    AMOUNT(field_213, 213) \
    AMOUNT(field_214, 214) \
    AMOUNT(field_215, 215) \
    AMOUNT(field_228, 228) \
    AMOUNT(field_217, 217) \
    AMOUNT(field_219A, 0) \
    AMOUNT(field_219, 219) \
    AMOUNT(field_230, 230) \
    AMOUNT(field_220, 220) \
    AMOUNT(field_221, 221) \
    AMOUNT(field_222, 222) \
    AMOUNT(field_22215, 22215) \
    AMOUNT(field_224, 224) \
    AMOUNT(field_229, 229) \
    AMOUNT(field_231, 231) \
    TEXT(field_232_specify, 120) \
    AMOUNT(field_232, 232) \
    AMOUNT(field_233, 233) \
    AMOUNT(field_234, 234) \
    AMOUNT(field_235, 235) \
    AMOUNT(field_236, 236) \
    AMOUNT(field_244, 244) \
    AMOUNT(field_248, 248) \
    AMOUNT(field_249, 249) \
    AMOUNT(field_250, 250) \
    AMOUNT(field_251, 251) \
    AMOUNT(field_252, 252) \
    AMOUNT(field_253, 253) \
    AMOUNT(field_254, 254) \
    AMOUNT(field_255, 255) \
    AMOUNT(field_256, 256) \
    TEXT(field_256_specify, 40) \
    AMOUNT(field_257, 257) \
    AMOUNT(field_260, 260) \
    AMOUNT(field_licensed_260, 0) \
    /* tax, credits and refund */ \
    AMOUNT(field_421, 421) \
    AMOUNT(field_422, 422) \
    AMOUNT(field_430, 430) \
    AMOUNT(field_432, 432) \
    AMOUNT(field_435, 435) \
    AMOUNT(field_437, 437) \
    AMOUNT(field_438, 438) \
    AMOUNT(field_439, 439) \
    AMOUNT(field_440, 440) \
    AMOUNT(field_441, 441) \
    AMOUNT(field_448, 448) \
    AMOUNT(field_449, 449) \
    AMOUNT(field_450, 450) \
    AMOUNT(field_452, 452) \
    AMOUNT(field_453, 453) \
    AMOUNT(field_454, 454) \
    AMOUNT(field_456, 456) \
    AMOUNT(field_457, 457) \
    AMOUNT(field_468, 468) \
    AMOUNT(field_469, 469) \
    AMOUNT(field_476, 476) \
    AMOUNT(field_479, 479) \
    AMOUNT(field_482, 482) \
    AMOUNT(field_483, 483) \
    AMOUNT(TaxRefund, 484) \
    AMOUNT(TaxBalanceDue, 485) \
    AMOUNT(field_taxrate, 0) \
    AMOUNT(field_465, 0) \
    AMOUNT(field_466, 0) \
    /* carry-forward amounts and the preparer */ \
    AMOUNT(fld_unused_RRSP, 0) \
    AMOUNT(fld_T1M_CarryForward, 0) \
    AMOUNT(fld_CNIL1, 0) \
    AMOUNT(fld_CNIL2, 0) \
    AMOUNT(fld_CapitalLoss, 0) \
    AMOUNT(fld_FarmLoss, 0) \
    AMOUNT(fld_Tuition_Unused_Fed, 0) \
    AMOUNT(fld_Tuition_Unused_Prov, 0) \
    AMOUNT(field_180, 0) \
    TEXT(fld_profname, 160) \
    TEXT(fld_profaddr1, 80) \
    TEXT(fld_profaddr2, 80) \
    TEXT(fld_profphone, 20) \
    /* non-refundable credits and federal tax lines */ \
    AMOUNT(fld_300, 0) \
    AMOUNT(fld_301, 0) \
    AMOUNT(fld_303, 0) \
    AMOUNT(fld_304, 0) \
    AMOUNT(fld_305, 0) \
    AMOUNT(fld_307, 0) \
    AMOUNT(fld_367, 0) \
    AMOUNT(fld_308, 0) \
    AMOUNT(fld_310, 0) \
    AMOUNT(fld_312, 0) \
    AMOUNT_FS(fld_317, true, 0, false, FileVersion::V65953) \
    AMOUNT_FS(fld_CAN_emp_amt, true, 0, false, FileVersion::V65808) \
    AMOUNT(fld_365, 0) \
    AMOUNT(fld_368, 0) \
    AMOUNT(fld_31285, 0) \
    AMOUNT(fld_369, 0) \
    AMOUNT(fld_313, 0) \
    AMOUNT(fld_31350, 0) \
    AMOUNT(fld_314, 0) \
    AMOUNT(fld_316, 316) \
    AMOUNT(fld_318, 0) \
    AMOUNT(fld_319, 0) \
    AMOUNT(fld_323, 0) \
    AMOUNT(fld_324, 0) \
    AMOUNT(fld_326, 0) \
    AMOUNT(fld_330, 330) \
    AMOUNT(fld_331, 331) \
    AMOUNT(fld_332, 0) \
    AMOUNT(fld_335, 0) \
    AMOUNT(fld_338, 0) \
    AMOUNT(fld_349, 0) \
    AMOUNT(fld_350, 350) \
    AMOUNT(fld_409, 0) \
    AMOUNT(fld_410, 0) \
    AMOUNT(fld_412, 0) \
    AMOUNT(fld_413, 0) \
    AMOUNT(fld_414, 0) \
    AMOUNT(fld_424, 0) \
    AMOUNT(fld_425, 0) \
    AMOUNT(fld_427, 0) \
    AMOUNT(fld_431, 0) \
    AMOUNT(fld_433, 0) \
    AMOUNT(fld_445, 0) \
    AMOUNT(fld_351, 0) \
    AMOUNT(fld_353, 0) \
    AMOUNT(fld_355, 0) \
    AMOUNT(fld_357, 0) \
    AMOUNT(fld_360, 0) \
    AMOUNT_FS(fld_361, true, 0, false, FileVersion::V65860) \
    /* Schedule 3 */ \
    AMOUNT(fld_106, 0) \
    AMOUNT(fld_107, 0) \
    AMOUNT(fld_109, 0) \
    AMOUNT(fld_110, 0) \
    AMOUNT(fld_123, 0) \
    AMOUNT(fld_124, 0) \
    AMOUNT(fld_131, 0) \
    AMOUNT(fld_132, 0) \
    AMOUNT(fld_136, 0) \
    AMOUNT(fld_138, 0) \
    AMOUNT(fld_151, 0) \
    AMOUNT(fld_153, 0) \
    AMOUNT(fld_154, 0) \
    AMOUNT(fld_155, 0) \
    AMOUNT(fld_158, 0) \
    AMOUNT(fld_159, 0) \
    AMOUNT(fld_161, 0) \
    AMOUNT(fld_173, 0) \
    AMOUNT(fld_174, 0) \
    AMOUNT(fld_176, 0) \
    AMOUNT(fld_178, 0) \
    AMOUNT(fld_195, 0) \
    /* Schedule 7, Schedule 9, Schedule 11 and loss carry-back */ \
    AMOUNT(fld_240, 0) \
    AMOUNT(fld_245, 245) \
    AMOUNT(fld_246, 0) \
    AMOUNT(fld_247, 0) \
    FLAG(fld_259) \
    AMOUNT(fld_262, 0) \
    AMOUNT(fld_263, 0) \
    FLAG(fld_264) \
    AMOUNT(fld_371, 0) \
    AMOUNT(fld_373, 0) \
    AMOUNT(fld_337, 0) \
    AMOUNT(fld_339, 0) \
    AMOUNT(fld_340, 0) \
    AMOUNT(fld_342, 0) \
    AMOUNT(fld_320, 0) \
    AMOUNT(fld_321, 0) \
    AMOUNT(fld_322, 0) \
    AMOUNT(fld_327, 0) \
    AMOUNT(fld_167, 0) \
    AMOUNT(fld_169, 0) \
    AMOUNT(fld_133, 0) \
    AMOUNT(fld_148, 0) \
    AMOUNT(fld_443, 0) \
    AMOUNT(fld_446, 0) \
    AMOUNT(fld_6625, 0) \
    AMOUNT(fld_6626, 0) \
    AMOUNT(fld_6627, 0) \
    AMOUNT(fld_6630, 0) \
    AMOUNT(fld_6631, 0) \
    AMOUNT(fld_6632, 0) \
    AMOUNT(fld_6636, 0) \
    AMOUNT(fld_6637, 0) \
    AMOUNT(fld_6638, 0) \
    AMOUNT(fld_6642, 0) \
    AMOUNT(fld_6643, 0) \
    AMOUNT(fld_6644, 0) \
    AMOUNT(fld_6648, 0) \
    AMOUNT(fld_6649, 0) \
    AMOUNT(fld_6650, 0) \
    DATE(fld_6655) \
    /* direct deposit */ \
    TEXT(fld_460, 10) \
    TEXT(fld_461, 10) \
    TEXT(fld_462, 20) \
    FLAG(fld_463) \
    TEXT(fld_471, 10) \
    TEXT(fld_472, 10) \
    TEXT(fld_473, 20) \
    /* provincial summary, filled by the provincial managers */ \
    FLAG(fld_5600) \
    FLAG(fld_5601) \
    FLAG(fld_5602) \
    FLAG(fld_5603) \
    FLAG(fld_5605) \
    FLAG(fld_5606) \
    FLAG(fld_5607) \
    FLAG(fld_5608) \
    FLAG(fld_5609) \
    FLAG(fld_5610) \
    FLAG(fld_5611) \
    FLAG(fld_5614) \
    AMOUNT(fld_5804, 0) \
    AMOUNT(fld_5808, 0) \
    AMOUNT(fld_5812, 0) \
    AMOUNT(fld_5816, 0) \
    AMOUNT(fld_5820, 0) \
    AMOUNT(fld_5821, 0) \
    AMOUNT(fld_5822, 0) \
    AMOUNT(fld_5824, 0) \
    AMOUNT(fld_5828, 0) \
    AMOUNT(fld_5832, 0) \
    AMOUNT_FS(fld_5829, true, 0, false, FileVersion::V65953) \
    AMOUNT_FS(fld_5838, true, 0, false, FileVersion::V65860) \
    AMOUNT_FS(fld_5833, true, 0, false, FileVersion::V65860) \
    AMOUNT(fld_5836, 0) \
    AMOUNT(fld_5840, 0) \
    AMOUNT(fld_5844, 5844) \
    AMOUNT(fld_5848, 0) \
    AMOUNT(fld_5850, 0) \
    AMOUNT(fld_5852, 0) \
    AMOUNT(fld_5856, 0) \
    AMOUNT(fld_5860, 0) \
    AMOUNT(fld_5864, 0) \
    AMOUNT(fld_5868, 0) \
    AMOUNT(fld_5872, 0) \
    AMOUNT(fld_5876, 0) \
    AMOUNT(fld_5880, 0) \
    AMOUNT(fld_5884, 0) \
    AMOUNT(fld_5896, 0) \
    AMOUNT(fld_6150, 0) \
    AMOUNT(fld_6370, 0) \
    AMOUNT(fld_6080, 0) \
    AMOUNT(fld_6081, 0) \
    AMOUNT(fld_6083, 0) \
    AMOUNT(fld_6085, 0) \
    AMOUNT(fld_6097, 0) \
    AMOUNT(fld_6099, 0) \
    AMOUNT(fld_6140, 0) \
    AMOUNT(fld_6175, 0) \
    AMOUNT(fld_6177, 0) \
    AMOUNT(fld_6178, 0) \
    AMOUNT(fld_6179, 0) \
    AMOUNT(fld_6180, 0) \
    AMOUNT(fld_6195, 0) \
    AMOUNT(fld_6197, 0) \
    AMOUNT(fld_6199, 0) \
    AMOUNT(fld_6269, 0) \
    AMOUNT(fld_6275, 0) \
    AMOUNT(fld_6276, 0) \
    AMOUNT(fld_6280, 0) \
    AMOUNT(fld_6338, 0) \
    AMOUNT(fld_6339, 0) \
    AMOUNT(fld_6340, 0) \
    AMOUNT(fld_6341, 0) \
    AMOUNT(fld_6342, 0) \
    AMOUNT(fld_6355, 0) \
    AMOUNT(fld_6360, 0) \
    AMOUNT(fld_6361, 0) \
    AMOUNT(fld_6362, 0) \
    AMOUNT(fld_6363, 0) \
    AMOUNT(fld_6368, 0) \
    AMOUNT(fld_6374, 0) \
    AMOUNT(fld_6376, 0) \
    AMOUNT(fld_6384, 0) \
    AMOUNT(fld_6881, 0) \
    AMOUNT(fld_6033, 0) \
    AMOUNT(fld_6035, 0) \
    AMOUNT(fld_6049, 0) \
    AMOUNT(fld_6050, 0) \
    AMOUNT(fld_6051, 0) \
    AMOUNT(fld_6053, 0) \
    AMOUNT(fld_6054, 0) \
    FLAG(fld_6089) \
    AMOUNT(fld_6090, 0) \
    AMOUNT(fld_6095, 0) \
    AMOUNT(fld_6105, 0) \
    AMOUNT(fld_6110, 0) \
    AMOUNT(fld_6112, 0) \
    AMOUNT(fld_6114, 0) \
    AMOUNT(fld_6116, 0) \
    AMOUNT(fld_6120, 0) \
    AMOUNT(fld_6122, 0) \
    AMOUNT(fld_6124, 0) \
    AMOUNT(fld_6126, 0) \
    AMOUNT(fld_6130, 0) \
    ANSWER(fld_6326) \
    TEXT(fld_6327, 10) \
    AMOUNT(fld_6328, 0) \
    AMOUNT(fld_6329, 0) \
    AMOUNT(fld_5901, 0) \
    AMOUNT(fld_5902, 0) \
    AMOUNT(fld_5903, 0) \
    AMOUNT(fld_5905, 0) \
    AMOUNT(fld_5907, 0) \
    AMOUNT(fld_5909, 0) \
    AMOUNT(fld_5912, 0) \
    AMOUNT(fld_5914, 0) \
    AMOUNT(fld_5916, 0) \
    AMOUNT(fld_5918, 0) \
    AMOUNT(fld_5920, 0) \
    /* return password entry, kept only as a hash */ \
    TEXT(fld_ws_savePassword, 18) \
    /* invoice */ \
    TEXT(fld_InvNumber, 20) \
    FLAG(fld_item_notax_1) \
    AMOUNT(fld_item_1, 0) \
    TEXT(fld_item_spec_2, 80) \
    FLAG(fld_item_notax_2) \
    AMOUNT(fld_item_2, 0) \
    TEXT(fld_item_spec_3, 80) \
    FLAG(fld_item_notax_3) \
    AMOUNT(fld_item_3, 0) \
    TEXT(fld_item_spec_4, 80) \
    FLAG(fld_item_notax_4) \
    AMOUNT(fld_item_4, 0) \
    TEXT(fld_item_spec_5, 80) \
    FLAG(fld_item_notax_5) \
    AMOUNT(fld_item_5, 0) \
    TEXT(fld_item_spec_6, 80) \
    FLAG(fld_item_notax_6) \
    AMOUNT(fld_item_6, 0) \
    TEXT(fld_item_spec_7, 80) \
    FLAG(fld_item_notax_7) \
    AMOUNT(fld_item_7, 0) \
    TEXT(fld_item_spec_8, 80) \
    FLAG(fld_item_notax_8) \
    AMOUNT(fld_item_8, 0) \
    AMOUNT_FS(fld_sub_total, false, 0, true, FileVersion::First) \
    PERCENT(fld_tax_rate) \
    AMOUNT(fld_fee_tax, 0) \
    AMOUNT_FS(fld_fee_total, false, 0, true, FileVersion::First)
// clang-format on

// The tax result and invoice form (ids 93, 159 and 165): a summary of the calculated return that
// the tax-result update fills, and the preparer's invoice.
class TaxData_T1KSNew : public CTaxData_Form
{
public:
    TaxData_T1KSNew();
    ~TaxData_T1KSNew() override;

    // The "Tax Result" and "Invoice" pages, in that order.
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    // Stamps the day of saving; the password reaches the file and memory only as its hash.
    int Serialize(unsigned version, const CString &passText, MyDataStream &ar) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    // Totals of the summary and the invoice's sales tax; returns 0.
    int Calculate01();
    // Clears what the summary copies from the T1, for a return without one.
    void resetT1Part();

#define T1KS_TEXT(key, maxLen) CStringField key {0, "", maxLen, FileVersion::First};
#define T1KS_AMOUNT(key, line) CFloatField key {0.0, line};
#define T1KS_AMOUNT_FS(key, entry, line, calc, since)                                              \
    CFloatField key {entry, 0.0, line, calc, 0, 0, since};
#define T1KS_FLAG(key) CBoolField key {0, 0};
#define T1KS_ANSWER(key) CIntField key {-1, 0};
#define T1KS_DATE(key) CDateField key {0, 0};
#define T1KS_PERCENT(key) CPercentField key {0.0, 0, false, FileVersion::First};
    TAXDATA_T1KSNEW_FIELDS(
        T1KS_TEXT, T1KS_AMOUNT, T1KS_AMOUNT_FS, T1KS_FLAG, T1KS_ANSWER, T1KS_DATE, T1KS_PERCENT)
#undef T1KS_TEXT
#undef T1KS_AMOUNT
#undef T1KS_AMOUNT_FS
#undef T1KS_FLAG
#undef T1KS_ANSWER
#undef T1KS_DATE
#undef T1KS_PERCENT
};

#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CPercentField.h"
#include "CRateField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"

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

    // Identification of the person and the spouse.
    CStringField fld_SIN {this, "fld_SIN", FieldOptions().maxLength(10)};
    CStringField fld_Phone {this, "fld_Phone", FieldOptions().maxLength(16)};
    CStringField FirstName {this, "FirstName", FieldOptions().maxLength(40)};
    CStringField LastName {this, "LastName", FieldOptions().maxLength(40)};
    CStringField FullName {this, "FullName", FieldOptions().maxLength(80)};
    CStringField field_TP_name {this, "field_TP_name", FieldOptions().maxLength(80)};
    CStringField field_TP_name2 {this, "field_TP_name2", FieldOptions().maxLength(80)};
    CStringField field_preparer {this, "field_preparer", FieldOptions().maxLength(80)};
    CStringField AuditLegalTxt {this, "AuditLegalTxt", FieldOptions().maxLength(160)};
    CStringField Addr {this, "Addr", FieldOptions().maxLength(80)};
    CStringField Careof {this, "Careof", FieldOptions().maxLength(80)};
    CStringField LargerPOBox {this, "LargerPOBox", FieldOptions().maxLength(80)};
    CStringField LargerCity {this, "LargerCity", FieldOptions().maxLength(80)};
    CStringField Province {this, "Province", FieldOptions().maxLength(40)};
    CStringField PostCode {this, "PostCode", FieldOptions().maxLength(8)};
    CIntField fld_iTaxProv {this, "fld_iTaxProv", FieldOptions().defaultValue(-1)};
    CIntField nLanguage {this, "nLanguage", FieldOptions().defaultValue(-1)};
    CDateField DOD {this, "DOD"};
    CIntField nMaritalStatus {this, "nMaritalStatus", FieldOptions().defaultValue(-1)};
    CStringField SinNumOfSpouse {this, "SinNumOfSpouse", FieldOptions().maxLength(10)};
    CStringField FirstNameSpouse {this, "FirstNameSpouse", FieldOptions().maxLength(40)};
    CStringField EFileNumber {this, "EFileNumber", FieldOptions().maxLength(20)};
    CStringField EFileConfirmation {this, "EFileConfirmation", FieldOptions().maxLength(40)};
    CDateField DateOfSavingFile {this, "DateOfSavingFile"};
    CDateField DOB {this, "DOB"};
    CBoolField bSpouseSelfEmp {this, "bSpouseSelfEmp"};
    CBoolField m_bMarritalChange {this, "m_bMarritalChange"};
    CDateField SpouseDOB {this, "SpouseDOB"};
    CFloatField SpouseIncomeLine236 {this, "SpouseIncomeLine236"};
    CFloatField fld_5229 {this, "fld_5229", FieldOptions().storedSince(FileVersion::V65959)};
    CFloatField fld_5230 {this, "fld_5230"};
    CFloatField SpouseIncomeLine260 {this, "SpouseIncomeLine260"};
    CIntField nForeignProperty {this, "nForeignProperty", FieldOptions().defaultValue(-1)};
    CIntField nElectoral {this, "nElectoral", FieldOptions().defaultValue(-1)};
    CBoolField IsRefund {this, "IsRefund"};
    CIntField m_iSameNameAddrAsLastYear {
        this, "m_iSameNameAddrAsLastYear", FieldOptions().defaultValue(-1)};
    CBoolField m_bRefundTransfer {this, "m_bRefundTransfer"};

    // Headline amounts and benefit estimates with their switches.
    CFloatField field_101 {this, "field_101", FieldOptions().code(101).noEntry().calculated()};
    CFloatField field_104 {this, "field_104", FieldOptions().code(104).noEntry().calculated()};
    CFloatField field_126 {this, "field_126", FieldOptions().code(126).noEntry().calculated()};
    CFloatField field_selfinc {this, "field_selfinc", FieldOptions().noEntry().calculated()};
    CFloatField field_130 {this, "field_130", FieldOptions().code(130).noEntry().calculated()};
    CFloatField field_150 {this, "field_150", FieldOptions().code(150).noEntry().calculated()};
    CFloatField field_420 {this, "field_420", FieldOptions().code(420).noEntry().calculated()};
    CFloatField field_428 {this, "field_428", FieldOptions().code(428).noEntry().calculated()};
    CFloatField field_totaltax {this, "field_totaltax", FieldOptions().noEntry().calculated()};
    CBoolField fld_GST_switch {this, "fld_GST_switch"};
    CFloatField fld_GST_credit {this, "fld_GST_credit", FieldOptions().noEntry().calculated()};
    CBoolField fld_CCTB_switch {this, "fld_CCTB_switch"};
    CFloatField fld_CCTB {this, "fld_CCTB", FieldOptions().noEntry().calculated()};
    CBoolField fld_TrilliumBenefit_switch {this, "fld_TrilliumBenefit_switch"};
    CFloatField fld_TrilliumBenefit {
        this, "fld_TrilliumBenefit", FieldOptions().noEntry().calculated()};
    CBoolField fld_ProvChildBenefit_switch {this, "fld_ProvChildBenefit_switch"};
    CFloatField fld_ProvChildBenefit {
        this, "fld_ProvChildBenefit", FieldOptions().noEntry().calculated()};
    CFloatField fld_RRSP_Limit_NextYear {
        this, "fld_RRSP_Limit_NextYear", FieldOptions().noEntry().calculated()};
    // Set by each calculation, never stored: the person was not resident in Canada, so the
    // GST/HST credit and the Canada child benefit are not estimated.
    bool benefitsNotPaid = false;

    // T1 income lines under their old three-digit codes.
    CFloatField field_102 {this, "field_102", FieldOptions().code(102)};
    CFloatField field_113 {this, "field_113", FieldOptions().code(113)};
    CFloatField field_114 {this, "field_114", FieldOptions().code(114)};
    CFloatField field_152 {this, "field_152"};
    CFloatField field_115 {this, "field_115", FieldOptions().code(115)};
    CFloatField field_116 {this, "field_116", FieldOptions().code(116)};
    CFloatField field_117 {this, "field_117", FieldOptions().code(117)};
    CFloatField field_119 {this, "field_119", FieldOptions().code(119)};
    CFloatField field_120 {this, "field_120", FieldOptions().code(120)};
    CFloatField field_121 {this, "field_121", FieldOptions().code(121)};
    CFloatField field_122 {this, "field_122", FieldOptions().code(122)};
    CFloatField field_125 {this, "field_125", FieldOptions().code(125)};
    CFloatField field_160 {this, "field_160", FieldOptions().code(160)};
    CFloatField field_127 {this, "field_127", FieldOptions().code(127)};
    CFloatField field_156 {this, "field_156", FieldOptions().code(156)};
    CFloatField field_128 {this, "field_128", FieldOptions().code(128)};
    CFloatField field_129 {this, "field_129", FieldOptions().code(129)};
    CStringField field_taxyear {this, "field_taxyear", FieldOptions().maxLength(40)};
    CFloatField field_162 {this, "field_162", FieldOptions().code(162)};
    CFloatField field_135 {this, "field_135", FieldOptions().code(135)};
    CFloatField field_164 {this, "field_164", FieldOptions().code(164)};
    CFloatField field_137 {this, "field_137", FieldOptions().code(137)};
    CFloatField field_166 {this, "field_166", FieldOptions().code(166)};
    CFloatField field_139 {this, "field_139", FieldOptions().code(139)};
    CFloatField field_168 {this, "field_168", FieldOptions().code(168)};
    CFloatField field_141 {this, "field_141", FieldOptions().code(141)};
    CBoolField field_farmincome_section31 {this, "field_farmincome_section31"};
    CFloatField field_170 {this, "field_170", FieldOptions().code(170)};
    CFloatField field_143 {this, "field_143", FieldOptions().code(143)};
    CFloatField field_144 {this, "field_144", FieldOptions().code(144)};
    CFloatField field_145 {this, "field_145", FieldOptions().code(145)};
    CFloatField field_146 {this, "field_146", FieldOptions().code(146)};
    CFloatField field_147 {this, "field_147", FieldOptions().code(147)};
    CFloatField field_use01 {this, "field_use01"};
    CFloatField field_use02 {this, "field_use02"};
    CFloatField field_use03 {this, "field_use03"};
    CFloatField field_use04 {this, "field_use04"};
    CFloatField field_use05 {this, "field_use05"};
    CFloatField field_use06 {this, "field_use06"};

    // Deductions and taxable income.
    CFloatField field_206 {this, "field_206", FieldOptions().code(206)};
    CFloatField field_207 {this, "field_207", FieldOptions().code(207)};
    CFloatField field_208 {this, "field_208", FieldOptions().code(208)};
    CFloatField field_209 {this, "field_209", FieldOptions().code(209)};
    CFloatField field_210 {this, "field_210", FieldOptions().code(210)};
    CFloatField field_212 {this, "field_212", FieldOptions().code(212)};
    CFloatField field_213 {this, "field_213", FieldOptions().code(213)};
    CFloatField field_214 {this, "field_214", FieldOptions().code(214)};
    CFloatField field_215 {this, "field_215", FieldOptions().code(215)};
    CFloatField field_228 {this, "field_228", FieldOptions().code(228)};
    CFloatField field_217 {this, "field_217", FieldOptions().code(217)};
    CFloatField field_219A {this, "field_219A"};
    CFloatField field_219 {this, "field_219", FieldOptions().code(219)};
    CFloatField field_230 {this, "field_230", FieldOptions().code(230)};
    CFloatField field_220 {this, "field_220", FieldOptions().code(220)};
    CFloatField field_221 {this, "field_221", FieldOptions().code(221)};
    CFloatField field_222 {this, "field_222", FieldOptions().code(222)};
    CFloatField field_22215 {this, "field_22215", FieldOptions().code(22215)};
    CFloatField field_224 {this, "field_224", FieldOptions().code(224)};
    CFloatField field_229 {this, "field_229", FieldOptions().code(229)};
    CFloatField field_231 {this, "field_231", FieldOptions().code(231)};
    CStringField field_232_specify {this, "field_232_specify", FieldOptions().maxLength(120)};
    CFloatField field_232 {this, "field_232", FieldOptions().code(232)};
    CFloatField field_233 {this, "field_233", FieldOptions().code(233)};
    CFloatField field_234 {this, "field_234", FieldOptions().code(234)};
    CFloatField field_235 {this, "field_235", FieldOptions().code(235)};
    CFloatField field_236 {this, "field_236", FieldOptions().code(236)};
    CFloatField field_244 {this, "field_244", FieldOptions().code(244)};
    CFloatField field_248 {this, "field_248", FieldOptions().code(248)};
    CFloatField field_249 {this, "field_249", FieldOptions().code(249)};
    CFloatField field_250 {this, "field_250", FieldOptions().code(250)};
    CFloatField field_251 {this, "field_251", FieldOptions().code(251)};
    CFloatField field_252 {this, "field_252", FieldOptions().code(252)};
    CFloatField field_253 {this, "field_253", FieldOptions().code(253)};
    CFloatField field_254 {this, "field_254", FieldOptions().code(254)};
    CFloatField field_255 {this, "field_255", FieldOptions().code(255)};
    CFloatField field_256 {this, "field_256", FieldOptions().code(256)};
    CStringField field_256_specify {this, "field_256_specify", FieldOptions().maxLength(40)};
    CFloatField field_257 {this, "field_257", FieldOptions().code(257)};
    CFloatField field_260 {this, "field_260", FieldOptions().code(260)};
    CFloatField field_licensed_260 {this, "field_licensed_260"};

    // Tax, credits and refund.
    CFloatField field_421 {this, "field_421", FieldOptions().code(421)};
    CFloatField field_422 {this, "field_422", FieldOptions().code(422)};
    CFloatField field_430 {this, "field_430", FieldOptions().code(430)};
    CFloatField field_432 {this, "field_432", FieldOptions().code(432)};
    CFloatField field_435 {this, "field_435", FieldOptions().code(435)};
    CFloatField field_437 {this, "field_437", FieldOptions().code(437)};
    CFloatField field_438 {this, "field_438", FieldOptions().code(438)};
    CFloatField field_439 {this, "field_439", FieldOptions().code(439)};
    CFloatField field_440 {this, "field_440", FieldOptions().code(440)};
    CFloatField field_441 {this, "field_441", FieldOptions().code(441)};
    CFloatField field_448 {this, "field_448", FieldOptions().code(448)};
    CFloatField field_449 {this, "field_449", FieldOptions().code(449)};
    CFloatField field_450 {this, "field_450", FieldOptions().code(450)};
    CFloatField field_452 {this, "field_452", FieldOptions().code(452)};
    CFloatField field_453 {this, "field_453", FieldOptions().code(453)};
    CFloatField field_454 {this, "field_454", FieldOptions().code(454)};
    CFloatField field_456 {this, "field_456", FieldOptions().code(456)};
    CFloatField field_457 {this, "field_457", FieldOptions().code(457)};
    CFloatField field_468 {this, "field_468", FieldOptions().code(468)};
    CFloatField field_469 {this, "field_469", FieldOptions().code(469)};
    CFloatField field_476 {this, "field_476", FieldOptions().code(476)};
    CFloatField field_479 {this, "field_479", FieldOptions().code(479)};
    CFloatField field_482 {this, "field_482", FieldOptions().code(482)};
    CFloatField field_483 {this, "field_483", FieldOptions().code(483)};
    CFloatField TaxRefund {this, "TaxRefund", FieldOptions().code(484)};
    CFloatField TaxBalanceDue {this, "TaxBalanceDue", FieldOptions().code(485)};
    CRateField field_taxrate {this, "field_taxrate"};
    CFloatField field_465 {this, "field_465"};
    CFloatField field_466 {this, "field_466"};

    // Carry-forward amounts and the preparer.
    CFloatField fld_unused_RRSP {this, "fld_unused_RRSP"};
    CFloatField fld_T1M_CarryForward {this, "fld_T1M_CarryForward"};
    CFloatField fld_CNIL1 {this, "fld_CNIL1"};
    CFloatField fld_CNIL2 {this, "fld_CNIL2"};
    CFloatField fld_CapitalLoss {this, "fld_CapitalLoss"};
    CFloatField fld_FarmLoss {this, "fld_FarmLoss"};
    CFloatField fld_Tuition_Unused_Fed {this, "fld_Tuition_Unused_Fed"};
    CFloatField fld_Tuition_Unused_Prov {this, "fld_Tuition_Unused_Prov"};
    CFloatField field_180 {this, "field_180"};
    CStringField fld_profname {this, "fld_profname", FieldOptions().maxLength(160)};
    CStringField fld_profaddr1 {this, "fld_profaddr1", FieldOptions().maxLength(80)};
    CStringField fld_profaddr2 {this, "fld_profaddr2", FieldOptions().maxLength(80)};
    CStringField fld_profphone {this, "fld_profphone", FieldOptions().maxLength(20)};

    // Non-refundable credits and federal tax lines.
    CFloatField fld_300 {this, "fld_300"};
    CFloatField fld_301 {this, "fld_301"};
    CFloatField fld_303 {this, "fld_303"};
    CFloatField fld_304 {this, "fld_304"};
    CFloatField fld_305 {this, "fld_305"};
    CFloatField fld_307 {this, "fld_307"};
    CFloatField fld_367 {this, "fld_367"};
    CFloatField fld_308 {this, "fld_308"};
    CFloatField fld_310 {this, "fld_310"};
    CFloatField fld_312 {this, "fld_312"};
    CFloatField fld_317 {this, "fld_317", FieldOptions().storedSince(FileVersion::V65953)};
    CFloatField fld_CAN_emp_amt {
        this, "fld_CAN_emp_amt", FieldOptions().storedSince(FileVersion::V65808)};
    CFloatField fld_365 {this, "fld_365"};
    CFloatField fld_368 {this, "fld_368"};
    CFloatField fld_31285 {this, "fld_31285"};
    CFloatField fld_369 {this, "fld_369"};
    CFloatField fld_313 {this, "fld_313"};
    CFloatField fld_31350 {this, "fld_31350"};
    CFloatField fld_314 {this, "fld_314"};
    CFloatField fld_316 {this, "fld_316", FieldOptions().code(316)};
    CFloatField fld_318 {this, "fld_318"};
    CFloatField fld_319 {this, "fld_319"};
    CFloatField fld_323 {this, "fld_323"};
    CFloatField fld_324 {this, "fld_324"};
    CFloatField fld_326 {this, "fld_326"};
    CFloatField fld_330 {this, "fld_330", FieldOptions().code(330)};
    CFloatField fld_331 {this, "fld_331", FieldOptions().code(331)};
    CFloatField fld_332 {this, "fld_332"};
    CFloatField fld_335 {this, "fld_335"};
    CFloatField fld_338 {this, "fld_338"};
    CFloatField fld_349 {this, "fld_349"};
    CFloatField fld_350 {this, "fld_350", FieldOptions().code(350)};
    CFloatField fld_409 {this, "fld_409"};
    CFloatField fld_410 {this, "fld_410"};
    CFloatField fld_412 {this, "fld_412"};
    CFloatField fld_413 {this, "fld_413"};
    CFloatField fld_414 {this, "fld_414"};
    CFloatField fld_424 {this, "fld_424"};
    CFloatField fld_425 {this, "fld_425"};
    CFloatField fld_427 {this, "fld_427"};
    CFloatField fld_431 {this, "fld_431"};
    CFloatField fld_433 {this, "fld_433"};
    CFloatField fld_445 {this, "fld_445"};
    CFloatField fld_351 {this, "fld_351"};
    CFloatField fld_353 {this, "fld_353"};
    CFloatField fld_355 {this, "fld_355"};
    CFloatField fld_357 {this, "fld_357"};
    CFloatField fld_360 {this, "fld_360"};
    CFloatField fld_361 {this, "fld_361", FieldOptions().storedSince(FileVersion::V65860)};

    // Schedule 3.
    CFloatField fld_106 {this, "fld_106"};
    CFloatField fld_107 {this, "fld_107"};
    CFloatField fld_109 {this, "fld_109"};
    CFloatField fld_110 {this, "fld_110"};
    CFloatField fld_123 {this, "fld_123"};
    CFloatField fld_124 {this, "fld_124"};
    CFloatField fld_131 {this, "fld_131"};
    CFloatField fld_132 {this, "fld_132"};
    CFloatField fld_136 {this, "fld_136"};
    CFloatField fld_138 {this, "fld_138"};
    CFloatField fld_151 {this, "fld_151"};
    CFloatField fld_153 {this, "fld_153"};
    CFloatField fld_154 {this, "fld_154"};
    CFloatField fld_155 {this, "fld_155"};
    CFloatField fld_158 {this, "fld_158"};
    CFloatField fld_159 {this, "fld_159"};
    CFloatField fld_161 {this, "fld_161"};
    CFloatField fld_173 {this, "fld_173"};
    CFloatField fld_174 {this, "fld_174"};
    CFloatField fld_176 {this, "fld_176"};
    CFloatField fld_178 {this, "fld_178"};
    CFloatField fld_195 {this, "fld_195"};

    // Schedule 7, Schedule 9, Schedule 11 and loss carry-back.
    CFloatField fld_240 {this, "fld_240"};
    CFloatField fld_245 {this, "fld_245", FieldOptions().code(245)};
    CFloatField fld_246 {this, "fld_246"};
    CFloatField fld_247 {this, "fld_247"};
    CBoolField fld_259 {this, "fld_259"};
    CFloatField fld_262 {this, "fld_262"};
    CFloatField fld_263 {this, "fld_263"};
    CBoolField fld_264 {this, "fld_264"};
    CFloatField fld_371 {this, "fld_371"};
    CFloatField fld_373 {this, "fld_373"};
    CFloatField fld_337 {this, "fld_337"};
    CFloatField fld_339 {this, "fld_339"};
    CFloatField fld_340 {this, "fld_340"};
    CFloatField fld_342 {this, "fld_342"};
    CFloatField fld_320 {this, "fld_320"};
    CFloatField fld_321 {this, "fld_321"};
    CFloatField fld_322 {this, "fld_322"};
    CFloatField fld_327 {this, "fld_327"};
    CFloatField fld_167 {this, "fld_167"};
    CFloatField fld_169 {this, "fld_169"};
    CFloatField fld_133 {this, "fld_133"};
    CFloatField fld_148 {this, "fld_148"};
    CFloatField fld_443 {this, "fld_443"};
    CFloatField fld_446 {this, "fld_446"};
    CFloatField fld_6625 {this, "fld_6625"};
    CFloatField fld_6626 {this, "fld_6626"};
    CFloatField fld_6627 {this, "fld_6627"};
    CFloatField fld_6630 {this, "fld_6630"};
    CFloatField fld_6631 {this, "fld_6631"};
    CFloatField fld_6632 {this, "fld_6632"};
    CFloatField fld_6636 {this, "fld_6636"};
    CFloatField fld_6637 {this, "fld_6637"};
    CFloatField fld_6638 {this, "fld_6638"};
    CFloatField fld_6642 {this, "fld_6642"};
    CFloatField fld_6643 {this, "fld_6643"};
    CFloatField fld_6644 {this, "fld_6644"};
    CFloatField fld_6648 {this, "fld_6648"};
    CFloatField fld_6649 {this, "fld_6649"};
    CFloatField fld_6650 {this, "fld_6650"};
    CDateField fld_6655 {this, "fld_6655"};

    // Direct deposit.
    CStringField fld_460 {this, "fld_460", FieldOptions().maxLength(10)};
    CStringField fld_461 {this, "fld_461", FieldOptions().maxLength(10)};
    CStringField fld_462 {this, "fld_462", FieldOptions().maxLength(20)};
    CBoolField fld_463 {this, "fld_463"};
    CStringField fld_471 {this, "fld_471", FieldOptions().maxLength(10)};
    CStringField fld_472 {this, "fld_472", FieldOptions().maxLength(10)};
    CStringField fld_473 {this, "fld_473", FieldOptions().maxLength(20)};

    // Provincial summary, filled by the provincial managers.
    CBoolField fld_5600 {this, "fld_5600"};
    CBoolField fld_5601 {this, "fld_5601"};
    CBoolField fld_5602 {this, "fld_5602"};
    CBoolField fld_5603 {this, "fld_5603"};
    CBoolField fld_5605 {this, "fld_5605"};
    CBoolField fld_5606 {this, "fld_5606"};
    CBoolField fld_5607 {this, "fld_5607"};
    CBoolField fld_5608 {this, "fld_5608"};
    CBoolField fld_5609 {this, "fld_5609"};
    CBoolField fld_5610 {this, "fld_5610"};
    CBoolField fld_5611 {this, "fld_5611"};
    CBoolField fld_5614 {this, "fld_5614"};
    CFloatField fld_5804 {this, "fld_5804"};
    CFloatField fld_5808 {this, "fld_5808"};
    CFloatField fld_5812 {this, "fld_5812"};
    CFloatField fld_5816 {this, "fld_5816"};
    CFloatField fld_5820 {this, "fld_5820"};
    CFloatField fld_5821 {this, "fld_5821"};
    CFloatField fld_5822 {this, "fld_5822"};
    CFloatField fld_5824 {this, "fld_5824"};
    CFloatField fld_5828 {this, "fld_5828"};
    CFloatField fld_5832 {this, "fld_5832"};
    CFloatField fld_5829 {this, "fld_5829", FieldOptions().storedSince(FileVersion::V65953)};
    CFloatField fld_5838 {this, "fld_5838", FieldOptions().storedSince(FileVersion::V65860)};
    CFloatField fld_5833 {this, "fld_5833", FieldOptions().storedSince(FileVersion::V65860)};
    CFloatField fld_5836 {this, "fld_5836"};
    CFloatField fld_5840 {this, "fld_5840"};
    CFloatField fld_5844 {this, "fld_5844", FieldOptions().code(5844)};
    CFloatField fld_5848 {this, "fld_5848"};
    CFloatField fld_5850 {this, "fld_5850"};
    CFloatField fld_5852 {this, "fld_5852"};
    CFloatField fld_5856 {this, "fld_5856"};
    CFloatField fld_5860 {this, "fld_5860"};
    CFloatField fld_5864 {this, "fld_5864"};
    CFloatField fld_5868 {this, "fld_5868"};
    CFloatField fld_5872 {this, "fld_5872"};
    CFloatField fld_5876 {this, "fld_5876"};
    CFloatField fld_5880 {this, "fld_5880"};
    CFloatField fld_5884 {this, "fld_5884"};
    CFloatField fld_5896 {this, "fld_5896"};
    CFloatField fld_6150 {this, "fld_6150"};
    CFloatField fld_6370 {this, "fld_6370"};
    CFloatField fld_6080 {this, "fld_6080"};
    CFloatField fld_6081 {this, "fld_6081"};
    CFloatField fld_6083 {this, "fld_6083"};
    CFloatField fld_6085 {this, "fld_6085"};
    CFloatField fld_6097 {this, "fld_6097"};
    CFloatField fld_6099 {this, "fld_6099"};
    CFloatField fld_6140 {this, "fld_6140"};
    CFloatField fld_6175 {this, "fld_6175"};
    CFloatField fld_6177 {this, "fld_6177"};
    CFloatField fld_6178 {this, "fld_6178"};
    CFloatField fld_6179 {this, "fld_6179"};
    CFloatField fld_6180 {this, "fld_6180"};
    CFloatField fld_6195 {this, "fld_6195"};
    CFloatField fld_6197 {this, "fld_6197"};
    CFloatField fld_6199 {this, "fld_6199"};
    CFloatField fld_6269 {this, "fld_6269"};
    CFloatField fld_6275 {this, "fld_6275"};
    CFloatField fld_6276 {this, "fld_6276"};
    CFloatField fld_6280 {this, "fld_6280"};
    CFloatField fld_6338 {this, "fld_6338"};
    CFloatField fld_6339 {this, "fld_6339"};
    CFloatField fld_6340 {this, "fld_6340"};
    CFloatField fld_6341 {this, "fld_6341"};
    CFloatField fld_6342 {this, "fld_6342"};
    CFloatField fld_6355 {this, "fld_6355"};
    CFloatField fld_6360 {this, "fld_6360"};
    CFloatField fld_6361 {this, "fld_6361"};
    CFloatField fld_6362 {this, "fld_6362"};
    CFloatField fld_6363 {this, "fld_6363"};
    CFloatField fld_6368 {this, "fld_6368"};
    CFloatField fld_6374 {this, "fld_6374"};
    CFloatField fld_6376 {this, "fld_6376"};
    CFloatField fld_6384 {this, "fld_6384"};
    CFloatField fld_6881 {this, "fld_6881"};
    CFloatField fld_6033 {this, "fld_6033"};
    CFloatField fld_6035 {this, "fld_6035"};
    CFloatField fld_6049 {this, "fld_6049"};
    CFloatField fld_6050 {this, "fld_6050"};
    CFloatField fld_6051 {this, "fld_6051"};
    CFloatField fld_6053 {this, "fld_6053"};
    CFloatField fld_6054 {this, "fld_6054"};
    CBoolField fld_6089 {this, "fld_6089"};
    CFloatField fld_6090 {this, "fld_6090"};
    CFloatField fld_6095 {this, "fld_6095"};
    CFloatField fld_6105 {this, "fld_6105"};
    CFloatField fld_6110 {this, "fld_6110"};
    CFloatField fld_6112 {this, "fld_6112"};
    CFloatField fld_6114 {this, "fld_6114"};
    CFloatField fld_6116 {this, "fld_6116"};
    CFloatField fld_6120 {this, "fld_6120"};
    CFloatField fld_6122 {this, "fld_6122"};
    CFloatField fld_6124 {this, "fld_6124"};
    CFloatField fld_6126 {this, "fld_6126"};
    CFloatField fld_6130 {this, "fld_6130"};
    CIntField fld_6326 {this, "fld_6326", FieldOptions().defaultValue(-1)};
    CStringField fld_6327 {this, "fld_6327", FieldOptions().maxLength(10)};
    CFloatField fld_6328 {this, "fld_6328"};
    CFloatField fld_6329 {this, "fld_6329"};
    CFloatField fld_5901 {this, "fld_5901"};
    CFloatField fld_5902 {this, "fld_5902"};
    CFloatField fld_5903 {this, "fld_5903"};
    CFloatField fld_5905 {this, "fld_5905"};
    CFloatField fld_5907 {this, "fld_5907"};
    CFloatField fld_5909 {this, "fld_5909"};
    CFloatField fld_5912 {this, "fld_5912"};
    CFloatField fld_5914 {this, "fld_5914"};
    CFloatField fld_5916 {this, "fld_5916"};
    CFloatField fld_5918 {this, "fld_5918"};
    CFloatField fld_5920 {this, "fld_5920"};

    // Return password entry, kept only as a hash.
    CStringField fld_ws_savePassword {this, "fld_ws_savePassword", FieldOptions().maxLength(18)};

    // Invoice.
    CStringField fld_InvNumber {this, "fld_InvNumber", FieldOptions().maxLength(20)};
    // The first item has no description of its own: it follows the invoice number.
    CBoolField fld_item_notax_1 {this, "fld_item_notax_1"};
    CFloatField fld_item_1 {this, "fld_item_1"};
    // Items 2 to 8: what the item is, whether it is free of sales tax, and its fee.
    struct InvoiceItemRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField description {this, "item_spec", FieldOptions().maxLength(80)};
        CBoolField noTax {this, "item_notax"};
        CFloatField amount {this, "item"};
    };
    FieldRows<InvoiceItemRow, 7, 2> fld_item_rows {this, "fld"};
    CFloatField fld_sub_total {this, "fld_sub_total", FieldOptions().noEntry().calculated()};
    // The invoice's sales tax rate, a percentage.
    CPercentField fld_tax_rate {
        this, "fld_tax_rate", TypedHold::percentage(), FieldOptions().noEntry()};
    CFloatField fld_fee_tax {this, "fld_fee_tax"};
    CFloatField fld_fee_total {this, "fld_fee_total", FieldOptions().noEntry().calculated()};
};

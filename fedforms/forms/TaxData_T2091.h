/*
 * Declares the fields and steps of the principal residence designation, one class for two form
 * ids. The fields follow the form: the address and years, Part 1, Part 2, the closing lines, and
 * then the election worksheet in three parts. A few are entries; the rest are written by the
 * private steps that Calculate01 runs, so a value put into them lasts only until the next
 * calculation. Many lines are plain copies of another line, kept because the form repeats the
 * figure where it is used.
 */
#pragma once

#include "CBoolField.h"
#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"

#include <list>

struct NetfileGenObjParamStru;

// T2091: designation of a property as a principal residence, by the individual (form 147) or by the
// legal representative of a deceased individual (form 160).
class TaxData_T2091 : public CTaxData_Form
{
    Q_OBJECT

public:
    explicit TaxData_T2091(ENUMTYPE_FORM formId);
    // Delegates to the other constructor with the id held in kind, so both ways of creating the
    // form set it up alike.
    explicit TaxData_T2091(Form::Multiple kind)
        : TaxData_T2091(kind.id)
    { }
    ~TaxData_T2091() override;

    // The same four pages for both form ids.
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Calculate01();
    // Returns the number of problems found and adds their messages to the list without clearing
    // it. The purpose does not affect the checks.
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    // Writes three items: the acquisition year, the proceeds and the years designated. The gain
    // itself is not among them.
    void WriteFreeData(unsigned char purpose, NetfileGenObjParamStru &param);

    // Counts both end years: 1994 - 1982 + 1 = 13. It is a double because the year fields it
    // limits hold doubles.
    static constexpr double YearsFrom1982To1994 = 13.0;

    // Set from TaxYear::Text at each calculation, so a form carried into another year does not
    // keep the old one.
    CStringField fld_year {this, "fld_year", FieldOptions().maxLength(4)};
    CStringField fld_addr {this, "fld_addr", FieldOptions().maxLength(100)};
    CStringField fld_city {this, "fld_city", FieldOptions().maxLength(100)};
    // An index, at least 1 for countries 1 and 2 and 0 for the others. fld_prov is derived from
    // it, so a change belongs here and not in the text.
    CIntField fld_iprov {this, "fld_iprov"};
    CStringField fld_prov {this, "fld_prov", FieldOptions().maxLength(10)};
    // The default of 1 and the default text "CAN" of fld_country describe the same country and
    // have to be changed together.
    CIntField fld_iCountry {this, "fld_iCountry", FieldOptions().defaultValue(1)};
    // Replaced by the table's three-letter code whenever the index lies within the table, and
    // otherwise left as entered.
    CStringField fld_country {
        this, "fld_country", FieldOptions().maxLength(100).defaultText("CAN")};
    // Brought to the standard Canadian form only for country 1; other codes stay as typed.
    CStringField fld_postcode {this, "fld_postcode", FieldOptions().maxLength(20)};
    // Kept as text, so that an empty year can be told from a number. Four characters are both the
    // most it takes and the least that calculateYearsOwned works with.
    CStringField fld_9955 {this, "fld_9955", FieldOptions().code(9955).maxLength(4)};
    // The proceeds that are checked and filed. The gain is worked out from fld_7, which is an
    // entry of its own.
    CFloatField fld_9954 {this, "fld_9954", FieldOptions().code(9954)};
    // Required by Validate only for form T1255, the one that a representative files.
    CStringField fld_RepName {this, "fld_RepName", FieldOptions().maxLength(80)};
    CStringField fld_Name {this, "fld_Name", FieldOptions().maxLength(80)};
    // Years and months of ownership and of designation, none below 0.
    CFloatField fld_year1 {this, "fld_year1", TypedHold::zeroOrMore(Counted::Years)};
    // The designated years before 1982, set against fld_Years2Before1982, as fld_year1 is set
    // against fld_Years2After1981. Keeping the two periods apart is what makes the split in Part 2
    // possible.
    CFloatField fld_year2 {this, "fld_year2", TypedHold::zeroOrMore(Counted::Years)};
    // The sum of both designated counts: 21 years after 1981 and 4 before give 25.
    CFloatField fld_9956 {this, "fld_9956", FieldOptions().code(9956).noEntry().calculated()};
    CStringField fld_sin {this, "fld_sin", FieldOptions().maxLength(80)};
    CDateField fld_SignDate {this, "fld_SignDate"};
    CFloatField fld_Year1Total {this, "fld_Year1Total", FieldOptions().noEntry().calculated()};
    // Filled from the acquisition year when that can be read, and otherwise left as typed. That is
    // why it accepts entry although a calculation writes it.
    CFloatField fld_Years2After1981 {
        this, "fld_Years2After1981", TypedHold::zeroOrMore(Counted::Years)};
    // At most 10 when it comes from the acquisition year. Part 2 uses it as a divisor only when it
    // is above one year, so 0 never reaches that division.
    CFloatField fld_Years2Before1982 {
        this, "fld_Years2Before1982", TypedHold::zeroOrMore(Counted::Years)};
    // The divisor for Part 1. A property acquired in 1975 has 42 + 7 = 49 years.
    CFloatField fld_Year2Total {this, "fld_Year2Total", FieldOptions().noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7)};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8)};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9)};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10)};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11)};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12)};
    CFloatField fld_13 {this, "fld_13", FieldOptions().code(13).noEntry().calculated()};
    CFloatField fld_14 {this, "fld_14", FieldOptions().code(14).noEntry().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16).noEntry().calculated()};
    CFloatField fld_17 {this, "fld_17", FieldOptions().code(17).noEntry().calculated()};
    CFloatField fld_18 {this, "fld_18", FieldOptions().code(18).noEntry().calculated()};
    CFloatField fld_19 {this, "fld_19", FieldOptions().code(19).noEntry().calculated()};
    CFloatField fld_20 {this, "fld_20", FieldOptions().code(20).noEntry().calculated()};
    CFloatField fld_21 {this, "fld_21", FieldOptions().code(21).noEntry().calculated()};
    CFloatField fld_22 {this, "fld_22", FieldOptions().code(22).noEntry().calculated()};
    // The gain left after Part 1, never below 0. It stands as the result unless Part 2 applies and
    // gives less.
    CFloatField fld_23 {this, "fld_23", FieldOptions().code(23).noEntry().calculated()};
    CBoolField fld_Part2Apply {this, "fld_Part2Apply"};
    CFloatField fld_24 {this, "fld_24", FieldOptions().code(24).noEntry().calculated()};
    CFloatField fld_25 {this, "fld_25", FieldOptions().code(25).noEntry().calculated()};
    CFloatField fld_26 {this, "fld_26", FieldOptions().code(26).noEntry().calculated()};
    CFloatField fld_27 {this, "fld_27", FieldOptions().code(27).noEntry().calculated()};
    CFloatField fld_28 {this, "fld_28", FieldOptions().code(28).noEntry().calculated()};
    CFloatField fld_29 {this, "fld_29", FieldOptions().code(29).noEntry().calculated()};
    CFloatField fld_30 {this, "fld_30", FieldOptions().code(30).noEntry().calculated()};
    CFloatField fld_31 {this, "fld_31", FieldOptions().code(31).noEntry().calculated()};
    CFloatField fld_32 {this, "fld_32", FieldOptions().code(32).noEntry().calculated()};
    CFloatField fld_33 {this, "fld_33", FieldOptions().code(33).noEntry().calculated()};
    CFloatField fld_34 {this, "fld_34", FieldOptions().code(34).noEntry().calculated()};
    CFloatField fld_35 {this, "fld_35", FieldOptions().code(35).noEntry().calculated()};
    CFloatField fld_36 {this, "fld_36", FieldOptions().code(36).noEntry().calculated()};
    CFloatField fld_37 {this, "fld_37", FieldOptions().code(37).noEntry().calculated()};
    CFloatField fld_38 {this, "fld_38", FieldOptions().code(38).noEntry().calculated()};
    CFloatField fld_39 {this, "fld_39", FieldOptions().code(39).noEntry().calculated()};
    CFloatField fld_40 {this, "fld_40", FieldOptions().code(40).noEntry().calculated()};
    CFloatField fld_41 {this, "fld_41", FieldOptions().code(41).noEntry().calculated()};
    CFloatField fld_42 {this, "fld_42", FieldOptions().code(42).noEntry().calculated()};
    CFloatField fld_43 {this, "fld_43", FieldOptions().code(43)};
    CFloatField fld_44 {this, "fld_44", FieldOptions().code(44).noEntry().calculated()};
    CFloatField fld_45 {this, "fld_45", FieldOptions().code(45).noEntry().calculated()};
    CFloatField fld_46 {this, "fld_46", FieldOptions().code(46).noEntry().calculated()};
    CFloatField fld_47 {this, "fld_47", FieldOptions().code(47).noEntry().calculated()};
    CFloatField fld_48 {this, "fld_48", FieldOptions().code(48).noEntry().calculated()};
    CFloatField fld_49 {this, "fld_49", FieldOptions().code(49).noEntry().calculated()};
    CFloatField fld_50 {this, "fld_50", FieldOptions().code(50).noEntry().calculated()};
    CFloatField fld_51 {this, "fld_51", FieldOptions().code(51).noEntry().calculated()};
    // Both gains less the drop in value, not below 0: 20,000 and 5,000 less 10,000 leave 15,000.
    CFloatField fld_52 {this, "fld_52", FieldOptions().code(52).noEntry().calculated()};
    CFloatField fld_53 {this, "fld_53", FieldOptions().code(53).noEntry().calculated()};
    CFloatField fld_54 {this, "fld_54", FieldOptions().code(54).noEntry().calculated()};
    CFloatField fld_55 {this, "fld_55", FieldOptions().code(55)};
    // The gain after the worksheet's reduction. A reduction larger than the gain gives 0 and not a
    // loss.
    CFloatField fld_56 {this, "fld_56", FieldOptions().code(56).noEntry().calculated()};
    // A designation of the years from 1982 to 1994 is at most 13 of them.
    CFloatField fld_p1year1res {
        this, "fld_p1year1res", TypedHold::upTo(Counted::Years, YearsFrom1982To1994)};
    // Follows fld_year2 on page 1, so the years before 1982 are entered once for the form and the
    // worksheet.
    CFloatField fld_p1year2res {this, "fld_p1year2res", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1year3res {this, "fld_p1year3res", FieldOptions().noEntry().calculated()};
    // The years owned that go with the designated years in fld_p1year1res, held to the same limit
    // of 13. It divides the gain after 1981 in worksheet Part 2.
    CFloatField fld_p1year4own {
        this, "fld_p1year4own", TypedHold::upTo(Counted::Years, YearsFrom1982To1994)};
    CFloatField fld_p1year5own {this, "fld_p1year5own", FieldOptions().noEntry().calculated()};
    // The divisor in worksheet Part 1, up to the end of 1994 only; 13 years and 10 before 1982
    // give 23.
    CFloatField fld_p1year6own {this, "fld_p1year6own", FieldOptions().noEntry().calculated()};
    // Compared with fld_p1FMV1994. Only the part above 1.1 times that value lowers the 1994 value
    // used in the worksheet.
    CFloatField fld_p1DesProcDisp {this, "fld_p1DesProcDisp"};
    CFloatField fld_p1AdjCost1994 {this, "fld_p1AdjCost1994"};
    CFloatField fld_p1AdjCost1981 {this, "fld_p1AdjCost1981"};
    CFloatField fld_p1FMV1994 {this, "fld_p1FMV1994"};
    CFloatField fld_p1FMV1981 {this, "fld_p1FMV1981"};
    CFloatField fld_p1Adj8194 {this, "fld_p1Adj8194"};
    // The upper limit for the reduction, applied at the end of worksheet Part 3.
    CFloatField fld_p1EleCapGain {this, "fld_p1EleCapGain"};
    CFloatField fld_p1FMV1994_1 {this, "fld_p1FMV1994_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1DesProcDisp_1 {
        this, "fld_p1DesProcDisp_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1Line14Mul1Pt1 {
        this, "fld_p1Line14Mul1Pt1", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1Line17 {this, "fld_p1Line17", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1Line18 {this, "fld_p1Line18", FieldOptions().noEntry().calculated()};
    // The one 1994 value that later lines read, whether or not it was reduced; both branches of
    // the calculation fill it.
    CFloatField fld_p1Line19 {this, "fld_p1Line19", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1AdjCost1994_1 {
        this, "fld_p1AdjCost1994_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1AdjGainB4 {this, "fld_p1AdjGainB4", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1Line22 {this, "fld_p1Line22", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1year3resplus1 {
        this, "fld_p1year3resplus1", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1Line22Mul23 {
        this, "fld_p1Line22Mul23", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1year6own_1 {this, "fld_p1year6own_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1Line26 {this, "fld_p1Line26", FieldOptions().noEntry().calculated()};
    CFloatField fld_p1NetAdjGain {this, "fld_p1NetAdjGain", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2FMV1981 {this, "fld_p2FMV1981", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2AdjCostBase1981 {
        this, "fld_p2AdjCostBase1981", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2AdjPre1982GainB4Exem {
        this, "fld_p2AdjPre1982GainB4Exem", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line31 {this, "fld_p2Line31", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2year2plus1 {this, "fld_p2year2plus1"};
    CFloatField fld_p2line33 {this, "fld_p2line33", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2year5 {this, "fld_p2year5", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line35 {this, "fld_p2Line35", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2AdjPre1982Gain {
        this, "fld_p2AdjPre1982Gain", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line37 {this, "fld_p2Line37", FieldOptions().noEntry().calculated()};
    // An entry in the middle of calculated lines. It is left out of the clearing in
    // calculateWorksheetPart2, because no other field could restore it.
    CFloatField fld_p2Line38 {this, "fld_p2Line38"};
    CFloatField fld_p2Line39 {this, "fld_p2Line39", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line40 {this, "fld_p2Line40", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2AdjPost1981GainB4Exem {
        this, "fld_p2AdjPost1981GainB4Exem", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line42 {this, "fld_p2Line42", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2year1 {this, "fld_p2year1", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2line44 {this, "fld_p2line44", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2year4 {this, "fld_p2year4", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line46 {this, "fld_p2Line46", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2AdjPost1981Gain {
        this, "fld_p2AdjPost1981Gain", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line48 {this, "fld_p2Line48", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line49 {this, "fld_p2Line49", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2AdjPost1981Loss {
        this, "fld_p2AdjPost1981Loss", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line51 {this, "fld_p2Line51", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line52 {this, "fld_p2Line52", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line53 {this, "fld_p2Line53", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line54 {this, "fld_p2Line54", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2NetGain {this, "fld_p2NetGain", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line56 {this, "fld_p2Line56", FieldOptions().noEntry().calculated()};
    CFloatField fld_p2Line57 {this, "fld_p2Line57", FieldOptions().noEntry().calculated()};
    // The lesser of the results of worksheet Parts 1 and 2, and the figure with which Part 3
    // starts while Part 2 applies.
    CFloatField fld_p2Line58 {this, "fld_p2Line58", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3line1 {this, "fld_part3line1", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3numofmonth {
        this, "fld_part3numofmonth", TypedHold::zeroOrMore(Counted::Months)};
    CFloatField fld_part3line3 {this, "fld_part3line3", FieldOptions().noEntry().calculated()};
    // The divisor for the months in fld_part3numofmonth, so the two have to be counted over
    // matching periods for the share to make sense.
    CFloatField fld_part3numofmonth2 {
        this, "fld_part3numofmonth2", TypedHold::zeroOrMore(Counted::Months)};
    CFloatField fld_part3AfterDiv {
        this, "fld_part3AfterDiv", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3AdjGain {this, "fld_part3AdjGain", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3EleGain {this, "fld_part3EleGain", FieldOptions().noEntry().calculated()};
    CFloatField fld_part3Result {this, "fld_part3Result", FieldOptions().noEntry().calculated()};

private:
    // Private because they depend on each other's fields and give consistent figures only in the
    // order in which Calculate01 calls them.
    void calculateAddress();
    void calculateYearsOwned();
    void calculatePart1();
    void calculatePart2();
    void calculateWorksheetPart1();
    void calculateWorksheetPart2();
    void calculateWorksheetPart3();
};

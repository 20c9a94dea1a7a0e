#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// RC269: employee contributions to foreign pension plans and social security arrangements.
class TaxData_RC269 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_RC269();
    ~TaxData_RC269() override;

    int Calculate01();
    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    void ChangeToNewYearData(bool keepAll) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

private:
    void calculatePartA();
    void calculatePartB();
    void calculatePensionAdjustment();

public:
    // Line A: the months of the year the person contributed in.
    CFloatField fld_cpp_months {
        this, "fld_cpp_months", TypedHold::monthsOfTheYear(), FieldOptions().defaultValue(12.0)};
    CFloatField fld_cpp_earning {this, "fld_cpp_earning"};
    CFloatField fld_5118 {this, "fld_5118", FieldOptions().code(51180).extra(1)};
    CFloatField fld_total_earning {
        this, "fld_total_earning", FieldOptions().noEntry().calculated()};
    CFloatField fld_cpp_exempt {this, "fld_cpp_exempt", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_exempt {this, "fld_after_exempt", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_rate {this, "fld_after_rate", FieldOptions().noEntry().calculated()};
    CFloatField fld_S1_308 {this, "fld_S1_308", FieldOptions().noEntry().calculated()};
    CFloatField fld_22215 {this, "fld_22215", FieldOptions().code(22215).noEntry().calculated()};
    CFloatField fld_after_22215 {this, "fld_after_22215", FieldOptions().noEntry().calculated()};
    CFloatField fld_after_308 {this, "fld_after_308", FieldOptions().noEntry().calculated()};
    CFloatField fld_5119 {this, "fld_5119", FieldOptions().code(51190).extra(1)};
    CFloatField fld_5120 {
        this, "fld_5120", FieldOptions().code(51200).noEntry().calculated().extra(1)};
    CFloatField fld_5121 {this, "fld_5121", FieldOptions().code(51210).extra(1)};
    CFloatField fld_Line12PartA {this, "fld_Line12PartA", FieldOptions().noEntry().calculated()};
    CFloatField fld_Line13PartA {this, "fld_Line13PartA", FieldOptions().noEntry().calculated()};
    CFloatField fld_partB_2 {this, "fld_partB_2", FieldOptions().noEntry().calculated()};
    CFloatField fld_partB_3 {this, "fld_partB_3", FieldOptions().noEntry().calculated()};
    CFloatField fld_5122 {this, "fld_5122", FieldOptions().code(51220).extra(1)};
    CFloatField fld_partB_4 {this, "fld_partB_4", FieldOptions().noEntry().calculated()};
    CFloatField fld_partB_5 {this, "fld_partB_5", FieldOptions().noEntry().calculated()};
    CFloatField fld_partB_6 {this, "fld_partB_6", FieldOptions().noEntry().calculated()};
    CFloatField fld_partC_1 {this, "fld_partC_1", FieldOptions().noEntry().calculated()};
    CFloatField fld_purchase_limit {
        this, "fld_purchase_limit", FieldOptions().noEntry().calculated()};
    CFloatField fld_5123 {
        this, "fld_5123", FieldOptions().code(51230).noEntry().calculated().extra(1)};
};

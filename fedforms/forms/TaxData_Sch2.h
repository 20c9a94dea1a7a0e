#pragma once

#include "CBoolField.h"
#include "CFloatField.h"
#include "CTaxData_Form.h"
#include "WrittenByCalculation.h"

class TaxData_Sch11;
class TaxData_T1New;

// Federal Schedule 2: amounts transferred from the spouse or common-law partner.
class TaxData_Sch2 : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_Sch2();
    ~TaxData_Sch2() override;
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    // Line 13 from lines 1 to 12; the driver sets the plain members below first.
    int Calculate01();

    // A coupled return's lines 1 to 4 and 8 to 10, from the spouse's own return and Schedule 11
    // (none: nothing claimed there). Line 5 is what the spouse designates, typed here.
    void takeSpouseReturn(const TaxData_T1New &spouse, const TaxData_Sch11 *spouseSch11);
    // Line 7 and the federal tax beside it, from the spouse's taxable income (line 26000).
    void takeSpouseTaxableIncome(double line26000);

    void Warning(std::list<CString> &messages) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    CBoolField fld_overwrite_353 {this, "fld_overwrite_353"};
    CFloatField fld_35200 {this, "fld_35200", FieldOptions().code(35200).extra(1)};
    CFloatField fld_35300 {this, "fld_35300", FieldOptions().code(35300).extra(1)};
    CFloatField fld_355 {this, "fld_355", FieldOptions().code(35500).extra(1)};
    CFloatField fld_357 {this, "fld_357", FieldOptions().code(35700).extra(1)};
    CBoolField fld_bSpouseHasT2201 {this, "fld_bSpouseHasT2201"};
    CFloatField fld_360 {this, "fld_360", FieldOptions().code(36000).extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    // The spouse's figures, copied from their return on a coupled return.
    WrittenByCalculation<CFloatField> fld_SpTaxInc {this, "fld_SpTaxInc"};
    CFloatField fld_tax_inc {this, "fld_tax_inc", FieldOptions().noEntry().calculated()};
    WrittenByCalculation<CFloatField> fld_SpF30000 {this, "fld_SpF30000"};
    WrittenByCalculation<CFloatField> fld_SpLine24 {this, "fld_SpLine24"};
    WrittenByCalculation<CFloatField> fld_SpF32300 {this, "fld_SpF32300"};
    CFloatField fld_before_351 {this, "fld_before_351", FieldOptions().noEntry().calculated()};
    CFloatField fld_351 {
        this, "fld_351", FieldOptions().code(36100).noEntry().calculated().extra(1)};
    CFloatField fld_after_351 {this, "fld_after_351", FieldOptions().noEntry().calculated()};

    // Inputs the calculation driver sets before Calculate01; not stored.
    bool m_bCanClaimSch2 = false;
    bool m_bSpouse65OrOlder = false;
    bool m_bSpouse18OrOlder = false;
    double m_dSpouseAgeAmount = 0.0;
    int m_nDaysResident = 0;
    int m_nDaysInYear = 0;
};

#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

struct NetfileGenObjParamStru;

// Form T936, cumulative net investment loss (CNIL); the capital gains deduction (T657) reads its
// results.
class TaxData_T936New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T936New();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Handed in by the return model: T3 boxes 21 and 30.
    CFloatField fld_T3_box21 {this, "fld_T3_box21", FieldOptions().noEntry().calculated()};
    CFloatField fld_T3_box30 {this, "fld_T3_box30", FieldOptions().noEntry().calculated()};
    // Handed in by the return model: Schedule 3 lines 19900, 10700, 11000 and 12400; T1 line
    // 22100; rental and partnership income and losses (losses as positive amounts); line 25100
    // and half of line 22400 when negative; line 25300; interest and dividends (12000 + 12100).
    CFloatField fld_Sch3_19900 {this, "fld_Sch3_19900", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_107 {this, "fld_Sch3_107", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_110 {this, "fld_Sch3_110", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_124 {this, "fld_Sch3_124", FieldOptions().noEntry().calculated()};
    CFloatField fld_221 {this, "fld_221", FieldOptions().noEntry().calculated()};
    CFloatField fld_RentalIncome {this, "fld_RentalIncome", FieldOptions().noEntry().calculated()};
    CFloatField fld_RentalLoss {this, "fld_RentalLoss", FieldOptions().noEntry().calculated()};
    CFloatField fld_PartnershipIncome {
        this, "fld_PartnershipIncome", FieldOptions().noEntry().calculated()};
    CFloatField fld_PartnershipLoss {
        this, "fld_PartnershipLoss", FieldOptions().noEntry().calculated()};
    CFloatField fld_251Negative {this, "fld_251Negative", FieldOptions().noEntry().calculated()};
    CFloatField fld_224HalfNegative {
        this, "fld_224HalfNegative", FieldOptions().noEntry().calculated()};
    CFloatField fld_253 {this, "fld_253", FieldOptions().noEntry().calculated()};
    CFloatField fld_InterestDividends {
        this, "fld_InterestDividends", FieldOptions().noEntry().calculated()};
    // As entered: CNIL at the end of the previous year, other investment expenses and income,
    // the accumulated capital loss, and the full supporting amounts of fields 68080 to 68150.
    CFloatField fld_CNILPrevYear {this, "fld_CNILPrevYear"};
    CFloatField fld_OtherExpenses {this, "fld_OtherExpenses"};
    CFloatField fld_OtherIncome {this, "fld_OtherIncome"};
    CFloatField fld_AccumulatedCapitalLoss {this, "fld_AccumulatedCapitalLoss"};
    CFloatField fld_68080 {this, "fld_68080", FieldOptions().code(68080)};
    CFloatField fld_68100 {this, "fld_68100", FieldOptions().code(68100)};
    CFloatField fld_68110 {this, "fld_68110", FieldOptions().code(68110)};
    CFloatField fld_68140 {this, "fld_68140", FieldOptions().code(68140)};
    CFloatField fld_68150 {this, "fld_68150", FieldOptions().code(68150)};
    // Results: investment expenses (part 1), investment income (part 2), the year's net
    // investment loss (negative for a gain) and the CNIL at the end of the year.
    CFloatField fld_InvestmentExpenses {
        this, "fld_InvestmentExpenses", FieldOptions().noEntry().calculated()};
    CFloatField fld_InvestmentIncome {
        this, "fld_InvestmentIncome", FieldOptions().noEntry().calculated()};
    CFloatField fld_NetInvestmentLoss {
        this, "fld_NetInvestmentLoss", FieldOptions().noEntry().calculated()};
    CFloatField fld_CNIL {this, "fld_CNIL", FieldOptions().noEntry().calculated()};

    // Not stored: handed in by the return model before each calculation, the reserves on
    // qualifying property brought into income (T2017 lines 7 and 11).
    double m_t2017Reserves = 0.0;
    // Not stored: Chart A's results, the taxable gains on property that does not qualify for the
    // capital gains deduction (T3 gains left out), and the net capital losses of other years
    // applied against them (line 9, which T657 line 10 takes).
    double m_otherTaxableGains = 0.0;
    double m_lossesAppliedToOtherGains = 0.0;
};

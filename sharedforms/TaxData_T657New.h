#pragma once

#include "CFloatField.h"
#include "CTaxData_Form.h"

#include <list>

class BaseTaxPage;
class QWidget;

// Form T657, capital gains deduction on qualified small business corporation shares and qualified
// farm or fishing property; its result goes to line 25400.
class TaxData_T657New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T657New();

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;
    int Calculate01();

    // Handed in by the return model, in the order it hands them: Schedule 3 lines 10700 + 11000
    // + 12400; T2017 lines C + E; Schedule 3 lines 19900, 17600, 10700, 11000 and 12400; the two
    // T936 results (CNIL at the end of the year, the year's net investment loss); T2017 lines
    // 6684, B1, C, E and G; T1 lines 25300 and 21700.
    CFloatField fld_EligibleGains {
        this, "fld_EligibleGains", FieldOptions().noEntry().calculated()};
    CFloatField fld_T2017Reserves {
        this, "fld_T2017Reserves", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_19900 {this, "fld_Sch3_19900", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_17600 {this, "fld_Sch3_17600", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_107 {this, "fld_Sch3_107", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_110 {this, "fld_Sch3_110", FieldOptions().noEntry().calculated()};
    CFloatField fld_Sch3_124 {this, "fld_Sch3_124", FieldOptions().noEntry().calculated()};
    CFloatField fld_T936_CNIL {this, "fld_T936_CNIL", FieldOptions().noEntry().calculated()};
    CFloatField fld_T936_NetInvestmentLoss {
        this, "fld_T936_NetInvestmentLoss", FieldOptions().noEntry().calculated()};
    CFloatField fld_T2017_6684 {this, "fld_T2017_6684", FieldOptions().noEntry().calculated()};
    CFloatField fld_T2017_B1 {this, "fld_T2017_B1", FieldOptions().noEntry().calculated()};
    CFloatField fld_T2017_LineC {this, "fld_T2017_LineC", FieldOptions().noEntry().calculated()};
    CFloatField fld_T2017_LineE {this, "fld_T2017_LineE", FieldOptions().noEntry().calculated()};
    CFloatField fld_T2017_LineG {this, "fld_T2017_LineG", FieldOptions().noEntry().calculated()};
    CFloatField fld_253 {this, "fld_253", FieldOptions().noEntry().calculated()};
    CFloatField fld_217 {this, "fld_217", FieldOptions().noEntry().calculated()};
    // As entered: capital gains deductions claimed in earlier years
    // and the total of the annual gains limits of 1985 to the previous year.
    CFloatField fld_PriorDeductions {this, "fld_PriorDeductions"};
    CFloatField fld_PriorAnnualGainsLimits {this, "fld_PriorAnnualGainsLimits"};
    // Results: the deduction limit still available, the annual and cumulative gains limits, and
    // the deduction (line 25400).
    CFloatField fld_AvailableLimit {
        this, "fld_AvailableLimit", FieldOptions().noEntry().calculated()};
    CFloatField fld_AnnualGainsLimit {
        this, "fld_AnnualGainsLimit", FieldOptions().noEntry().calculated()};
    CFloatField fld_CumulativeGainsLimit {
        this, "fld_CumulativeGainsLimit", FieldOptions().noEntry().calculated()};
    CFloatField fld_254 {this, "fld_254", FieldOptions().code(25400).noEntry().calculated()};

    // Not stored: handed in by the return model before each calculation, the net capital losses
    // of other years already applied against gains that do not qualify (T936 Chart A line 9).
    double m_lossesAppliedToOtherGains = 0.0;
    // Not stored: the year's lifetime exemption for qualified small business shares, handed in by
    // the return model from the year row.
    double m_sharesLifetimeLimit = 0.0;
};

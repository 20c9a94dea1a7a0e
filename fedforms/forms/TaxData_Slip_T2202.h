#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "FieldRow.h"
#include "FieldRows.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;
struct NetfileGenObjParamStru;

// The T2202 tuition and enrolment certificate: up to four study periods and their totals.
class TaxData_Slip_T2202 : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    TaxData_Slip_T2202();
    ~TaxData_Slip_T2202() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    int Calculate02() override;
    // No checks of its own.
    int Validate(unsigned char, std::list<CString> &) override { return 0; }
    // Nothing of it goes into the barcode data.
    void WriteNetfile(unsigned char, NetfileGenObjParamStru &) override { }

    CStringField box_name {this, "box_name", FieldOptions().maxLength(80)};
    CStringField box_11 {this, "box_11", FieldOptions().code(11).maxLength(80)};
    CStringField box_12 {this, "box_12", FieldOptions().code(12).maxLength(80)};
    CStringField box_course {this, "box_course", FieldOptions().maxLength(80)};
    CStringField box_14 {this, "box_14", FieldOptions().code(14).maxLength(80)};
    CStringField box_15 {this, "box_15", FieldOptions().code(15).maxLength(80)};
    // One study period: its months ("YYYY-MM"), part-time and full-time months and fees.
    struct SessionRow : FieldRow
    {
        using FieldRow::FieldRow;
        CStringField from {this, "From", FieldOptions().maxLength(7)};
        CStringField to {this, "To", FieldOptions().maxLength(7)};
        // The months of a session, of the year's 12.
        CFloatField partTimeMonths {this, "MonthPT", TypedHold::monthsOfTheYear()};
        CFloatField fullTimeMonths {this, "MonthFT", TypedHold::monthsOfTheYear()};
        CFloatField fees {this, "Fee"};
    };
    static constexpr int kSessions = 4;
    FieldRows<SessionRow, kSessions> box_session_rows {this, "box"};
    CFloatField box_TotalMonthPT {this, "box_TotalMonthPT", FieldOptions().calculated()};
    CFloatField box_TotalMonthFT {this, "box_TotalMonthFT", FieldOptions().calculated()};
    CFloatField box_TotalFee {this, "box_TotalFee", FieldOptions().calculated()};
};

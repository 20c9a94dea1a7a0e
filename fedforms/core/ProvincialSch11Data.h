#pragma once

#include "CFloatField.h"
#include "ProvincialSch11Form.h"

#include <list>

// A provincial Schedule 11 that counts the months of study at a monthly rate (Manitoba,
// Newfoundland and Labrador, Nova Scotia and the provinces that reuse them). The provincial class
// names its form id, its two monthly rates and its wording of the month check; the manager fills
// line 2, the months, line 7 and line 8 before Calculate01.
class ProvincialSch11Data : public ProvincialSch11Form
{
    Q_OBJECT

public:
    ProvincialSch11Data(
        ENUMTYPE_FORM formId, double partTimeRate, double fullTimeRate, const char *monthsMessage);
    ~ProvincialSch11Data() override;

    int Validate(unsigned char purpose, std::list<CString> &messages) override;

    int Calculate01();

    // The pre-filing warning of every provincial Schedule 11: the federal transfer (line 32700)
    // and the provincial one (line 59200) are claimed one without the other.
    static void warnUnmatchedTransfer(
        double federalTransfer, double provincialTransfer, std::list<CString> &messages);
    // The month check of every provincial Schedule 11: more than twelve months of study in all
    // appends text. Returns the number of messages appended.
    static int validateMonths(double partTimeMonths,
        double fullTimeMonths,
        const char *text,
        std::list<CString> &messages);

    CFloatField fld_1 {this, "fld_1", FieldOptions().code(1)};
    CFloatField fld_2 {this, "fld_2", FieldOptions().code(59140).extra(1)};
    CFloatField fld_ColB_Edu_Month {this, "fld_ColB_Edu_Month"};
    CFloatField fld_3 {this, "fld_3", FieldOptions().code(59160).noEntry().calculated().extra(1)};
    CFloatField fld_ColC_Edu_Month {this, "fld_ColC_Edu_Month"};
    CFloatField fld_4 {this, "fld_4", FieldOptions().code(59180).noEntry().calculated().extra(1)};
    CFloatField fld_5 {this, "fld_5", FieldOptions().code(5).noEntry().calculated()};
    CFloatField fld_6 {this, "fld_6", FieldOptions().code(6).noEntry().calculated()};
    CFloatField fld_7 {this, "fld_7", FieldOptions().code(7).noEntry().calculated()};
    CFloatField fld_8 {this, "fld_8", FieldOptions().code(8).noEntry().calculated()};
    CFloatField fld_9 {this, "fld_9", FieldOptions().code(9).noEntry().calculated()};
    CFloatField fld_10 {this, "fld_10", FieldOptions().code(10).noEntry().calculated()};
    CFloatField fld_11 {this, "fld_11", FieldOptions().code(11).noEntry().calculated()};
    CFloatField fld_12 {this, "fld_12", FieldOptions().code(12).noEntry().calculated()};
    CFloatField fld_13 {this, "fld_13", FieldOptions().code(13).noEntry().calculated()};
    CFloatField fld_14 {this, "fld_14", FieldOptions().code(14).noEntry().calculated()};
    CFloatField fld_15 {this, "fld_15", FieldOptions().code(15).noEntry().calculated()};
    CFloatField fld_16 {this, "fld_16", FieldOptions().code(16).noEntry().calculated()};
    CFloatField fld_17 {this, "fld_17", FieldOptions().code(17).noEntry().calculated()};
    CFloatField fld_18 {this, "fld_18", FieldOptions().code(18).noEntry().calculated()};
    CFloatField fld_19 {this, "fld_19", FieldOptions().code(19).noEntry().calculated()};
    CFloatField fld_20 {this, "fld_20", FieldOptions().code(59200).extra(1)};
    CFloatField fld_21 {this, "fld_21", FieldOptions().code(21).noEntry().calculated()};

    // Box 32005 of the federal Schedule 11: every month of study counts as full-time. Not stored.
    bool m_bFedBox32005 = false;

private:
    double m_dPartTimeRate;
    double m_dFullTimeRate;
    const char *m_monthsMessage;
};

#pragma once

#include "CFloatField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "SlipWithBoxPlaces.h"

#include <list>

class BaseTaxPage;
class QWidget;

// The T5003 slip: tax shelter information.
class CSlipData_T5003 : public CTaxData_Form, public SlipWithBoxPlaces
{
    Q_OBJECT

public:
    CSlipData_T5003();
    ~CSlipData_T5003() override;
    SlipBoxPlaces boxPlaces() const override;

    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *parent) override;
    void GetDisplayName(CString &name) override;

    CStringField box_title {
        this, "box_title", FieldOptions().storedSince(FileVersion::V65700).maxLength(80)};
    CFloatField box_3 {
        this, "box_3", FieldOptions().code(3).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_4 {
        this, "box_4", FieldOptions().code(4).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_5 {
        this, "box_5", FieldOptions().code(5).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_6 {
        this, "box_6", FieldOptions().code(6).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_7 {
        this, "box_7", FieldOptions().code(7).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_8 {
        this, "box_8", FieldOptions().code(8).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_9 {
        this, "box_9", FieldOptions().code(9).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_10 {
        this, "box_10", FieldOptions().code(10).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_11 {this, "box_11", FieldOptions().code(11)};
    CFloatField box_13 {
        this, "box_13", FieldOptions().code(13).noEntry().storedSince(FileVersion::V65832)};
    CFloatField box_14 {
        this, "box_14", FieldOptions().code(14).noEntry().storedSince(FileVersion::V65832)};
};

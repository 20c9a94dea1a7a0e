#pragma once

#include "CDateField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "RegistrationPoint.h"

#include <list>

// SK479: the active families benefit, up to an amount a child (more for a disabled child) for up
// to four children, while the adjusted family income is not over the limit. The income lines are
// the user's.
class TaxData_SK_Credit : public CTaxData_Form
{
    Q_OBJECT

public:
    static constexpr int Children = 4;

    TaxData_SK_Credit();
    ~TaxData_SK_Credit() override;

    int getUIPageMakers(std::vector<PageMaker> &makers) override;
    int Validate(unsigned char purpose, std::list<CString> &messages) override;
    void WriteNetfile(unsigned char purpose, NetfileGenObjParamStru &param) override;

    // Refreshes each linked child's name and birth date from the dependant list.
    void SyncDependantInfo();
    int Calculate01();

    CFloatField fld_t1_236 {this, "fld_t1_236"};
    CFloatField fld_spouse_t1_236 {this, "fld_spouse_t1_236"};
    CFloatField fld_t1_213 {this, "fld_t1_213"};
    CFloatField fld_spouse_t1_213 {this, "fld_spouse_t1_213"};
    CFloatField fld_after_t1_213 {this, "fld_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_t1_213 {
        this, "fld_spouse_after_t1_213", FieldOptions().noEntry().calculated()};
    CFloatField fld_UCCB {this, "fld_UCCB"};
    CFloatField fld_spouse_UCCB {this, "fld_spouse_UCCB"};
    CFloatField fld_after_UCCB {this, "fld_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_spouse_after_UCCB {
        this, "fld_spouse_after_UCCB", FieldOptions().noEntry().calculated()};
    CFloatField fld_adjusted_family_income {
        this, "fld_adjusted_family_income", FieldOptions().noEntry().calculated()};
    CFloatField fld_5980 {this, "fld_5980", FieldOptions().code(59800).extra(3)};
    CFloatField fld_credit {this, "fld_credit"};

    struct Child
    {
        CIntField index {FieldOptions().attr(FieldAttr::Keep)};
        CStringField name {FieldOptions().maxLength(80)};
        CDateField birthDate {FieldOptions().attr(FieldAttr::Keep)};
        CFloatField activities {};
        CFloatField reimbursement {};
        CFloatField claim {};
    };
    Child fld_children[Children];
    RegistrationPoint m_rowsHere {[this] {
        registerRows();
    }};

    CFloatField fld_total_active_benefit {
        this, "fld_total_active_benefit", FieldOptions().noEntry().calculated()};

private:
    void registerRows();
    // The dependant a child line names, or null for none or a position beyond the list.
    const struct _OneDependantInfoStru *linkedDependant(const Child &child) const;
};

#pragma once

#include "CBoolField.h"
#include "CDateTimeField.h"
#include "CFloatField.h"
#include "CIntField.h"
#include "CStringField.h"
#include "CTaxData_Form.h"
#include "EFilerIdentification.h"

// Form T183, information return for electronic filing of an individual's return. It holds no
// e-filer password: the return file travels to clients and services, the password stays in the
// preparer's protected settings.
class TaxData_T183New : public CTaxData_Form
{
    Q_OBJECT

public:
    TaxData_T183New();
    int getUIPages(std::list<BaseTaxPage *> &pages, QWidget *owner) override;

    int Calculate01();
    // The document control number as entered, without surrounding blanks.
    CString getDCN() const;

    // Filing facts handed in by the return model: re-filing and the taxpayer's e-mail.
    CBoolField fld_bReFile {this, "fld_bReFile"};
    CStringField fld_TPEmail {this, "fld_TPEmail", FieldOptions().maxLength(80)};
    // The preparer, then the identification handed in by the return model.
    EFilerIdentification fld_filer {this};
    // T1 amounts handed in: lines 15000, 26000, 35000, 48400 and 48500.
    CFloatField fld_150 {this, "fld_150", FieldOptions().code(15000).noEntry().calculated()};
    CFloatField fld_260 {this, "fld_260", FieldOptions().code(26000).noEntry().calculated()};
    CFloatField fld_350 {this, "fld_350", FieldOptions().code(35000).noEntry().calculated()};
    CFloatField fld_484 {this, "fld_484", FieldOptions().code(48400).noEntry().calculated()};
    CFloatField fld_485 {this, "fld_485", FieldOptions().code(48500).noEntry().calculated()};
    // The refund is paid by direct deposit (the return holds a T1DD).
    CBoolField fld_bDirectDeposit {this, "fld_bDirectDeposit"};
    // The preparer's pre-assessment and post-assessment authorizations, from the settings.
    CIntField fld_iPreAssessment {this, "fld_iPreAssessment"};
    CIntField fld_iPostAssessment {this, "fld_iPostAssessment"};
    CStringField fld_DCN {this, "fld_DCN", FieldOptions().maxLength(20)};
    // E-signature: the request id (empty or blanks: none sent), the signing time in local time
    // and 1 once signed.
    CStringField fld_ESignRequestId {this, "fld_ESignRequestId", FieldOptions().maxLength(80)};
    CDateTimeField fld_ESignedTime {this, "fld_ESignedTime"};
    CIntField fld_iESigned {this, "fld_iESigned"};
};

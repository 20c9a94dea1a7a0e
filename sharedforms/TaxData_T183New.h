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
    CBoolField fld_bReFile {this, "fld_bReFile", 0, 0};
    CStringField fld_TPEmail {this, "fld_TPEmail", "", 80};
    // The preparer, then the identification handed in by the return model.
    EFilerIdentification fld_filer {this};
    // T1 amounts handed in: lines 15000, 26000, 35000, 48400 and 48500.
    CFloatField fld_150 {this, "fld_150", false, 0.0, 15000, true, 0, 0, FileVersion::First};
    CFloatField fld_260 {this, "fld_260", false, 0.0, 26000, true, 0, 0, FileVersion::First};
    CFloatField fld_350 {this, "fld_350", false, 0.0, 35000, true, 0, 0, FileVersion::First};
    CFloatField fld_484 {this, "fld_484", false, 0.0, 48400, true, 0, 0, FileVersion::First};
    CFloatField fld_485 {this, "fld_485", false, 0.0, 48500, true, 0, 0, FileVersion::First};
    // The refund is paid by direct deposit (the return holds a T1DD).
    CBoolField fld_bDirectDeposit {this, "fld_bDirectDeposit", 0, 0};
    // The preparer's pre-assessment and post-assessment authorizations, from the settings.
    CIntField fld_iPreAssessment {this, "fld_iPreAssessment", 0, 0};
    CIntField fld_iPostAssessment {this, "fld_iPostAssessment", 0, 0};
    CStringField fld_DCN {this, "fld_DCN", "", 20};
    // E-signature: the request id (empty or blanks: none sent), the signing time in local time
    // and 1 once signed.
    CStringField fld_ESignRequestId {this, "fld_ESignRequestId", "", 80};
    CDateTimeField fld_ESignedTime {this, "fld_ESignedTime", 0};
    CIntField fld_iESigned {this, "fld_iESigned", 0, 0};
};

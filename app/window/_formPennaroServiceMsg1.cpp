#include "_formPennaroServiceMsg1.h"

#include "CT1AppConfig.h"
#include "Form_Return.h"
#include "TaxYear.h"

void _formPennaroServiceMsg1(
    const char *function, const CString &form, const CString &text3, CString &out)
{
    // The constant is an installation setting, never compiled in; tests set their own.
    const CString proof = Form_Return::appConfig().PennaroProofKey;
    const CString software = CString("T1QL") + TaxYear::Text;
    out = software + function + software + "_" + form + text3 + proof;
}

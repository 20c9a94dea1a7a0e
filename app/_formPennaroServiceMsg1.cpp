#include "_formPennaroServiceMsg1.h"

#include "CT1AppConfig.h"
#include "TabWndApp.h"

void _formPennaroServiceMsg1(
    const char *function, const CString &form, const CString &text3, CString &out)
{
    // The constant is an installation setting, never compiled in.
    CString proof;
    if (TabWndApp *app = TabWndApp::getMainApp()) {
        proof = app->config().PennaroProofKey;
    } else {
        const CT1AppConfig defaults;
        proof = defaults.PennaroProofKey;
    }
    out = CString("T1QL2023") + function + "T1QL2023_" + form + text3 + proof;
}

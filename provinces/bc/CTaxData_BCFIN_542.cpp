#include "CTaxData_BCFIN_542.h"

CTaxData_BCFIN_542::CTaxData_BCFIN_542()
    : CTaxData_Form(Form::FIN542)
{ }

CTaxData_BCFIN_542::~CTaxData_BCFIN_542() = default;

// The form has no barcode lines.
void CTaxData_BCFIN_542::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

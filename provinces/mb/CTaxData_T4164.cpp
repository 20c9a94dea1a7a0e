#include "CTaxData_T4164.h"

CTaxData_T4164::CTaxData_T4164()
    : CTaxData_Form(Form::T4164)
{ }

CTaxData_T4164::~CTaxData_T4164() = default;

void CTaxData_T4164::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

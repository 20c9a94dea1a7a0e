#include "CTaxData_T1219ON.h"

CTaxData_T1219ON::CTaxData_T1219ON()
    : CTaxData_Form(Form::T1219_ON)
{ }

CTaxData_T1219ON::~CTaxData_T1219ON() = default;

int CTaxData_T1219ON::getUIPages(std::list<BaseTaxPage *> &, QWidget *)
{
    return 1;
}

void CTaxData_T1219ON::WriteNetfile(unsigned char, NetfileGenObjParamStru &) { }

#include "DataNewReturnBasic.h"

DataNewReturnBasic::DataNewReturnBasic()
{
    registerField(fld_FirstName, "fld_FirstName");
    registerField(fld_LastName, "fld_LastName");
    registerField(fld_SinNum, "fld_sin");
    registerField(fld_dob, "fld_dob");
    registerField(fld_iProv, "fld_TaxPronv");
    registerField(fld_nMaritalStatus, "fld_MaritalStatus");
    registerField(fld_FirstNameOfSpouse, "fld_FirstNameOfSpouse");
    registerField(fld_LastNameOfSpouse, "fld_LastNameOfSpouse");
    registerField(fld_SinNumOfSpouse, "fld_SinNumOfSpouse");
    registerField(fld_dobSpouse, "fld_dobSpouse");
    registerField(fld_bSch3, "fld_bSch3");
    registerField(fld_bSch4, "fld_bSch4");
    registerField(fld_bSch6, "fld_bSch6");
    registerField(fld_bSch7, "fld_bSch7");
    registerField(fld_bSch9, "fld_bSch9");
    registerField(fld_bSch11, "fld_bSch11");
    registerField(fld_bSch15, "fld_bSch15");
    registerField(fld_bT776, "fld_bT776");
    registerField(fld_bT2125, "fld_bT2125");
    registerField(fld_bT1DD, "fld_bT1DD");
    registerField(fld_bCoupled, "fld_bCoupled");
    registerField(fld_bSpouseNonResident, "fld_bSpouseNonResident");
    registerField(fld_iSpouseProv, "fld_iSpouseProv");
}

DataNewReturnBasic::~DataNewReturnBasic() = default;

#include "PlaceOfBusiness.h"

#include "CPostCodeInfo.h"
#include "GlobalTables.h"

PlaceOfBusiness PlaceOfBusiness::of(int chosen, const CString &postCode)
{
    const ENUMTYPE_PROVINCE byPostCode
        = CPostCodeInfo::GetInstance()->ProvFromPostCode(postCode.toUtf8().constData());
    if (isCanProvince(byPostCode))
        return inProvince(byPostCode);
    return PlaceOfBusiness::chosen(chosen);
}

PlaceOfBusiness PlaceOfBusiness::inProvince(int province)
{
    PlaceOfBusiness place;
    if (isCanProvince(province))
        place.m_province = ENUMTYPE_PROVINCE(province);
    return place;
}

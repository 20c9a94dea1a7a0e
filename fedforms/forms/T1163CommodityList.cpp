#include "T1163CommodityList.h"

#include "FileUtils.h"

std::set<CString> g_T1163_Commodity_List;

namespace {
bool s_commodityListInited = false;
}

void ReadT1163CommodityList()
{
    g_T1163_Commodity_List.clear();
    ReadNumberFromLineBeginIntoAList(CString(":/misc/section4.txt"), g_T1163_Commodity_List);
}

void InitCAISList()
{
    if (s_commodityListInited)
        return;
    ReadT1163CommodityList();
    s_commodityListInited = true;
}

bool IsValidT1163CommodityOrProgramPaymentCode(const CString &code)
{
    if (code.IsEmpty())
        return true;
    InitCAISList();
    for (const CString &entry : g_T1163_Commodity_List) {
        const CString padded = CString::asprintf("%03d", entry.toQString().toInt());
        if (code.CompareNoCase(padded) == 0)
            return true;
    }
    return false;
}

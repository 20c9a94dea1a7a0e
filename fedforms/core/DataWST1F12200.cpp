#include "DataWST1F12200.h"

DataWST1F12200::DataWST1F12200()
{
    registerField(fld_partnership_specify_1, "fld_partnership_specify_1");
    registerField(fld_partnership_1, "fld_partnership_1");
    registerField(fld_partnership_specify_2, "fld_partnership_specify_2");
    registerField(fld_partnership_2, "fld_partnership_2");
    registerField(fld_partnership_specify_3, "fld_partnership_specify_3");
    registerField(fld_partnership_3, "fld_partnership_3");
    registerField(fld_partnership_specify_4, "fld_partnership_specify_4");
    registerField(fld_partnership_4, "fld_partnership_4");
    registerField(fld_ws_12200, "fld_ws_12200");
    registerField(fld_review_122, "fld_review_122");
    registerField(fld_122_6784, "fld_122_6784");
    registerField(fld_122_6765, "fld_122_6765");
    registerField(fld_122_5354, "fld_122_5354");
    registerField(fld_5330, "fld_5330");
}

int DataWST1F12200::Calculate()
{
    fld_ws_12200 = fld_partnership_1.value + fld_partnership_2.value + fld_partnership_3.value
        + fld_partnership_4.value;
    return 0;
}

#pragma once

#include "EnumTypes.h"

// Where a line's amount comes from: the form a page offers to open for that line.
struct STRUCT_FORWARD_FORM_INFO_TYPE
{
    unsigned char m_nFlag1 = 0;
    ENUMTYPE_FORM m_nFormId = 0;
    // 1 on nearly every link; 0 on the links to form 150.
    unsigned char m_nFlag2 = 1;
};

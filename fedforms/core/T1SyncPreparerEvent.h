#pragma once

#include "MyEvent.h"

// Asks the return window to copy the tax preparer of the settings into the returns.
class T1SyncPreparerEvent : public MyEvent
{
public:
    static constexpr int Type = 5000;
    T1SyncPreparerEvent();
};

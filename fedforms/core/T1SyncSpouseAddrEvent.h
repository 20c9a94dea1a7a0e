#pragma once

#include "MyEvent.h"

// Asks the return window to copy this person's mailing address into the spouse's T1.
class T1SyncSpouseAddrEvent : public MyEvent
{
public:
    static constexpr int Type = 5001;
    T1SyncSpouseAddrEvent();
};

#include "T1SyncSpouseAddrEvent.h"

T1SyncSpouseAddrEvent::T1SyncSpouseAddrEvent()
    : MyEvent(Type, 0)
{ }

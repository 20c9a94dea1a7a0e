#include "T1SyncPreparerEvent.h"

T1SyncPreparerEvent::T1SyncPreparerEvent()
    : MyEvent(Type, 0)
{ }

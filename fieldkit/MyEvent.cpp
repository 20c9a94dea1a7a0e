#include "MyEvent.h"

MyEvent::MyEvent(int type, int value)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_nValue(value)
{ }

MyEvent::~MyEvent() = default;

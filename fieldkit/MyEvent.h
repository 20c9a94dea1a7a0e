#pragma once

#include <QEvent>

// A custom event carrying one int, posted by pages to the return window (types 5000 and up).
class MyEvent : public QEvent
{
public:
    MyEvent(int type, int value);
    ~MyEvent() override;

    int value() const { return m_nValue; }

private:
    int m_nValue;
};

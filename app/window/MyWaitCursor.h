#pragma once

// A busy cursor for the life of the object; long operations keep one on the stack.
class MyWaitCursor
{
public:
    MyWaitCursor();
    ~MyWaitCursor();
    MyWaitCursor(const MyWaitCursor &) = delete;
    MyWaitCursor &operator=(const MyWaitCursor &) = delete;
};

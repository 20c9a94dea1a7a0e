#pragma once

// The library object of libfedforms. Nothing in the program creates one; it is exported so the
// library keeps the object every federal and provincial library of the system has.
class FedLib
{
public:
    FedLib();
};

#pragma once

// The library object of libprovpe; it carries no behaviour and nothing creates it.
class ProvLibPE
{
public:
    ProvLibPE();
};

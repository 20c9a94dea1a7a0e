#pragma once

// The library object of libprovsk; it carries no behaviour and nothing creates it.
class ProvLibSK
{
public:
    ProvLibSK();
};

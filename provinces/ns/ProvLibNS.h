#pragma once

// The library object of libprovns; it carries no behaviour and nothing creates it.
class ProvLibNS
{
public:
    ProvLibNS();
};

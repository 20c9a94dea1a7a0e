#pragma once

// The library object of libprovnl; it carries no behaviour and nothing creates it.
class ProvLibNL
{
public:
    ProvLibNL();
};

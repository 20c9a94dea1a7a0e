#pragma once

// The library object of libprovnb; it carries no behaviour and nothing creates it.
class ProvLibNB
{
public:
    ProvLibNB();
};

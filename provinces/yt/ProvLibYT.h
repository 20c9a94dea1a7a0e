#pragma once

// The library object of libprovyt; it carries no behaviour and nothing creates it.
class ProvLibYT
{
public:
    ProvLibYT();
};

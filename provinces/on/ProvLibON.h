#pragma once

// The library object of libprovon; it carries no behaviour and nothing creates it.
class ProvLibON
{
public:
    ProvLibON();
};

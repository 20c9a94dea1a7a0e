#pragma once

// The library object of libprovnu; it carries no behaviour and nothing creates it.
class ProvLibNU
{
public:
    ProvLibNU();
};

#pragma once

#include <QtGlobal>

// The library object of libprovab; it carries no behaviour and nothing creates it.
class Q_DECL_EXPORT ProvLibAB
{
public:
    ProvLibAB();
};

#pragma once

#include <QtGlobal>

// The library object of libprovnt; it carries no behaviour and nothing creates it.
class Q_DECL_EXPORT ProvLibNT
{
public:
    ProvLibNT();
};

#pragma once

#include "MessageDigest.h"

// SHA-256 (FIPS 180-4).
class SHA256 : public MessageDigest
{
public:
    enum { BlockSize = 64, HashBytes = 32 };

    SHA256();
};

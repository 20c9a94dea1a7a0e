#pragma once

#include "MessageDigest.h"

// SHA-1 (FIPS 180-4), needed by the UsernameToken password digest of the web services.
class SHA1 : public MessageDigest
{
public:
    enum { BlockSize = 64, HashBytes = 20 };

    SHA1();
};

#pragma once

#include <cstddef>
#include <cstring>

// HMAC (RFC 2104) over a hash class with add, getHash(raw), BlockSize and HashBytes, such as
// SHA256: hmac<SHA256>(message, length, key, keyLength, out) writes HashBytes bytes to out.
template <typename HashMethod>
void hmac(const void *data, size_t numDataBytes, const void *key, size_t numKeyBytes, void *out)
{
    unsigned char block[HashMethod::BlockSize] = {};
    if (numKeyBytes > static_cast<size_t>(HashMethod::BlockSize)) {
        // A long key is replaced by its hash.
        HashMethod keyHash;
        keyHash.add(key, numKeyBytes);
        keyHash.getHash(block);
    } else if (numKeyBytes > 0) {
        std::memcpy(block, key, numKeyBytes);
    }

    unsigned char pad[HashMethod::BlockSize];
    for (int i = 0; i < HashMethod::BlockSize; ++i)
        pad[i] = block[i] ^ 0x36;
    unsigned char inner[HashMethod::HashBytes];
    HashMethod innerHash;
    innerHash.add(pad, HashMethod::BlockSize);
    innerHash.add(data, numDataBytes);
    innerHash.getHash(inner);

    for (int i = 0; i < HashMethod::BlockSize; ++i)
        pad[i] = block[i] ^ 0x5c;
    HashMethod outerHash;
    outerHash.add(pad, HashMethod::BlockSize);
    outerHash.add(inner, HashMethod::HashBytes);
    outerHash.getHash(static_cast<unsigned char *>(out));
}

#include "SHA256.h"

#include <openssl/evp.h>

SHA256::SHA256()
    : MessageDigest(EVP_sha256(), HashBytes)
{ }

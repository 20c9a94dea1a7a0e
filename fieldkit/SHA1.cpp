#include "SHA1.h"

#include <openssl/evp.h>

SHA1::SHA1()
    : MessageDigest(EVP_sha1(), HashBytes)
{ }

#include "MessageDigest.h"

#include <openssl/evp.h>

#include <new>

MessageDigest::MessageDigest(const EVP_MD *method, size_t hashBytes)
    : m_pMethod(method)
    , m_nHashBytes(hashBytes)
    , m_pContext(EVP_MD_CTX_new())
{
    if (!m_pContext)
        throw std::bad_alloc();
    reset();
}

MessageDigest::~MessageDigest()
{
    EVP_MD_CTX_free(m_pContext);
}

void MessageDigest::reset()
{
    EVP_DigestInit_ex(m_pContext, m_pMethod, nullptr);
}

void MessageDigest::add(const void *data, size_t numBytes)
{
    if (data && numBytes > 0)
        EVP_DigestUpdate(m_pContext, data, numBytes);
}

void MessageDigest::getHash(unsigned char *out) const
{
    // Finish a copy, so the running hash can take more data afterwards.
    EVP_MD_CTX *copy = EVP_MD_CTX_new();
    if (!copy)
        throw std::bad_alloc();
    unsigned char buffer[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX_copy_ex(copy, m_pContext);
    EVP_DigestFinal_ex(copy, buffer, &length);
    EVP_MD_CTX_free(copy);
    for (size_t i = 0; i < m_nHashBytes; ++i)
        out[i] = buffer[i];
}

std::string MessageDigest::getHash() const
{
    static const char digits[] = "0123456789abcdef";
    unsigned char raw[EVP_MAX_MD_SIZE];
    getHash(raw);
    std::string hex;
    hex.reserve(m_nHashBytes * 2);
    for (size_t i = 0; i < m_nHashBytes; ++i) {
        hex += digits[raw[i] >> 4];
        hex += digits[raw[i] & 0x0F];
    }
    return hex;
}

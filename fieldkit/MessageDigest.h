#pragma once

#include <cstddef>
#include <string>

struct evp_md_ctx_st;
struct evp_md_st;

// Incremental hash over OpenSSL: add data in pieces, read the hash at any time.
class MessageDigest
{
public:
    MessageDigest(const MessageDigest &) = delete;
    MessageDigest &operator=(const MessageDigest &) = delete;
    virtual ~MessageDigest();

    void add(const void *data, size_t numBytes);
    void add(const std::string &data) { add(data.data(), data.size()); }
    // Writes the hashSize() raw bytes of the data added so far; more data may follow.
    void getHash(unsigned char *out) const;
    // The same hash as lower-case hex digits.
    std::string getHash() const;
    // Starts again with no data.
    void reset();

    size_t hashSize() const { return m_nHashBytes; }

protected:
    MessageDigest(const evp_md_st *method, size_t hashBytes);

private:
    const evp_md_st *m_pMethod;
    size_t m_nHashBytes;
    evp_md_ctx_st *m_pContext;
};

#include "Hmac.h"
#include "SHA1.h"
#include "SHA256.h"

#include <QMessageAuthenticationCode>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string hex(const unsigned char *bytes, size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string hmacSha256(const std::string &key, const std::string &message)
{
    unsigned char out[SHA256::HashBytes];
    hmac<SHA256>(message.data(), message.size(), key.data(), key.size(), out);
    return hex(out, sizeof out);
}

const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";

} // namespace

TEST(SHA1, matches_the_fips_180_examples)
{
    SHA1 abc;
    abc.add("abc", 3);
    unsigned char raw[SHA1::HashBytes];
    abc.getHash(raw);
    EXPECT_EQ(hex(raw, sizeof raw), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(abc.getHash(), "a9993e364706816aba3e25717850c26c9cd0d89d");

    SHA1 longer;
    longer.add(twoBlocks);
    EXPECT_EQ(longer.getHash(), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");

    SHA1 nothing;
    EXPECT_EQ(nothing.getHash(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(SHA256, matches_the_fips_180_examples_in_hex_and_raw)
{
    SHA256 abc;
    abc.add("abc", 3);
    EXPECT_EQ(abc.getHash(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    unsigned char raw[SHA256::HashBytes];
    abc.getHash(raw);
    EXPECT_EQ(raw[0], 0xba);
    EXPECT_EQ(raw[31], 0xad);

    SHA256 longer;
    longer.add(twoBlocks);
    EXPECT_EQ(longer.getHash(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(SHA256, hashes_data_added_in_pieces_and_goes_on_after_reading)
{
    SHA256 pieces;
    pieces.add(twoBlocks.data(), 5);
    const std::string early = pieces.getHash();
    pieces.add(twoBlocks.data() + 5, twoBlocks.size() - 5);
    EXPECT_EQ(pieces.getHash(), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_NE(early, pieces.getHash());

    pieces.reset();
    pieces.add("abc", 3);
    EXPECT_EQ(pieces.getHash(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Hmac, matches_the_rfc_4231_test_cases)
{
    // Case 1: a 20-byte key.
    EXPECT_EQ(hmacSha256(std::string(20, '\x0b'), "Hi There"),
        "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    // Case 2: a key shorter than the output.
    EXPECT_EQ(hmacSha256("Jefe", "what do ya want for nothing?"),
        "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Case 6: a 131-byte key, longer than the block, is hashed first.
    EXPECT_EQ(hmacSha256(std::string(131, '\xaa'),
                  "Test Using Larger Than Block-Size Key - Hash Key First"),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

TEST(Hmac, agrees_with_qt_for_keys_around_the_block_size)
{
    const std::string message = "message of the web authentication";
    for (size_t keyLength : {0, 1, 63, 64, 65, 200}) {
        SCOPED_TRACE(keyLength);
        const std::string key(keyLength, '\x5a');
        const QByteArray expected
            = QMessageAuthenticationCode::hash(QByteArray::fromStdString(message),
                QByteArray::fromStdString(key),
                QCryptographicHash::Sha256)
                  .toHex();
        EXPECT_EQ(hmacSha256(key, message), expected.toStdString());
    }
}

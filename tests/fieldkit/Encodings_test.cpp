#include "Encodings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

std::string allBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

} // namespace

TEST(Base64encode, matches_the_rfc_4648_vectors)
{
    const std::pair<const char *, const char *> rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto &[plain, encoded] : rows) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64encode(std::string(plain)), encoded);
        std::string decoded = "stale";
        EXPECT_TRUE(Base64decode(encoded, decoded));
        EXPECT_EQ(decoded, plain);
    }
    // The standard alphabet, not the URL one.
    EXPECT_EQ(Base64encode("\xfb\xff", 2), "+/8=");
}

TEST(Base64encode, round_trips_every_byte_value_and_sizes_digests)
{
    const std::string bytes = allBytes();
    std::string decoded;
    ASSERT_TRUE(Base64decode(Base64encode(bytes), decoded));
    EXPECT_EQ(decoded, bytes);
    // A SHA-1 digest gives 28 characters, an HMAC-SHA256 44.
    EXPECT_EQ(Base64encode(bytes.data(), 20).size(), 28u);
    EXPECT_EQ(Base64encode(bytes.data(), 32).size(), 44u);
}

TEST(Base64decode, refuses_text_that_is_not_base64)
{
    std::string out = "stale";
    EXPECT_FALSE(Base64decode("Zm9v!YmFy", out));
    EXPECT_TRUE(out.empty());
}

TEST(urlEncode, keeps_only_the_unreserved_characters)
{
    const std::pair<const char *, const char *> rows[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"+/=", "%2B%2F%3D"},
        {"/gol-ged/awsc/tdd/ws", "%2Fgol-ged%2Fawsc%2Ftdd%2Fws"},
        {"?&%#:", "%3F%26%25%23%3A"},
        {"\xc3\xa9", "%C3%A9"},
    };
    for (const auto &[plain, encoded] : rows) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(urlEncode(plain), encoded);
    }
}

TEST(urlDecode, decodes_percent_escapes_and_keeps_everything_else)
{
    const std::pair<const char *, const char *> rows[] = {
        {"%2B%2f%3D", "+/="},
        {"a%20b", "a b"},
        {"a+b", "a+b"},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%zz%41", "%zzA"},
        {"%C3%A9", "\xc3\xa9"},
    };
    for (const auto &[encoded, plain] : rows) {
        SCOPED_TRACE(encoded);
        EXPECT_EQ(urlDecode(encoded), plain);
    }
}

TEST(urlDecode, reverses_urlEncode_for_every_byte_value)
{
    const std::string bytes = allBytes();
    EXPECT_EQ(urlDecode(urlEncode(bytes)), bytes);
    const std::string signature = Base64encode(bytes.data(), 32);
    EXPECT_EQ(urlDecode(urlEncode(signature)), signature);
}
